/*
 * Drives the MeusMedicamentos drug-list window against a freshly made main database, using
 * simulated clicks, typing and scripted message boxes. The fixtures add four drugs and show the
 * window. The tests then check the speciality and name lists, search and navigation, and saving
 * with duplicate-key and required-field errors. They also cover the confirmation asked when a
 * browsed drug's speciality changes, deletion, and the button that opens the Dosagem calculator.
 * Database state is read back with Coluna after each action.
 */
#include "druginfo/clinic_drug_list.h"
#include "druginfo/dose_calculator.h"
#include "druginfo_fixture.h"

#include "platform/db/engine_errors.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

namespace {

using V = std::vector<std::string>;

// Reads every entry of a combo box in list order, so tests can compare whole lists at once.
std::vector<std::string> Itens(const ui::ComboBox& lista) {
    std::vector<std::string> itens;
    for (int i = 0; i < lista.ListCount(); ++i) itens.push_back(lista.List(i));
    return itens;
}

// The engine's text for an error, with the object it names.
std::string TextoDoBanco(int numero, const std::string& nome = {}) { return db::DescribeError(numero, nome); }

// Four drugs beside the "X" row the database is made with; the opener's hourglass is on.
class ListaDeMedicamentos : public DrugInfoTest {
protected:
    // The two spellings of antibiótico become separate specialities in the lists. The hourglass is
    // set here so that opening the window can be seen to reset it.
    ListaDeMedicamentos() {
        const auto insere = [](const char* especialidade, const char* nome) {
            NoBanco(kBancoPrincipal, "INSERT INTO MEDICAMENTOS (ESPFARM, NOME) VALUES (?, ?)", {especialidade, nome});
        };
        insere("Vermífugo", "Drontal");
        insere("Antibiótico", "Bactrim");
        insere("Antibiótico", "Amoxil");
        insere("antibiótico", "Cefalexina");
        ui::Screen().SetMousePointer(ui::vbHourglass);
    }
};

class MeusMedicamentosTest : public ListaDeMedicamentos {
protected:
    MeusMedicamentosTest() { janela.Show(); }

    // Members are initialised before the constructor body runs, so the window exists when Show is
    // called, after the base fixture has filled the table.
    druginfo::MeusMedicamentos& janela = ui::App().Window<druginfo::MeusMedicamentos>();
};

TEST_F(MeusMedicamentosTest, OpensBySpecialityAndNameWithTheSpecialityLists) {
    EXPECT_EQ(janela.Caption(), "Meus Medicamentos");
    EXPECT_EQ(janela.cmdAdd.Caption(), "&Adcionar");
    EXPECT_EQ(janela.txtNome.Text(), "Amoxil");
    EXPECT_EQ(janela.EspecialidadeFarmaceutica.Text(), "Antibiótico");
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 1");
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
    EXPECT_EQ(app.HelpFile(), "QUORVAL.HLP");
    // Equal specialities in a row give one entry; letter case makes another.
    EXPECT_EQ(Itens(janela.ComboEspFarm), (V{"Antibiótico", "antibiótico", "Vermífugo", "X"}));
    EXPECT_EQ(Itens(janela.EspecialidadeFarmaceutica), Itens(janela.ComboEspFarm));
    EXPECT_EQ(janela.ComboEspFarm.Text(), "");
    EXPECT_EQ(janela.txtFields[8].MaxLength(), 6);
    EXPECT_FALSE(janela.EspecialidadeFarmaceutica.DataChanged());
}

TEST_F(MeusMedicamentosTest, ChoosingASpecialityBrowsesItsGroup) {
    janela.ComboEspFarm.UserSelect(2);  // Vermífugo
    EXPECT_EQ(janela.txtNome.Text(), "Drontal");
    EXPECT_EQ(Itens(janela.ComboNomesComerciais), V{"Drontal"});
    EXPECT_EQ(janela.ComboNomesComerciais.Text(), "Drontal");

    // The beginning of a speciality, without regard to case, finds the first group.
    janela.ComboEspFarm.UserEdit("anti", 4);
    // Raising Click after the edit makes the combo match "anti" against the list and land on
    // Antibiótico. Cefalexina stays out because its group is the lower-case antibiótico.
    ui::RaiseEvent(janela.ComboEspFarm.Click);
    EXPECT_EQ(janela.ComboEspFarm.Text(), "Antibiótico");
    EXPECT_EQ(Itens(janela.ComboNomesComerciais), (V{"Amoxil", "Bactrim"}));
    EXPECT_EQ(janela.txtNome.Text(), "Amoxil");

    janela.ComboNomesComerciais.UserSelect(1);
    EXPECT_EQ(janela.txtNome.Text(), "Bactrim");

    // The last group leaves the name list's text empty.
    janela.ComboEspFarm.UserSelect(3);
    // Index 3 is the X group, whose single row shows the name X.
    EXPECT_EQ(janela.txtNome.Text(), "X");
    EXPECT_EQ(janela.ComboNomesComerciais.Text(), "");
}

TEST_F(MeusMedicamentosTest, SearchByTheBeginningOfTheName) {
    // The row is added straight into the database with a doubled quote in the SQL literal, so
    // cmdRefresh is needed before the search can find it.
    NoBanco(kBancoPrincipal, "INSERT INTO MEDICAMENTOS (ESPFARM, NOME) VALUES ('Vermífugo', 'D''Ávila')");
    janela.cmdRefresh.UserClick();
    // A lower-case prefix that holds an apostrophe still finds D'Ávila, so the search ignores case
    // and copes with quotes.
    Digita(janela.Text1, "d'á");
    janela.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(janela.txtNome.Text(), "D'Ávila");
    Digita(janela.Text1, "");
    // With the search box empty, Command3 moves to Cefalexina and Command2 then goes back to
    // D'Ávila.
    janela.Command3.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "Cefalexina");
    janela.Command2.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "D'Ávila");
}

