#pragma once

// The windows of a folder drawn by the real backend, offscreen, and saved as pictures in the
// screenshot folder (see ScreenshotFolder) to look at. For test programs that link the backend
// fixture (platform_ui_qt_testing).

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/qt_fixture.h"

#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// Saves the form as it stands on the screen now, after letting it paint, as <name>.png; its
// window shows every caption, label and toolbar button whole (NotShownWhole).
inline void SaveScreenshot(const ui::qt::Backend& backend, const ui::Form& form, const std::string& name) {
    ASSERT_NE(backend.WindowOf(form), nullptr) << name;
    QTest::qWait(50);
    EXPECT_EQ(NotShownWhole(*backend.WindowOf(form)), std::vector<std::string>{}) << name;
    const std::filesystem::path file = ScreenshotFolder() / (name + ".png");
    EXPECT_TRUE(backend.SaveScreenshot(form, file)) << file;
}

// Shows the form as a command of the program would, then saves it.
inline void ShowAndSaveScreenshot(ui::qt::Backend& backend, ui::Form& form, const std::string& name) {
    backend.Dispatch("Test", [&form] { form.Show(); });
    SaveScreenshot(backend, form, name);
}

// Opens the single window of its kind with the caption its opener sets (none: its own), shows
// it and saves it.
template <typename Window>
Window& OpenAndSaveScreenshot(ui::qt::Backend& backend, const std::string& name, const std::string& caption = {}) {
    backend.Dispatch("Test", [&caption] {
        Window& window = ui::App().Window<Window>();
        if (!caption.empty()) window.SetCaption(caption);
        window.Show();
    });
    Window& window = ui::App().Window<Window>();
    SaveScreenshot(backend, window, name);
    return window;
}
