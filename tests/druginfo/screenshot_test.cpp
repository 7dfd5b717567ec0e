#include "bulas_fixture.h"

#include "druginfo/dosagem.h"
#include "druginfo/leaflet_registers.h"
#include "druginfo/meus_medicamentos.h"

#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/qt_fixture.h"

#include <QTest>

#include <filesystem>

namespace {

// The leaflet window drawn by the real backend, offscreen, with its pictures.
class BulasScreenshotTest : public BulasTest {
protected:
    BulasScreenshotTest() {
        std::filesystem::copy(QUORVAL_RESOURCES_DIR "/BMP", root.ProgramFolder() / "BMP");
        app.SetDialogs(dialogs);
    }

    template <typename Janela>
    void MostraESalva(const std::string& nome) {
        backend.Dispatch("Test", [] { ui::App().Window<Janela>().Show(); });
        Janela& janela = ui::App().Window<Janela>();
        ASSERT_NE(backend.WindowOf(janela), nullptr) << nome;
        QTest::qWait(50);
        const std::filesystem::path arquivo = ScreenshotFolder() / (nome + ".png");
        EXPECT_TRUE(backend.SaveScreenshot(janela, arquivo)) << arquivo;
    }

    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};

TEST_F(BulasScreenshotTest, LeafletWindowWithItsSearchPanel) {
    NasBulas("UPDATE Medic SET BULA = ? WHERE CodMed = 1",
             {"Amoxicilina tri-hidratada 250 mg/5 ml.\r\n\r\nIndicações: infecções do trato respiratório, "
              "urinário e da pele.\r\n\r\nPosologia: 10 a 20 mg/kg a cada 12 horas."});
    backend.Dispatch("Test", [] { ui::App().Window<druginfo::Bulas>().Show(); });
    auto& janela = ui::App().Window<druginfo::Bulas>();
    backend.Dispatch("Test", [&janela] { janela.MenuLocalizar.Choose(); });
    ASSERT_NE(backend.WindowOf(janela), nullptr);
    QTest::qWait(50);
    const std::filesystem::path arquivo = ScreenshotFolder() / "Bulas.png";
    EXPECT_TRUE(backend.SaveScreenshot(janela, arquivo)) << arquivo;
}

TEST_F(BulasScreenshotTest, EveryOtherDrugWindowOpensOnTheScreen) {
    NoBanco(kBancoPrincipal, "UPDATE MEDICAMENTOS SET ESPFARM = 'Antibiótico', NOME = 'Amoxil', "
                             "PRINCATIVO = 'Amoxicilina', APRESENTAC = 'Suspensão 250 mg/5 ml', LINHA = 'Vet'");
    MostraESalva<druginfo::MeusMedicamentos>("MeusMedicamentos");
    MostraESalva<druginfo::Dosagem>("Dosagem");
    MostraESalva<druginfo::frmMedTerap>("frmMedTerap");
    MostraESalva<druginfo::frmMedSubst>("frmMedSubst");
    MostraESalva<druginfo::frmMedLab>("frmMedLab");
}

}  // namespace
