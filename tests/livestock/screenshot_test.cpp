#include "livestock/frm_tela_bovi.h"
#include "livestock/herd_database.h"
#include "livestock/herd_registers.h"
#include "livestock/menu_inicial.h"

#include "common/module_state.h"
#include "platform/fs/paths.h"
#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/qt_fixture.h"
#include "platform/ui/ui_fixture.h"

#include <QTest>

#include <filesystem>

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

    void ShowAndSave(ui::Form& form, const std::string& name)
    {
        backend.Dispatch("Test", [&form] { form.Show(); });
        ASSERT_NE(backend.WindowOf(form), nullptr);
        QTest::qWait(50);
        const std::filesystem::path file = ScreenshotFolder() / (name + ".png");
        EXPECT_TRUE(backend.SaveScreenshot(form, file)) << file;
    }

    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};

TEST_F(LivestockScreenshotTest, MainWindowAndCattleRegister)
{
    ShowAndSave(app.Window<livestock::MenuInicial>(), "MenuInicial");
    auto& bovinos = app.Window<livestock::frmTelaBovi>();
    ShowAndSave(bovinos, "frmTelaBovi");
    backend.Dispatch("Test", [&bovinos] { bovinos.TabStrip1.UserSelectTab(4); });
    ShowAndSave(bovinos, "frmTelaBovi_Sanidade");
}

TEST_F(LivestockScreenshotTest, Registers)
{
    ShowAndSave(app.Window<livestock::frmTelaProp>(), "frmTelaProp");
    ShowAndSave(app.Window<livestock::frmTelaFaze>(), "frmTelaFaze");
    ShowAndSave(app.Window<livestock::frmTelaRaca>(), "frmTelaRaca");
}

}  // namespace
