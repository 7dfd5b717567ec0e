/*
 * Exercises the blood count window through simulated user input against the database that
 * ClinicalTest prepares, which already holds a seed row with species "X". Each test opens the
 * window's single instance with Abre, sometimes after adding a dog's ranges. It then types with
 * Digita, clicks buttons and reads back boxes and table columns through Coluna. Message boxes are
 * announced on dialogs before the action that raises them, so a box that is missing, extra or
 * differently worded fails the test.
 */
#include "clinical/blood_count_window.h"
#include "clinical_fixture.h"

namespace {

using clinical::frmHemogram;

class BloodCountWindowTest : public ClinicalTest {
protected:
    // A dog's ranges; the index puts it before the seed row "X".
    static void InsereCanina() {
        // The species is a bound parameter and the ranges are literals; the erythrocyte minimum
        // 5.5 later shows in the window as "5,5", with a decimal comma.
        Insere(
            "INSERT INTO HEMOGRAMA (ESPECIE, EritrocitosMinimo, EritrocitosMaximo, HematocritoMinimo, "
            "HematocritoMaximo, VGMMinimo, VGMMaximo, HGMMinimo, HGMMaximo, CHGMMinimo, CHGMMaximo) "
            "VALUES (?, 5.5, 8.5, 37, 55, 60, 77, 19, 24, 32, 36)",
            {std::string("CANINA")});
    }

    // Window<frmHemogram>() returns the same instance on each call, as the first test's last check
    // shows, so tests hold a reference and never a second window.
    frmHemogram& Abre() {
        frmHemogram& janela = ui::App().Window<frmHemogram>();
        janela.Show();
        return janela;
    }
};

TEST_F(BloodCountWindowTest, ANewDatabaseShowsTheSeedRowAndClearsTheOpenersHourglass) {
    // The hourglass is set before loading so that the pointer check below proves the load itself
    // restores the default pointer.
    ui::Screen().SetMousePointer(ui::vbHourglass);
    frmHemogram& janela = Abre();
    EXPECT_EQ(janela.Caption(), "Hemograma");
    EXPECT_EQ(janela.txtEspecie.Text(), "X");
    EXPECT_EQ(janela.txtVGMMinimo.Text(), "");
    EXPECT_EQ(janela.Data1.Caption(), "Registro 1");
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
    EXPECT_EQ(janela.Width(), 5910);
    EXPECT_EQ(janela.Height(), 6495);
    // Besides its fixed designed size, the window is centred horizontally on the screen; Text1,
    // the report view, stays hidden until an interpretation produces text.
    EXPECT_EQ(janela.Left(), (ui::Screen().Width() - janela.Width()) / 2);
    EXPECT_FALSE(janela.Text1.Visible());
    EXPECT_EQ(&ui::App().Window<frmHemogram>(), &janela);
}

TEST_F(BloodCountWindowTest, RedAndWhiteBoxesTakeDigitsAndTheCommaOnly) {
    frmHemogram& janela = Abre();
    struct Caso {
        ui::TextBox& caixa;
        std::string digitado;
        std::string fica;
    };
    // Each case types a string key by key and states what remains: the hematocrit box drops the
    // dot, so "4.5" becomes "45", but keeps the comma; the lymphocyte maximum drops "-" and "a";
    // repeated commas pass; and the urea and species boxes take any key.
    for (const Caso& caso :
         {Caso{janela.txtHematocritoEncontrado, "4.5", "45"}, Caso{janela.txtHematocritoEncontrado, "4,5", "4,5"},
          Caso{janela.TextLinfocitoMaximo, "-3a", "3"}, Caso{janela.LeucocitosEncontrado, "1,,2", "1,,2"},
          Caso{janela.UreiaEncontrada, "4.5-x", "4.5-x"}, Caso{janela.txtEspecie, "Cão-1", "Cão-1"}}) {
        Digita(caso.caixa, caso.digitado);
        EXPECT_EQ(caso.caixa.Text(), caso.fica) << caso.caixa.Name();
    }
}

TEST_F(BloodCountWindowTest, InterpretingShowsTheReportUntilFecharAndKeepsTheFoundValues) {
    // The dog row sorts before the seed row, so the window opens on it.
    InsereCanina();
    frmHemogram& janela = Abre();
    ASSERT_EQ(janela.txtEspecie.Text(), "CANINA");
    EXPECT_EQ(janela.txtEritrocitosMinimo.Text(), "5,5");
    // Only the hematocrit is typed; the five notices announce, in this order and each with a plain
    // OK button, every value the window derives from it.
    Digita(janela.txtHematocritoEncontrado, "45");
    for (const char* aviso :
         {"Calculado Valor aproximado de eritrocitos baseando-se no Valor do hematócrito.",
          "Calculado Valor aproximado de hemoglobina baseando-se no Valor do hematócrito.",
          "Calculado o Valor do VGM - Volume Globular Médio.", "Calculado o Valor do HGM - Hemoglobina Globular Média.",
          "Calculado o Valor do CHGM - Concentração Hemoglobínica Globular Média."}) {
        dialogs.ExpectMessage(aviso).WithStyle(ui::vbOKOnly);
    }
    janela.Interpretar.UserClick();

    // Derived erythrocytes show two decimals with a comma, and the empty urea box is filled with
    // "0" by the interpretation.
    EXPECT_EQ(janela.txtEritrocitosEncontrado.Text(), "7,50");
    EXPECT_EQ(janela.txtCHGMEncontrado.Text(), "33");
    EXPECT_EQ(janela.UreiaEncontrada.Text(), "0");
    EXPECT_TRUE(janela.Text1.Visible());
    EXPECT_TRUE(janela.Text1.Text().starts_with("Eritrócitos: 7,50 milhões/mm3   -   Normal: de 5,5 até 8,5\r\n"));
    EXPECT_TRUE(janela.Text1.Text().ends_with("\r\n\r\nSérie Vermelha\r\nO cliente não apresenta anemia"));
    // While the report is shown, the data frames and the species box are hidden and every editing
    // button is disabled, leaving only cmdClose usable.
    for (const ui::VisualControl* escondido : std::initializer_list<const ui::VisualControl*>{
             &janela.FrameHeritograma, &janela.FrameLeucograma, &janela.FrameBioquimico, &janela.txtEspecie}) {
        EXPECT_FALSE(escondido->Visible()) << escondido->Name();
    }
    for (const ui::CommandButton* botao :
         {&janela.cmdAdd, &janela.cmdDelete, &janela.cmdRefresh, &janela.cmdUpdate, &janela.Interpretar}) {
        EXPECT_FALSE(botao->Enabled()) << botao->Name();
    }
    EXPECT_TRUE(janela.cmdClose.Enabled());

    // Moving shows another species' ranges under the same found values.
    janela.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(janela.txtEspecie.Text(), "X");
    EXPECT_EQ(janela.txtEritrocitosEncontrado.Text(), "7,50");

    // The first Fechar only leaves the report: the window stays loaded, the report is emptied and
    // hidden, frames and Interpretar come back, and typed values remain.
    janela.cmdClose.UserClick();
    EXPECT_TRUE(janela.IsLoaded());
    EXPECT_FALSE(janela.Text1.Visible());
    EXPECT_EQ(janela.Text1.Text(), "");
    EXPECT_TRUE(janela.FrameLeucograma.Visible());
    EXPECT_TRUE(janela.Interpretar.Enabled());
    EXPECT_EQ(janela.txtHematocritoEncontrado.Text(), "45");

    // With no report open, the same button unloads the window.
    janela.cmdClose.UserClick();
    EXPECT_FALSE(janela.IsLoaded());
}

TEST_F(BloodCountWindowTest, ZerosWrittenIntoRangeBoxesAreSavedWithTheRow) {
    frmHemogram& janela = Abre();
    // Interpreting the seed row with nothing typed writes "0" into the empty range boxes and
    // yields no report text.
    janela.Interpretar.UserClick();
    EXPECT_FALSE(janela.Text1.Visible()) << "an empty report opens no report view";
    EXPECT_EQ(janela.TextUreiaMaximo.Text(), "0");
    // Update then stores those zeros, so the column reads "0" instead of staying empty.
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(Coluna("HEMOGRAMA", "UreiaMaximo"), std::vector<std::string>{"0"});
}

TEST_F(BloodCountWindowTest, AFailingInterpretationShowsTheStandardBoxAndKeepsWhatItWrote) {
    frmHemogram& janela = Abre();
    // With only the leukocyte count typed, the interpretation fails with a type mismatch, reported
    // in the standard critical box titled with the failing routine.
    Digita(janela.LeucocitosEncontrado, "10");
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(vb::err::TypeMismatch))
        .WithTitle("Rotina Interpretar_Click")
        .WithStyle(ui::vbCritical);
    janela.Interpretar.UserClick();
    // Zeros written before the failure are kept and no report is shown.
    EXPECT_EQ(janela.TextLeucocitosMaximo.Text(), "0");
    EXPECT_FALSE(janela.Text1.Visible());
}

