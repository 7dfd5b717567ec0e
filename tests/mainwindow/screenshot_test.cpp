#include "mainwindow_fixture.h"

#include "common/about_box.h"
#include "common/settings/settings_window.h"
#include "platform/fs/paths.h"
#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/qt_fixture.h"
#include "support/screenshots.h"

#include <filesystem>

namespace {

// The main window and the settings window drawn by the real backend, offscreen, with the
// pictures the program ships.
class ScreenshotTest : public MainWindowTest {
protected:
    ScreenshotTest() {
        // The backend put the real boxes in place; the test answers them.
        app.SetDialogs(dialogs);
        for (const char* name : {"TELAINICIAL.JPG", "SOBRELATERAL.JPG", "SOBRETOPO.JPG"}) {
            std::filesystem::copy_file(std::filesystem::path(QUORVAL_RESOURCES_DIR) / name, root.ProgramFolder() / name);
        }
        Install(Wednesday());
    }

    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};

TEST_F(ScreenshotTest, MainWindowSettingsAndAboutBox) {
    mainwindow::MenuPrincipal& janela = Start();
    ASSERT_FALSE(janela.Picture().IsEmpty());
    ShowAndSaveScreenshot(backend, janela, "MenuPrincipal");

    backend.Dispatch("Test", [&janela] { janela.MenuUsuario.Choose(); });
    ShowAndSaveScreenshot(backend, app.Window<common::TelaUsuario>(), "TelaUsuario");

    backend.Dispatch("Test", [&janela] { janela.MenuSobre.Choose(); });
    ShowAndSaveScreenshot(backend, app.Window<common::TelaSobre>(), "TelaSobre");
}

}  // namespace
