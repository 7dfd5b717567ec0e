#include "clinical/blood_count_window.h"
#include "clinical/prescription_window.h"
#include "clinical/study_window.h"
#include "clinical_fixture.h"

#include "platform/print/current.h"
#include "platform/print/recording_printer.h"
#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/qt_fixture.h"
#include "support/screenshots.h"

#include <filesystem>

namespace {

// The windows drawn by the real backend, offscreen; the prescription window with a
// prescription for the animal handed over by the record window.
class ClinicalScreenshotTest : public ClinicalTest {
protected:
    ClinicalScreenshotTest() {
        app.SetDialogs(dialogs);
        std::filesystem::copy(QUORVAL_RESOURCES_DIR "/BMP", root.ProgramFolder() / "BMP");
        // A copy of receitas.bmp is stored under the name LOGOTIPO.BMP, so a file of that name is
        // in the BMP folder when the windows load.
        std::filesystem::copy(root.ProgramFolder() / "BMP" / "receitas.bmp",
                              root.ProgramFolder() / "BMP" / "LOGOTIPO.BMP");
        common::Modulo().ClienteSelecionado = "ANA D'ÁVILA";
        common::Modulo().AnimalSelecionado = "REX";
        Insere("INSERT INTO RECEITAS (RECNOME, RECTEXTO) VALUES (?, ?)",
               {std::string("OTITE EXTERNA"),
                std::string("{\\rtf1\\ansi Uso otológico:\\par 1) Limpeza do conduto com solução ceruminolítica, "
                            "2x ao dia.\\par 2) Gotas otológicas, 5 gotas em cada ouvido, 2x ao dia, por 10 dias."
                            "\\par\\par Retorno em 15 dias.\\par}")});
    }

    QApplication& qtApp = TestQtApplication();
    ui::qt::Backend backend{app};
    print::RecordingPrinter impressora;
    // Declared after impressora, so it is built after the printer it refers to and destroyed
    // before it.
    print::CurrentPrinterScope scopedPrinter{impressora};
};

TEST_F(ClinicalScreenshotTest, EachWindowOpensOnTheScreen) {
    OpenAndSaveScreenshot<clinical::frmTelaRece>(backend, "frmTelaRece");
    OpenAndSaveScreenshot<clinical::frmTelaTera>(backend, "frmTelaTera");
    OpenAndSaveScreenshot<clinical::frmHemogram>(backend, "frmHemogram");
}

}  // namespace
