/*
 * Drives the reports window through the Qt backend offscreen and saves two screenshots. The first
 * is taken with dates and two options filled in; the second is taken after the cash-book option is
 * set and the period button pressed, which must show Frame4.
 */
#include "reports/reports_window.h"
#include "reports_fixture.h"

#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/qt_fixture.h"
#include "support/screenshots.h"

namespace {

// The reports window drawn by the real backend, offscreen.
class ScreenshotTest : public ReportsTest {
protected:
    // The backend put the real boxes in place; the test answers them.
    ScreenshotTest() { app.SetDialogs(dialogs); }

    // Declared before backend, so the Qt application is obtained before the backend is built.
    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};

TEST_F(ScreenshotTest, ReportsWindowAndItsAccessCodeFrame) {
    Insere("RACAS", {{"ESPECIE", "CANINA"}, {"RACA", "BOXER"}});
    backend.Dispatch("Test", [] { ui::App().Window<reports::TelaImpressos>().Show(); });
    reports::TelaImpressos& tela = ui::App().Window<reports::TelaImpressos>();
    // Stops early if Show gave the form no backend window, since every later step acts on it.
    ASSERT_NE(backend.WindowOf(tela), nullptr);
    backend.Dispatch("Test", [&tela] {
        tela.PrimeiraData.SetText("01/03/2024");
        tela.DataAte.SetText("15/03/2024");
        tela.OpcaoListagem.SetValue(true);
        tela.OpcaoDevedores.SetValue(true);
    });
    SaveScreenshot(backend, tela, "TelaImpressos");

    backend.Dispatch("Test", [&tela] {
        tela.OpcaoLivroCaixa.SetValue(true);
        tela.CmdPeriodo.Press();
    });
    ASSERT_TRUE(tela.Frame4.Visible());
    SaveScreenshot(backend, tela, "TelaImpressos_senha");
}

}  // namespace
