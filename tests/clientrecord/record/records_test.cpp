/*
 * Exercises adding, renaming, linking and deleting owners and animals through the client record
 * window's menus, toolbar and field focus changes. Results are checked both on screen and in the
 * stored CLIENTES and ANIMAIS rows, matched by the owner counter in CODPROP. Rules about names are
 * triggered by leaving TxtNome for another field. These include the duplicate check, the offer to
 * rename each animal and the dot for an empty animal name. Later tests write through a second
 * connection to show that rereading and stepping pick up rows stored elsewhere.
 */
#include "platform/db/engine_errors.h"
#include "platform/ui/application.h"
#include "record_fixture.h"

#include <chrono>
#include <thread>

namespace {

using clientrecord::frmTelaClieData1;
using RecordsTest = RecordTest;

// Moves the owners' control to the owner of that name.
void GoTo(frmTelaClieData1& window, const std::string& owner) {
    // Finds the owner with a bound parameter, so names holding apostrophes such as "ANA D'ÁVILA"
    // need no quoting.
    window.Data1.Recordset().FindFirst("NOMECOMPLETO = ?", {owner});
    ASSERT_EQ(window.TxtNome.Text(), owner);
}

TEST_F(RecordsTest, ANewOwnerIsTypedInCapitalsAndStoredWithHisDefaults) {
    frmTelaClieData1& window = Open();
    // A new owner starts with an empty name and category "B", and frames 2 to 6 are hidden.
    window.MenuAdicionarProprietario.Choose();
    EXPECT_EQ(window.TxtNome.Text(), "");
    EXPECT_EQ(window.txtCategoria.Text(), "B");
    for (int tab = 2; tab <= 6; ++tab) EXPECT_FALSE(window.Frame1[tab].Visible());
    window.UserFocus(window.TxtNome);
    // Typed text goes in as capitals, so "joão d'ávila" shows as "JOÃO D'ÁVILA".
    window.TypeText("joão d'ávila");
    EXPECT_EQ(window.TxtNome.Text(), "JOÃO D'ÁVILA");
    window.UserFocus(window.TxtCidade);
    // Saving stores the default category and the fixture's current date in ULTALT.
    window.MenuSalvar.Choose();
    EXPECT_EQ(Stored("CLIENTES", "NOMECOMPLETO = ?", {"JOÃO D'ÁVILA"}, "CATEGORIA"), vb::Variant("B"));
    EXPECT_EQ(Stored("CLIENTES", "NOMECOMPLETO = ?", {"JOÃO D'ÁVILA"}, "ULTALT"),
              vb::Variant(vb::DateSerial(2026, 12, 12)));
    EXPECT_EQ(window.TxtNome.Text(), "JOÃO D'ÁVILA");
}

TEST_F(RecordsTest, ANewOwnerUnderAnExistingNameIsDroppedForTheExistingOne) {
    frmTelaClieData1& window = Open();
    window.MenuAdicionarProprietario.Choose();
    window.UserFocus(window.TxtNome);
    window.TypeText("bia");
    // Leaving the name field with a name already stored reports the duplicate and drops the new
    // row for the existing owner. The comparison follows the capitals the typing produced, so
    // "bia" finds BIA. The window then shows BIA with her animal MIMI.
    dialogs.ExpectMessage("Já existe registro desse proprietário").WithTitle("Quorval").WithStyle(ui::vbOKOnly);
    window.UserFocus(window.TxtCidade);
    EXPECT_EQ(window.TxtNome.Text(), "BIA");
    EXPECT_EQ(window.Data2.Caption(), "MIMI");

    window.MenuAdicionarProprietario.Choose();
    window.UserFocus(window.TxtNome);
    window.TypeText("ana d'ávila");
    dialogs.ExpectMessage("Já existe registro desse proprietário");
    window.UserFocus(window.TxtCidade);
    EXPECT_EQ(window.TxtNome.Text(), "ANA D'ÁVILA");
    EXPECT_EQ(window.Data2.Caption(), "REX (1:2)");
    // Neither duplicate added a row, so the four fixture owners remain.
    EXPECT_EQ(Count("CLIENTES"), 4);
}

TEST_F(RecordsTest, AStoredOwnerIsNotHisOwnDuplicate) {
    frmTelaClieData1& window = Open();
    GoTo(window, "CAIO");
    // Leaving an unchanged name on a stored owner raises no message, because his own row is not
    // counted as a duplicate. His other edits stay.
    window.UserFocus(window.txtFone);
    window.TypeText("3333-4444");
    window.UserFocus(window.TxtNome);
    window.UserFocus(window.TxtCidade);
    EXPECT_EQ(window.TxtNome.Text(), "CAIO");
    EXPECT_EQ(window.txtFone.Text(), "3333-4444");

    // Renamed to another owner's name, he is one.
    window.UserFocus(window.TxtNome);
    // Renaming CAIO to BIA is reported as a duplicate, and CAIO's stored row keeps its name.
    window.TxtNome.SetText("BIA");
    dialogs.ExpectMessage("Já existe registro desse proprietário");
    window.UserFocus(window.TxtCidade);
    EXPECT_EQ(window.TxtNome.Text(), "BIA");
    EXPECT_EQ(Count("CLIENTES", "NOMECOMPLETO = ?", {"CAIO"}), 1);
}

TEST_F(RecordsTest, AddingAnAnimal) {
    frmTelaClieData1& window = Open();
    GoTo(window, "BIA");
    // The animal's name is trimmed, put in capitals and cut to 8 characters, so "  rex maximilian"
    // is stored as "REX MAXI". It is linked to BIA by counter and by name, and becomes her second
    // animal.
    dialogs.ExpectInput("Nome do animal:", "  rex maximilian").WithTitle("Cadastrar novo animal para BIA");
    window.MenuAdicionarAnimal.Choose();
    EXPECT_EQ(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX MAXI"}, "CODPROP"), vb::Variant(OwnerCounter("BIA")));
    EXPECT_EQ(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX MAXI"}, "NOMECOMPLETO"), vb::Variant("BIA"));
    EXPECT_EQ(window.TxtNome.Text(), "BIA");
    EXPECT_EQ(window.TxtAnimal.Text(), "REX MAXI");
    EXPECT_EQ(window.Data2.Caption(), "REX MAXI (2:2)");

    // A blank name is refused with an information message, and BIA still has only her two animals.
    dialogs.ExpectInput("Nome do animal:", "   ").WithTitle("Cadastrar novo animal para BIA");
    dialogs.ExpectMessage("É necessário digitar o nome do animal.")
        .WithTitle("Ação cancelada")
        .WithStyle(ui::vbInformation);
    window.MenuAdicionarAnimal.Choose();
    EXPECT_EQ(Count("ANIMAIS", "CODPROP = ?", {OwnerCounter("BIA")}), 2);
}

TEST_F(RecordsTest, ANewOwnerAndHisFirstAnimal) {
    frmTelaClieData1& window = Open();
    // Toolbar button 3 starts a new owner and button 4 adds an animal. Adding the animal first
    // stores the unsaved owner with his address in capitals, so the owner becomes record 5 of 5
    // with LUNA as his only animal.
    window.Toolbar1.UserClickButton(3);  // novoprop
    window.UserFocus(window.TxtNome);
    window.TypeText("débora sant'ana");
    window.UserFocus(window.txtEndereco);
    window.TypeText("rua xv");
    dialogs.ExpectInput("Nome do animal:", "luna").WithTitle("Cadastrar novo animal para DÉBORA SANT'ANA");
    window.Toolbar1.UserClickButton(4);  // novoanimal
    const std::int32_t owner = OwnerCounter("DÉBORA SANT'ANA");
    EXPECT_EQ(Stored("CLIENTES", "CONTADOR = ?", {owner}, "ENDERECO"), vb::Variant("RUA XV"));
    EXPECT_EQ(Stored("ANIMAIS", "NOMEANIMAL = ?", {"LUNA"}, "CODPROP"), vb::Variant(owner));
    EXPECT_EQ(window.TxtNome.Text(), "DÉBORA SANT'ANA");
    EXPECT_EQ(window.Data2.Caption(), "LUNA");
    EXPECT_EQ(window.Data1.Caption(), "C:\\QUORVAL.MDB - Proprietários >> Registro Nº: 5 / 5");
}

TEST_F(RecordsTest, AnAnimalNeedsAnOwnerName) {
    frmTelaClieData1& window = Open();
    window.MenuAdicionarProprietario.Choose();
    // A new owner with no name cannot receive an animal. The message is critical and no owner row
    // is stored.
    dialogs.ExpectMessage("Primeiro é necessário cadastrar o proprietário")
        .WithTitle("Proprietário não identificado ou cadastrado")
        .WithStyle(ui::vbCritical);
    window.MenuAdicionarAnimal.Choose();
    EXPECT_EQ(Count("CLIENTES"), 4);
}

TEST_F(RecordsTest, ClosingDropsAnUntouchedNewOwnerAndKeepsOneWithoutItsName) {
    frmTelaClieData1& window = Open();
    window.MenuAdicionarProprietario.Choose();
    // A new owner nothing was typed into is discarded on closing, and the count stays at four.
    window.MenuFechar.Choose();
    EXPECT_FALSE(window.IsLoaded());
    EXPECT_EQ(Count("CLIENTES"), 4);
    app.ReleaseClosedWindows();

    frmTelaClieData1& again = Open();
    again.MenuAdicionarProprietario.Choose();
    again.TxtCidade.SetText("SANTOS");
    // A new owner with a city but no name is refused by the engine with error 3314 on
    // CLIENTES.NOMECOMPLETO. Closing stays open on the edit until a name is given, and then it
    // stores the row.
    const std::string refused = db::DescribeError(3314, "CLIENTES.NOMECOMPLETO");
    dialogs.ExpectMessage("Aviso: " + refused).WithTitle("Rotina MenuSalvar_Click");
    again.MenuFechar.Choose();
    EXPECT_TRUE(again.IsLoaded());
    EXPECT_EQ(again.TxtCidade.Text(), "SANTOS");
    again.TxtNome.SetText("CARLA");
    again.MenuFechar.Choose();
    EXPECT_FALSE(again.IsLoaded());
    EXPECT_EQ(Stored("CLIENTES", "NOMECOMPLETO = ?", {"CARLA"}, "CIDADE"), vb::Variant("SANTOS"));
}

TEST_F(RecordsTest, DeletingAnimalsAndOwners) {
    frmTelaClieData1& window = Open();
    window.Data2.UserMove(ui::vbDataActionMoveNext);
    // Toolbar button 6 deletes the current animal after a Yes and a confirmation message, and the
    // caption moves on to REX.
    dialogs.ExpectMessage("Excluir o registro de TOTO?", ui::vbYes).WithTitle("Confirmação para exclusão");
    dialogs.ExpectMessage("Excluido Registro");
    window.Toolbar1.UserClickButton(6);  // excluiranimal
    EXPECT_EQ(Count("ANIMAIS", "NOMEANIMAL = ?", {"TOTO"}), 0);
    EXPECT_EQ(window.Data2.Caption(), "REX");

    // An owner who still has animals cannot be deleted, and no confirmation is asked.
    dialogs.ExpectMessage("Existe animais vinculados a esse proprietário.")
        .WithTitle("Exclusão não permitida")
        .WithStyle(ui::vbCritical);
    window.MenuExcluirProprietario.Choose();

    dialogs.ExpectMessage("Excluir o registro de REX?", ui::vbYes);
    dialogs.ExpectMessage("Excluido Registro");
    window.MenuExcluirAnimal.Choose();
    EXPECT_EQ(window.Data2.Caption(), "0:0");
    // A No leaves the owner stored. After a Yes the owner is deleted and the window shows the next
    // owner, BIA, with MIMI.
    dialogs.ExpectMessage("Excluir o registro de ANA D'ÁVILA?", ui::vbNo);
    window.MenuExcluirProprietario.Choose();
    EXPECT_EQ(Count("CLIENTES", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}), 1);
    dialogs.ExpectMessage("Excluir o registro de ANA D'ÁVILA?", ui::vbYes);
    dialogs.ExpectMessage("Excluido Registro");
    window.MenuExcluirProprietario.Choose();
    EXPECT_EQ(Count("CLIENTES", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}), 0);
    EXPECT_EQ(Count("CLIENTES"), 3);
    EXPECT_EQ(window.TxtNome.Text(), "BIA");
    EXPECT_EQ(window.Data2.Caption(), "MIMI");
}

TEST_F(RecordsTest, AnAnimalGetsAnotherOwnerTypedInAnyCase) {
    frmTelaClieData1& window = Open();
    // The question defaults to No. The input box then offers the current owner's name as the
    // default.
    dialogs.ExpectMessage("Deseja mudar o dono de REX? ", ui::vbYes)
        .WithTitle("Vincular REX a outro proprietário já cadastrado")
        .WithStyle(ui::vbYesNo + ui::vbDefaultButton2 + ui::vbQuestion);
    dialogs
        .ExpectInput(
            "Digite corretamente o nome do proprietário (já cadastrado). Caso digitar diferente do seu "
            "cadastro o vínculo não será efetuado",
            "caio")
        .WithTitle("Nome do novo proprietário")
        .WithDefault("ANA D'ÁVILA");
    // Typing "caio" links REX to CAIO by counter and by name. The window stays on ANA, whose
    // remaining animal TOTO is now shown.
    window.MenuAltProp.Choose();
    EXPECT_EQ(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "CODPROP"), vb::Variant(OwnerCounter("CAIO")));
    EXPECT_EQ(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "NOMECOMPLETO"), vb::Variant("CAIO"));
    EXPECT_EQ(window.TxtNome.Text(), "ANA D'ÁVILA");
    EXPECT_EQ(window.Data2.Caption(), "TOTO");

    dialogs.ExpectMessage("Deseja mudar o dono de TOTO? ", ui::vbYes);
    dialogs.ExpectInput(
        "Digite corretamente o nome do proprietário (já cadastrado). Caso digitar diferente do seu "
        "cadastro o vínculo não será efetuado",
        "D'ÁVILA");
    // A name that matches no stored owner, here "D'ÁVILA", is reported and TOTO keeps his owner.
    dialogs.ExpectMessage("Registro de proprietário inexistente")
        .WithTitle("Não foi possível fazer a alteração")
        .WithStyle(ui::vbCritical);
    window.MenuAltProp.Choose();
    EXPECT_EQ(Stored("ANIMAIS", "NOMEANIMAL = ?", {"TOTO"}, "NOMECOMPLETO"), vb::Variant("ANA D'ÁVILA"));
}