TEST_F(BloodCountWindowTest, AddingSavingAndDeletingRows) {
    frmHemogram& janela = Abre();
    janela.cmdAdd.UserClick();
    Digita(janela.txtEspecie, "FELINA");
    Digita(janela.txtEritrocitosMinimo, "5");
    // Saving leaves the window on the new row; the column lists FELINA before X.
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(janela.txtEspecie.Text(), "FELINA");
    EXPECT_EQ(Coluna("HEMOGRAMA", "ESPECIE"), (std::vector<std::string>{"FELINA", "X"}));

    // A row without species is refused and stays on screen.
    janela.cmdAdd.UserClick();
    // The database's required-field message for HEMOGRAMA.ESPECIE arrives through the standard
    // box, the table keeps two rows, and cmdRefresh drops the pending row.
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::RequiredField, "HEMOGRAMA.ESPECIE"))
        .WithTitle("Rotina cmdUpdate_Click")
        .WithStyle(ui::vbCritical);
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(Coluna("HEMOGRAMA", "ESPECIE").size(), 2U);
    janela.cmdRefresh.UserClick();

    // Deleting asks for confirmation naming the species; answering Yes removes FELINA and reports
    // it.
    dialogs.ExpectMessage("Excluir o registro de FELINA?", ui::vbYes).WithTitle("Confirmação para exclusão");
    dialogs.ExpectMessage("Excluido Registro");
    janela.cmdDelete.UserClick();
    // On the last remaining row the confirmation is still asked, but the delete is refused because
    // at least one row must remain.
    dialogs.ExpectMessage("Excluir o registro de X?", ui::vbYes);
    dialogs.ExpectMessage("Necessário ter no mínimo 1 registro");
    janela.cmdDelete.UserClick();
    EXPECT_EQ(Coluna("HEMOGRAMA", "ESPECIE"), std::vector<std::string>{"X"});
}

}  // namespace
