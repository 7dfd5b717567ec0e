#include "livestock/menu_inicial.h"

#include "common/module_state.h"
#include "platform/fs/paths.h"
#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/qt_fixture.h"
#include "platform/ui/ui_fixture.h"

#include <QTest>

#include <filesystem>
#include <fstream>

namespace {

// The livestock windows drawn by the real backend, offscreen.
class LivestockScreenshotTest : public UiTest {
protected:
    LivestockScreenshotTest()
    {
        app.SetDialogs(dialogs);
        app.SetTitle("Gradix");
        common::ReiniciaModulo();
        std::ofstream(fs::HostPath(fs::AppPath() + "\\GRADIX.MDB")) << "";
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

TEST_F(LivestockScreenshotTest, MainWindow)
{
    ShowAndSave(app.Window<livestock::MenuInicial>(), "MenuInicial");
}

}  // namespace
