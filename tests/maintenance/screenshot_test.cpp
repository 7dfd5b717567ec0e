/*
 * Opens each maintenance window through the real Qt backend, offscreen, with
 * OpenAndSaveScreenshot. Each call gives the window type and the name it is saved under. The
 * fixture's dialogs are handed to the app before the test body runs.
 */
#include "maintenance_fixture.h"

#include "maintenance/file_locator.h"
#include "maintenance/floppy_window.h"
#include "maintenance/maintenance_window.h"

#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/qt_fixture.h"
#include "support/screenshots.h"

namespace {

// The maintenance windows drawn by the real backend, offscreen, on a new database.
class ScreenshotTest : public MaintenanceTest {
protected:
    ScreenshotTest() { app.SetDialogs(dialogs); }

    // qtApp is declared before backend because members are built in declaration order, so the
    // application object exists before the backend is built on app.
    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};

TEST_F(ScreenshotTest, EveryMaintenanceWindowOpensOnTheScreen) {
    OpenAndSaveScreenshot<maintenance::Manutencao>(backend, "Manutencao");
    OpenAndSaveScreenshot<maintenance::DisqueteComputador>(backend, "DisqueteComputador");
    OpenAndSaveScreenshot<maintenance::LocalizarArquivo>(backend, "LocalizarArquivo", maintenance::kLegendaCep);
}

}  // namespace
