/*
 * Draws the leaflet window and the other drug windows offscreen through the Qt backend and saves
 * an image of each. The fixture copies the bitmap folder into the program folder and hands the
 * test's dialogs to the app before the backend is constructed from it.
 */
#include "leaflet_fixture.h"

#include "druginfo/clinic_drug_list.h"
#include "druginfo/dose_calculator.h"
#include "druginfo/leaflet_registers.h"

#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/qt_fixture.h"
#include "support/screenshots.h"

#include <filesystem>

namespace {

// The leaflet window drawn by the real backend, offscreen, with its pictures.
class BulasScreenshotTest : public BulasTest {
protected:
    BulasScreenshotTest() {
        // The windows load their toolbar pictures from the BMP folder under the program folder.
        std::filesystem::copy(QUORVAL_RESOURCES_DIR "/BMP", root.ProgramFolder() / "BMP");
        app.SetDialogs(dialogs);
    }

    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
};

TEST_F(BulasScreenshotTest, LeafletWindowWithItsSearchPanel) {
    NasBulas("UPDATE Medic SET BULA = ? WHERE CodMed = 1",
             {"Amoxicilina tri-hidratada 250 mg/5 ml.\r\n\r\nIndicações: infecções do trato respiratório, "
              "urinário e da pele.\r\n\r\nPosologia: 10 a 20 mg/kg a cada 12 horas."});
    // Window actions run through backend.Dispatch, one after another: the window is shown first,
    // then its search panel is opened.
    backend.Dispatch("Test", [] { ui::App().Window<druginfo::Bulas>().Show(); });
    auto& janela = ui::App().Window<druginfo::Bulas>();
    backend.Dispatch("Test", [&janela] { janela.MenuLocalizar.Choose(); });
    SaveScreenshot(backend, janela, "Bulas");
}

TEST_F(BulasScreenshotTest, EveryOtherDrugWindowOpensOnTheScreen) {
    // Fills the main database's first drug so the list window has text to draw.
    NoBanco(kBancoPrincipal,
            "UPDATE MEDICAMENTOS SET ESPFARM = 'Antibiótico', NOME = 'Amoxil', "
            "PRINCATIVO = 'Amoxicilina', APRESENTAC = 'Suspensão 250 mg/5 ml', LINHA = 'Vet'");
    OpenAndSaveScreenshot<druginfo::MeusMedicamentos>(backend, "MeusMedicamentos");
    OpenAndSaveScreenshot<druginfo::Dosagem>(backend, "Dosagem");
    OpenAndSaveScreenshot<druginfo::frmMedTerap>(backend, "frmMedTerap");
    OpenAndSaveScreenshot<druginfo::frmMedSubst>(backend, "frmMedSubst");
    OpenAndSaveScreenshot<druginfo::frmMedLab>(backend, "frmMedLab");
}

}  // namespace
