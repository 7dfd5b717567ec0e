#include "mainwindow_fixture.h"

#include "common/about_box.h"
#include "common/settings/clinic_identity_window.h"
#include "common/settings/settings_window.h"
#include "platform/fs/paths.h"
#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/qt_fixture.h"
#include "support/screenshots.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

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
            std::filesystem::copy_file(std::filesystem::path(QUORVAL_RESOURCES_DIR) / name,
                                       root.ProgramFolder() / name);
        }
        Install(Wednesday());
    }

    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};

// The main window centres itself as it initialises, before it loads; it opens there, also
// under a window manager.
TEST_F(ScreenshotTest, TheMainWindowOpensCentred) {
    mainwindow::MenuPrincipal& janela = Start();
    backend.Dispatch("Test", [&janela] { janela.Show(); });
    QWidget& window = *backend.WindowOf(janela);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Within the difference between the classic frame and the desktop's.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (window.frameGeometry().center() - centre).manhattanLength() <= 16; }))
        << "window at " << window.x() << "," << window.y();
}

TEST_F(ScreenshotTest, MainWindowSettingsAndAboutBox) {
    mainwindow::MenuPrincipal& janela = Start();
    ASSERT_FALSE(janela.Picture().IsEmpty());
    ShowAndSaveScreenshot(backend, janela, "MenuPrincipal");

    backend.Dispatch("Test", [&janela] { janela.MenuUsuario.Choose(); });
    ShowAndSaveScreenshot(backend, app.Window<common::TelaUsuario>(), "TelaUsuario");
    ShowAndSaveScreenshot(backend, app.Window<common::TelaClinica>(), "TelaClinica");

    backend.Dispatch("Test", [&janela] { janela.MenuSobre.Choose(); });
    ShowAndSaveScreenshot(backend, app.Window<common::TelaSobre>(), "TelaSobre");
}

}  // namespace
