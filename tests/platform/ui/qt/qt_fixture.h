#pragma once

#include <QApplication>
#include <QMargins>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/form_window.h"
#include "platform/ui/ui_fixture.h"

// The one QApplication of the test program; offscreen when no platform is set.
QApplication& TestQtApplication();
// Where screenshots go: the "screenshots" folder of the folder the test program started in
// (its build folder under ctest), and its "openbox" folder under the window manager.
std::filesystem::path ScreenshotFolder();
// Whether the windows show on a real display under a window manager
// (tests/support/under_window_manager.sh), not offscreen.
bool UnderWindowManager();

// The frame that the window manager drew around a shown window (its _NET_FRAME_EXTENTS, read
// with xprop: Qt may not have learnt it yet); empty margins when there is none after a while.
QMargins DesktopFrame(const QWidget& window);

// What a window shows cut or not at all, one line each ("ComandoBackup: Backup do Banco de
// Dados"): button, check box, option and frame captions wider than their boxes, label texts
// that need more lines than their boxes hold, toolbar buttons outside their strip, and chart
// axes whose labels are shortened or drawn past the window's edge.
std::vector<std::string> NotShownWhole(const ui::qt::FormWindow& window);

// The form model shown through the real backend, with scripted boxes. The helpers act as the
// user does, through Qt's own key and mouse events.
class BackendTest : public UiTest {
protected:
    BackendTest();

    ui::qt::FormWindow& WindowOf(const ui::Form& form) const;
    QWidget& WidgetOf(const ui::Control& control) const;
    template <typename W>
    W& WidgetOf(const ui::Control& control) const {
        auto* widget = qobject_cast<W*>(&WidgetOf(control));
        if (!widget) throw std::logic_error("the control has another kind of widget: " + control.Name());
        return *widget;
    }

    // Shows the form and waits until its window is the active one.
    void ShowAndWait(ui::Form& form);
    // Lets Qt deliver what is queued.
    static void Settle();
    // Keys into the widget that has the focus.
    static void Type(const QString& text);
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void Click(QWidget& widget);
    // Saves the form's picture as <name>.png in the screenshot folder and returns where.
    std::filesystem::path Screenshot(const ui::Form& form, const std::string& name) const;

    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};