TEST_F(MeusMedicamentosTest, ADuplicateSaveIsShownAndKeptOnScreenAlsoAtClosing) {
    janela.cmdAdd.UserClick();
    janela.EspecialidadeFarmaceutica.UserEdit("Antibiótico", 11);
    Digita(janela.txtNome, "Amoxil");
    const std::string duplicado = "Aviso: " + TextoDoBanco(db::err::DuplicateKey);
    dialogs.ExpectMessage(duplicado).WithTitle("Rotina cmdUpdate_Click").WithStyle(ui::vbCritical);
    // The duplicate key is reported with the engine's own text, and the typed name stays in the
    // box for correction.
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(janela.txtNome.Text(), "Amoxil");

    dialogs.ExpectMessage(duplicado).WithTitle("Rotina Form_Unload");
    // Closing while the failed row is still pending reports the same error and leaves the window
    // loaded.
    janela.cmdClose.UserClick();
    EXPECT_TRUE(janela.IsLoaded());

    Digita(janela.txtNome, "Amoxil 500");
    janela.cmdUpdate.UserClick();
    // Once the name is unique, the save stores it beside the original Amoxil.
    EXPECT_EQ(Coluna(kBancoPrincipal, "MEDICAMENTOS", "NOME"),
              (V{"Amoxil", "Amoxil 500", "Bactrim", "Cefalexina", "Drontal", "X"}));
    EXPECT_EQ(janela.txtNome.Text(), "Amoxil 500");
    janela.cmdClose.UserClick();
    EXPECT_FALSE(janela.IsLoaded());
}

TEST_F(MeusMedicamentosTest, AnUntouchedNewRowIsDroppedAtClosing) {
    janela.cmdAdd.UserClick();
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::RequiredField, "MEDICAMENTOS.ESPFARM"))
        .WithTitle("Rotina Form_Unload");
    janela.UserClose();
    EXPECT_FALSE(janela.IsLoaded());
    // Four inserted drugs plus the X row remain, so the blank new row was not kept.
    EXPECT_EQ(Coluna(kBancoPrincipal, "MEDICAMENTOS", "NOME").size(), 5U);
}

TEST_F(MeusMedicamentosTest, ANewSpecialityJoinsTheListsWhenSaved) {
    janela.cmdAdd.UserClick();
    janela.EspecialidadeFarmaceutica.UserEdit("Antifúngico", 11);
    Digita(janela.txtNome, "Cetoconazol");
    janela.cmdUpdate.UserClick();
    // The saved speciality joins the list in its sorted place, between antibiótico and Vermífugo.
    EXPECT_EQ(Itens(janela.ComboEspFarm), (V{"Antibiótico", "antibiótico", "Antifúngico", "Vermífugo", "X"}));
    EXPECT_EQ(janela.txtNome.Text(), "Cetoconazol");
    EXPECT_EQ(janela.EspecialidadeFarmaceutica.Text(), "Antifúngico");
}

TEST_F(MeusMedicamentosTest, ChangingTheSpecialityOfABrowsedGroupIsConfirmed) {
    janela.ComboEspFarm.UserSelect(0);
    janela.UserFocus(janela.EspecialidadeFarmaceutica);
    // Forty-five characters are typed, but the question quotes only the first forty.
    janela.EspecialidadeFarmaceutica.UserEdit(std::string(45, 'v'), 45);
    dialogs.ExpectMessage("Você tem certeza que Amoxil é um " + std::string(40, 'v') + "?", ui::vbNo)
        .WithTitle("Especialidade Farmaceutica")
        .WithStyle(ui::vbYesNo + ui::vbDefaultButton2 + ui::vbCritical);
    // Leaving the box triggers the confirmation, and answering No puts the old speciality back.
    janela.UserFocus(janela.txtNome);
    EXPECT_EQ(janela.EspecialidadeFarmaceutica.Text(), "Antibiótico");

    janela.UserFocus(janela.EspecialidadeFarmaceutica);
    janela.EspecialidadeFarmaceutica.UserEdit("Vermífugo", 9);
    dialogs.ExpectMessage("Você tem certeza que Amoxil é um Vermífugo?", ui::vbYes);
    janela.UserFocus(janela.txtNome);
    EXPECT_EQ(janela.EspecialidadeFarmaceutica.Text(), "Vermífugo");
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(Coluna(kBancoPrincipal, "MEDICAMENTOS", "ESPFARM")[0], "Antibiótico");
    EXPECT_EQ(Coluna(kBancoPrincipal, "MEDICAMENTOS", "ESPFARM")[3], "Vermífugo");
}

TEST_F(MeusMedicamentosTest, DeleteRefillsTheListsAndDoseOpensTheCalculator) {
    janela.ComboEspFarm.UserSelect(2);
    dialogs.ExpectMessage("Excluir o registro de Drontal?", ui::vbYes);
    dialogs.ExpectMessage("Excluido Registro");
    // Drontal was the only Vermífugo drug, so its group leaves the list after the deletion.
    janela.cmdDelete.UserClick();
    EXPECT_EQ(Itens(janela.ComboEspFarm), (V{"Antibiótico", "antibiótico", "X"}));

    janela.ComandoDose.UserClick();
    EXPECT_TRUE(ui::App().Window<druginfo::Dosagem>().Visible());
}

}  // namespace
