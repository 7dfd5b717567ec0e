#include "maintenance_fixture.h"

#include "maintenance/disquete_computador.h"
#include "maintenance/localizar_arquivo.h"
#include "maintenance/manutencao.h"

#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/qt_fixture.h"
#include "support/screenshots.h"

namespace {

// The maintenance windows drawn by the real backend, offscreen, on a new database.
class ScreenshotTest : public MaintenanceTest {
protected:
    ScreenshotTest() { app.SetDialogs(dialogs); }

    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};

TEST_F(ScreenshotTest, EveryMaintenanceWindowOpensOnTheScreen) {
    OpenAndSaveScreenshot<maintenance::Manutencao>(backend, "Manutencao");
    OpenAndSaveScreenshot<maintenance::DisqueteComputador>(backend, "DisqueteComputador");
    OpenAndSaveScreenshot<maintenance::LocalizarArquivo>(backend, "LocalizarArquivo", maintenance::kLegendaCep);
}

}  // namespace