TEST_F(RecordsTest, ARenamedOwnerOffersHisNameToEachAnimal) {
    frmTelaClieData1& window = Open();
    window.txtClinica.SetText("Alergia.");
    window.MenuSalvar.Choose();
    window.UserFocus(window.TxtNome);
    window.TxtNome.SetText("ANA D'ÁVILA PRADO");
    // Leaving a renamed owner's name asks once for each of his animals. A Yes relinks that animal
    // to the new name and puts a note with the previous owner, followed by CRLF, ahead of its
    // clinical text. A No leaves it as it was.
    dialogs.ExpectMessage("Alterar REX de ANA D'ÁVILA para ANA D'ÁVILA PRADO", ui::vbYes)
        .WithTitle("O nome do cliente difere do proprietário já cadastrado")
        .WithStyle(ui::vbYesNo + ui::vbQuestion);
    dialogs.ExpectMessage("Alterar TOTO de ANA D'ÁVILA para ANA D'ÁVILA PRADO", ui::vbNo);
    window.UserFocus(window.TxtCidade);
    EXPECT_EQ(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "NOMECOMPLETO"), vb::Variant("ANA D'ÁVILA PRADO"));
    EXPECT_EQ(Stored("ANIMAIS", "NOMEANIMAL = ?", {"REX"}, "CLINICA"),
              vb::Variant("OBS.: Anteriormente cadastrado como propriedade de ANA D'ÁVILA\r\nAlergia."));
    EXPECT_EQ(Stored("ANIMAIS", "NOMEANIMAL = ?", {"TOTO"}, "NOMECOMPLETO"), vb::Variant("ANA D'ÁVILA"));
    // The window stays on REX. A later save stores the owner under the new name.
    EXPECT_EQ(window.TxtAnimal.Text(), "REX");
    window.MenuSalvar.Choose();
    EXPECT_EQ(Count("CLIENTES", "NOMECOMPLETO = ?", {"ANA D'ÁVILA PRADO"}), 1);
}

