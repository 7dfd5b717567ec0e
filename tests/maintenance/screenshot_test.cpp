#include "maintenance_fixture.h"

#include "maintenance/disquete_computador.h"
#include "maintenance/localizar_arquivo.h"
#include "maintenance/manutencao.h"

#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/qt_fixture.h"

#include <QTest>

#include <filesystem>
#include <string>

namespace {

// The maintenance windows drawn by the real backend, offscreen, on a new database.
class ScreenshotTest : public MaintenanceTest {
protected:
    ScreenshotTest() { app.SetDialogs(dialogs); }

    template <typename Janela>
    void MostraESalva(const std::string& nome, const std::string& legenda = {}) {
        backend.Dispatch("Test", [&legenda] {
            Janela& janela = ui::App().Window<Janela>();
            if (!legenda.empty()) janela.SetCaption(legenda);
            janela.Show();
        });
        Janela& janela = ui::App().Window<Janela>();
        ASSERT_NE(backend.WindowOf(janela), nullptr) << nome;
        QTest::qWait(50);
        const std::filesystem::path arquivo = ScreenshotFolder() / (nome + ".png");
        EXPECT_TRUE(backend.SaveScreenshot(janela, arquivo)) << arquivo;
    }

    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};

TEST_F(ScreenshotTest, EveryMaintenanceWindowOpensOnTheScreen) {
    MostraESalva<maintenance::Manutencao>("Manutencao");
    MostraESalva<maintenance::DisqueteComputador>("DisqueteComputador");
    MostraESalva<maintenance::LocalizarArquivo>("LocalizarArquivo", maintenance::kLegendaCep);
}

}  // namespace
