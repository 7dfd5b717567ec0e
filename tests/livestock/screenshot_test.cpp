#include "livestock/frm_tela_bovi.h"
#include "livestock/herd_database.h"
#include "livestock/herd_registers.h"
#include "livestock/menu_inicial.h"

#include "common/module_state.h"
#include "platform/fs/paths.h"
#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/qt_fixture.h"
#include "platform/ui/ui_fixture.h"
#include "support/screenshots.h"

namespace {

// The livestock windows drawn by the real backend, offscreen.
class LivestockScreenshotTest : public UiTest {
protected:
    LivestockScreenshotTest()
    {
        app.SetDialogs(dialogs);
        app.SetTitle("Gradix");
        common::ReiniciaModulo();
        dialogs.ExpectMessage("Arquivos criados com sucesso.");
        livestock::CriarBancoRebanho();
        common::Modulo().DiretorioBanco = fs::AppPath() + "\\";
    }
    ~LivestockScreenshotTest() override { common::ReiniciaModulo(); }

    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};

TEST_F(LivestockScreenshotTest, MainWindowAndCattleRegister)
{
    ShowAndSaveScreenshot(backend, app.Window<livestock::MenuInicial>(), "MenuInicial");
    auto& bovinos = app.Window<livestock::frmTelaBovi>();
    ShowAndSaveScreenshot(backend, bovinos, "frmTelaBovi");
    backend.Dispatch("Test", [&bovinos] { bovinos.TabStrip1.UserSelectTab(4); });
    ShowAndSaveScreenshot(backend, bovinos, "frmTelaBovi_Sanidade");
}

TEST_F(LivestockScreenshotTest, Registers)
{
    ShowAndSaveScreenshot(backend, app.Window<livestock::frmTelaProp>(), "frmTelaProp");
    ShowAndSaveScreenshot(backend, app.Window<livestock::frmTelaFaze>(), "frmTelaFaze");
    ShowAndSaveScreenshot(backend, app.Window<livestock::frmTelaRaca>(), "frmTelaRaca");
}

}  // namespace
