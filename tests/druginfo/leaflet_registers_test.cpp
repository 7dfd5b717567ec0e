/*
 * Checks the three register windows for therapy classes, substances and laboratories. It covers
 * their captions, bound fields, hidden fields and length limits. It also covers how Add then
 * Update numbers a new row after the highest code so far. Delete asks for confirmation and refuses
 * while only one row exists.
 */
#include "druginfo/leaflet_registers.h"
#include "druginfo_fixture.h"

#include "platform/ui/dialogs.h"

namespace {

class LeafletRegistersTest : public DrugInfoTest {};

TEST_F(LeafletRegistersTest, TherapyWindowBindsTheDrugDatabaseAndNumbersANewRow) {
    NasBulas("UPDATE Terapeutica SET NOME = 'Antibiótico'");
    auto& janela = ui::App().Window<druginfo::frmMedTerap>();
    janela.Show();
    EXPECT_EQ(janela.Caption(), "Medicamentos  >>> Terapêutica");
    EXPECT_EQ(janela.txtFields[0].Text(), "Antibiótico");
    EXPECT_EQ(janela.txtFields[0].MaxLength(), 35);
    EXPECT_FALSE(janela.txtFields[1].Visible());
    // The data control's caption counts the current record from 1.
    EXPECT_EQ(janela.Data1.Caption(), "Record: 1");

    janela.cmdAdd.UserClick();
    Digita(janela.txtFields[0], "Anti-inflamatório");
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(ColunaBulas("Terapeutica", "NOME"), (std::vector<std::string>{"Antibiótico", "Anti-inflamatório"}));
    // The hidden code field is filled on save with one more than the highest code, so 1 is
    // followed by 2.
    EXPECT_EQ(ColunaBulas("Terapeutica", "CodTerap"), (std::vector<std::string>{"1", "2"}));
    // The window stays on the row it saved.
    EXPECT_EQ(janela.txtFields[0].Text(), "Anti-inflamatório");
    EXPECT_EQ(janela.txtFields[1].Text(), "2");

    // A second new row follows the highest code so far.
    janela.cmdAdd.UserClick();
    Digita(janela.txtFields[0], "Vermífugo");
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(ColunaBulas("Terapeutica", "CodTerap"), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(LeafletRegistersTest, SubstanceNamesTakeFiftyCharacters) {
    auto& janela = ui::App().Window<druginfo::frmMedSubst>();
    janela.Show();
    EXPECT_EQ(janela.Caption(), "Medicamentos  >>> Substâncias Quimicas");
    Digita(janela.txtFields[0], std::string(60, 'a'));
    // Sixty typed characters are cut to the box's 50-character limit.
    EXPECT_EQ(janela.txtFields[0].Text(), std::string(50, 'a'));
}

TEST_F(LeafletRegistersTest, LaboratoryWindowFieldsAndItsDelete) {
    NasBulas("UPDATE Laboratorio SET NOME = 'Lab Um'");
    auto& janela = ui::App().Window<druginfo::frmMedLab>();
    janela.Show();
    EXPECT_EQ(janela.Caption(), "Medicamentos  >>> Laboratórios");
    EXPECT_EQ(janela.txtFields[1].Text(), "Lab Um");
    EXPECT_EQ(janela.lblLabels[2].Caption(), "Endereco:");
    // The state box is bound to ESTADO. The "SPX" typed into it below is stored as "SP".
    EXPECT_EQ(janela.txtFields[6].DataField(), "ESTADO");
    EXPECT_FALSE(janela.txtFields[7].Visible());
    EXPECT_FALSE(janela.txtFields[0].Visible());

    // The only row is never deleted.
    dialogs.ExpectMessage("Excluir o registro de Lab Um?", ui::vbYes);
    dialogs.ExpectMessage("Necessário ter no mínimo 1 registro");
    janela.cmdDelete.UserClick();

    janela.cmdAdd.UserClick();
    Digita(janela.txtFields[1], "D'Ávila Vet");
    Digita(janela.txtFields[6], "SPX");
    janela.cmdUpdate.UserClick();
    // The first laboratory has no state, so its value is empty. Only two characters of "SPX" reach
    // the column.
    EXPECT_EQ(ColunaBulas("Laboratorio", "ESTADO"), (std::vector<std::string>{"", "SP"}));
    EXPECT_EQ(ColunaBulas("Laboratorio", "CodLab"), (std::vector<std::string>{"1", "2"}));

    dialogs.ExpectMessage("Excluir o registro de D'Ávila Vet?", ui::vbYes);
    // With two rows the delete goes through and is reported.
    dialogs.ExpectMessage("Excluido Registro");
    janela.cmdDelete.UserClick();
    EXPECT_EQ(ColunaBulas("Laboratorio", "NOME"), std::vector<std::string>{"Lab Um"});
}

}  // namespace
