/*
 * Checks the leaflet window on the fixture's three drugs. It covers the first paint and its filled
 * lists, the name colour and laboratory box that follow each move, and edits that reach the
 * database only on a move or close. It also covers the delete rules, the one side strip shared by
 * the search, dose and save panels, and the dose range. The register menus and the handling of a
 * missing leaflet database are tested as well.
 */
#include "leaflet_fixture.h"

#include "druginfo/leaflet_registers.h"
#include "platform/db/engine_errors.h"
#include "platform/fs/files.h"
#include "platform/ui/data_control.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/errors.h"

#include <filesystem>

namespace {

// Expected backgrounds of the name box. kVerde is shown for Amoxil, whose line is "Vet", and
// kCiano for the other two drugs.
constexpr ui::Color kCiano = 0xFFFFC0;
constexpr ui::Color kVerde = 0xC0FFC0;

// Collects a combo's entries in list order so a whole list can be compared in one check.
std::vector<std::string> Itens(const ui::ComboBox& lista) {
    std::vector<std::string> itens;
    for (int i = 0; i < lista.ListCount(); ++i) itens.push_back(lista.List(i));
    return itens;
}

TEST_F(BulasTest, OpensOnTheFirstDrugWithItsLaboratoryAndFilledLists) {
    // The hourglass is set beforehand to prove that opening the window puts the pointer back to
    // default.
    ui::Screen().SetMousePointer(ui::vbHourglass);
    auto& janela = Abre();
    EXPECT_EQ(janela.Caption(), "Medicamentos - Bulas");
    EXPECT_EQ(janela.txtNome.Text(), "Amoxil");
    EXPECT_EQ(janela.TextBula.Text(), "Antibiótico de amplo espectro");
    EXPECT_EQ(janela.TextCodMed.Text(), "1");
    EXPECT_FALSE(janela.TextCodMed.Visible());
    // The first laboratory link in stored order.
    EXPECT_EQ(janela.ComboLab[0].Text(), "Lab Sul");
    EXPECT_EQ(janela.txtNome.BackColor(), kVerde);
    EXPECT_EQ(janela.Data1.Caption(), "Medicamentos");
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
    EXPECT_EQ(app.HelpFile(), "QUORVAL.HLP");
    EXPECT_EQ(janela.HelpContextID(), 7);

    using V = std::vector<std::string>;
    for (int i = 0; i <= 3; ++i) {
        // All four therapy combos and all four substance combos get the same sorted list, so names
        // appear in alphabetical order, not stored order.
        EXPECT_EQ(Itens(janela.Combo1[i]), (V{"Anti-inflamatório", "Antibiótico"})) << i;
        EXPECT_EQ(Itens(janela.Combo2[i]), (V{"Amoxicilina", "Cetoprofeno"})) << i;
    }
    EXPECT_EQ(Itens(janela.ComboLab[1]), (V{"Lab Norte", "Lab Sul"}));
    EXPECT_EQ(janela.ComboApres.Text(), "mg/ml");

    // A repaint does not fill the lists again.
    janela.Exposed();
    // Still two entries, not four: a repaint does not append the laboratories again.
    EXPECT_EQ(janela.ComboLab[0].ListCount(), 2);

    // Buttons are numbered from 1, and button 1 is a separator.
    ASSERT_EQ(janela.Toolbar1.Count(), 8);
    EXPECT_EQ(janela.Toolbar1.Buttons(1).Style(), ui::ButtonStyle::Separator);
    EXPECT_EQ(janela.Toolbar1.Buttons(2).Key(), "localizar");
    EXPECT_EQ(janela.Toolbar1.Buttons(3).ToolTipText(), "Calcular dose do medicamento");
    EXPECT_EQ(janela.Toolbar1.Buttons(8).Key(), "fechar");
}

TEST_F(BulasTest, MovingShowsEachDrugsLineColourAndLaboratory) {
    auto& janela = Abre();
    janela.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(janela.txtNome.Text(), "Bactrim");
    EXPECT_EQ(janela.txtNome.BackColor(), kCiano);
    // Bactrim has no laboratory link, so the box is cleared instead of keeping Amoxil's
    // laboratory.
    EXPECT_EQ(janela.ComboLab[0].Text(), "");
    janela.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(janela.txtNome.Text(), "Cetoprofeno");
    EXPECT_EQ(janela.txtNome.BackColor(), kCiano);
    EXPECT_EQ(janela.ComboLab[0].Text(), "Lab Norte");

    // The laboratory box's details come from the laboratory shown.
    dialogs.ExpectMessage("Lab Norte\r\nRua A, 1\r\nTelefone: 19 3333-4444\r\nCampinas - SP\r\n13000-000")
        .WithTitle("Laboratório")
        .WithStyle(ui::vbOKOnly);
    janela.ComandoLab.UserClick();
}

TEST_F(BulasTest, AnEditIsStoredByAMoveAndDroppedByReRead) {
    auto& janela = Abre();
    Digita(janela.TextBula, "Texto novo");
    janela.Data1.UserMove(ui::vbDataActionMoveNext);
    // The move writes the edited leaflet into the first row before leaving it.
    EXPECT_EQ(ColunaBulas("Medic", "BULA")[0], "Texto novo");

    Digita(janela.TextBula, "Descartado");
    janela.MenuRestaurar.Choose();
    EXPECT_EQ(janela.txtNome.Text(), "Amoxil");
    // Re-reading drops the unsaved edit and returns to the first drug. The second drug's text was
    // never touched.
    EXPECT_EQ(ColunaBulas("Medic", "BULA")[1], "Sulfa com trimetoprima");
}

TEST_F(BulasTest, AddedDrugIsStoredWhenTheWindowCloses) {
    auto& janela = Abre();
    janela.MenuAdicionar.Choose();
    EXPECT_EQ(janela.txtNome.Text(), "");
    // The new drug shows code 4, one above the highest code, before anything is typed.
    EXPECT_EQ(janela.TextCodMed.Text(), "4");
    Digita(janela.txtNome, "Dipirona");
    janela.MenuFechar.Choose();
    EXPECT_FALSE(janela.IsLoaded());
    EXPECT_EQ(ColunaBulas("Medic", "NOME").back(), "Dipirona");
    EXPECT_EQ(ColunaBulas("Medic", "CodMed").back(), "4");
}

TEST_F(BulasTest, DeleteRemovesTheDrugAndKeepsItsLinks) {
    auto& janela = Abre();
    dialogs.ExpectMessage("Excluir o registro de Amoxil?", ui::vbYes).WithTitle("Confirmação para exclusão");
    dialogs.ExpectMessage("Excluido Registro");
    janela.MenuExcluir.Choose();
    EXPECT_EQ(ColunaBulas("Medic", "NOME"), (std::vector<std::string>{"Bactrim", "Cetoprofeno"}));
    // The laboratory links with CodMed 1 stay in the table after the drug row is gone.
    EXPECT_EQ(Ligacoes("ConectaLaboratorio", "CodLab"), (std::vector<std::string>{"1:2", "1:1", "3:1"}));
}

TEST_F(BulasTest, TheOnlyDrugIsNeverDeleted) {
    NasBulas("DELETE FROM Medic WHERE CodMed > 1");
    auto& janela = Abre();
    dialogs.ExpectMessage("Excluir o registro de Amoxil?", ui::vbYes);
    dialogs.ExpectMessage("Necessário ter no mínimo 1 registro");
    // Toolbar button 5 runs the same delete as the menu, with the same refusal on the last row.
    janela.Toolbar1.UserClickButton(5);
    EXPECT_EQ(ColunaBulas("Medic", "NOME"), std::vector<std::string>{"Amoxil"});
}

TEST_F(BulasTest, SidePanelsShareOneStripAndWidenTheWindowOnce) {
    auto& janela = Abre();
    const int estreita = janela.Width();
    janela.MenuLocalizar.Choose();
    EXPECT_TRUE(janela.FrameLocalizar.Visible());
    // Opening a panel widens the window by 2535 and places the panel at 7440.
    EXPECT_EQ(janela.Width(), estreita + 2535);
    EXPECT_EQ(janela.FrameLocalizar.Left(), 7440);
    EXPECT_TRUE(janela.Text1.HasFocus());

    janela.Toolbar1.UserClickButton(3);  // dose
    EXPECT_TRUE(janela.FrameDose.Visible());
    EXPECT_FALSE(janela.FrameLocalizar.Visible());
    // Switching panels hides the open one and keeps the width, so the widening is applied only
    // once.
    EXPECT_EQ(janela.Width(), estreita + 2535);
    EXPECT_EQ(janela.Left(), (ui::Screen().Width() - janela.Width()) / 2);

    janela.MenuDose.Choose();
    EXPECT_FALSE(janela.FrameDose.Visible());
    // Choosing the dose menu while its panel is open closes it and narrows the window back.
    EXPECT_EQ(janela.Width(), estreita);

    janela.Toolbar1.UserClickButton(7);  // salvar
    EXPECT_TRUE(janela.FrameSalvar.Visible());
    EXPECT_EQ(janela.Width(), estreita + 2535);
    janela.Command10.UserClick();
    EXPECT_FALSE(janela.FrameSalvar.Visible());
    EXPECT_EQ(janela.Width(), estreita);

    janela.MenuDose.Choose();
    // The panel's own close button does the same as the menu.
    janela.ComandoFechar.UserClick();
    EXPECT_FALSE(janela.FrameDose.Visible());
    EXPECT_EQ(janela.Width(), estreita);
}

TEST_F(BulasTest, DosePanelGivesARange) {
    auto& janela = Abre();
    janela.MenuDose.Choose();
    Digita(janela.TextConcentracao, "50");
    Digita(janela.TextDoseMin, "5");
    Digita(janela.TextDoseMax, "10");
    Digita(janela.TextPeso, "10");
    // A dose of 5 to 10 per kg for a weight of 10 gives 50 to 100. Divided by a concentration of
    // 50, that is 1 to 2 ml, shown with a decimal comma.
    EXPECT_EQ(janela.LabelResultado.Caption(), "De 1,0 até 2,0 ml");
    janela.Escolhas.OpcaoAmpolas.UserClick();
    EXPECT_EQ(janela.ComboApres.Text(), "mg/Ampola");
    EXPECT_EQ(janela.LabelResultado.Caption(), "De 1,0 até 2,0 Ampola");
    // The panel's concentration box takes any key; its weight box only numbers.
    janela.UserFocus(janela.TextPeso);
    janela.TypeText("x");
    // The letter is rejected, and the box keeps the weight formatted with one decimal.
    EXPECT_EQ(janela.TextPeso.Text(), "10,0");
    Digita(janela.TextDoseMax, "");
    // With the maximum dose empty, no range is shown.
    EXPECT_EQ(janela.LabelResultado.Caption(), "");
    // Moving through the leaflets leaves the panel as it is.
    janela.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(janela.TextPeso.Text(), "10,0");
}

TEST_F(BulasTest, ConfigureMenuOpensTheRegisters) {
    auto& janela = Abre();
    janela.MenuTerap.Choose();
    janela.MenuSubst.Choose();
    janela.MenuLaboratórios.Choose();
    EXPECT_TRUE(ui::App().Window<druginfo::frmMedTerap>().Visible());
    EXPECT_TRUE(ui::App().Window<druginfo::frmMedSubst>().Visible());
    EXPECT_TRUE(ui::App().Window<druginfo::frmMedLab>().Visible());
}

TEST_F(BulasTest, AMissingDatabaseIsReportedAndTheWindowStillCloses) {
    // Deleting the file makes any open fail. The expected text is taken from that failure, so the
    // test does not spell out the platform's message.
    fs::Kill(druginfo::CaminhoBancoBulas());
    std::string falta;
    try {
        db::Database::Open(druginfo::CaminhoBancoBulas());
    } catch (const vb::RuntimeError& erro) {
        falta = erro.Description();
    }
    // Six data sources each report the failure as an exclamation message. The data control's error
    // event then reports it once more.
    for (int fonte = 2; fonte <= 7; ++fonte) dialogs.ExpectMessage(falta).WithStyle(ui::vbExclamation);
    dialogs.ExpectMessage("Data error event hit err:" + falta);
    auto& janela = Abre();
    // No drug is shown, yet closing still unloads the window.
    EXPECT_EQ(janela.txtNome.Text(), "");
    janela.MenuFechar.Choose();
    EXPECT_FALSE(janela.IsLoaded());
}

}  // namespace