TEST_F(RecordsTest, AnEmptyAnimalNameBecomesADot) {
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(2);
    window.UserFocus(window.TxtAnimal);
    // An animal name of blanks becomes "." once the field is left.
    window.TxtAnimal.SetText("  ");
    window.UserFocus(window.txtIdentificacao);
    EXPECT_EQ(window.TxtAnimal.Text(), ".");
}

TEST_F(RecordsTest, RereadingSavesAndShowsRowsStoredElsewhere) {
    frmTelaClieData1& window = Open();
    window.TxtCidade.SetText("SANTOS");
    // A second connection to the same database file stands for another workstation.
    db::Database other = db::Database::Open(Database());
    other.Execute("INSERT INTO CLIENTES (NOMECOMPLETO) VALUES (?)", {"AARÃO"});
    // Rereading first stores the pending city edit, then shows AARÃO, the row added by the other
    // connection; he has no animals.
    window.MenuAtualizar.Choose();
    EXPECT_EQ(Stored("CLIENTES", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}, "CIDADE"), vb::Variant("SANTOS"));
    EXPECT_EQ(window.TxtNome.Text(), "AARÃO");
    EXPECT_EQ(window.Data2.Caption(), "0:0");
}

}  // namespace

// Stepping through the owners shows at once what another workstation stored or put in the
// folders meanwhile, even when the same owners and folders were read a moment before.
TEST_F(RecordsTest, SteppingShowsWhatWasStoredElsewhereMeanwhile) {
    db::Database other = db::Database::Open(Database());
    // MIMI's photo names a file that does not exist yet, so her picture starts empty.
    other.Execute("UPDATE ANIMAIS SET FOTO = 'mimi.bmp' WHERE NOMEANIMAL = 'MIMI'");
    frmTelaClieData1& window = Open();
    // Long enough for the folders' times to settle, so that their listings may be kept.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    window.Data1.UserMove(ui::vbDataActionMoveNext);
    ASSERT_EQ(window.TxtNome.Text(), "BIA");
    EXPECT_EQ(window.Data2.Caption(), "MIMI");
    EXPECT_TRUE(window.ImageFoto.Picture().IsEmpty());

    // While the window sits on BIA, another connection adds NINA for her and a fifth owner, and
    // the photo file is created.
    other.Execute("INSERT INTO ANIMAIS (CODPROP, NOMECOMPLETO, NOMEANIMAL) VALUES (?, 'BIA', 'NINA')",
                  {OwnerCounter("BIA")});
    other.Execute("INSERT INTO CLIENTES (NOMECOMPLETO) VALUES ('DORA')");
    Touch("C:\\BMP\\mimi.bmp");
    window.Data1.UserMove(ui::vbDataActionMovePrevious);
    window.Data1.UserMove(ui::vbDataActionMoveNext);
    // Stepping away and back shows NINA as BIA's second animal, the owner total of 5, and the
    // now-existing photo.
    EXPECT_EQ(window.Data2.Caption(), "MIMI (1:2)");
    EXPECT_EQ(window.Data1.Caption(), "C:\\QUORVAL.MDB - Proprietários >> Registro Nº: 2 / 5");
    EXPECT_EQ(window.ImageFoto.Picture().SourceName(), "C:\\bmp\\mimi.bmp");
}
