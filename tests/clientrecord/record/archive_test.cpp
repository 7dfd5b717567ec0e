/*
 * Tests moving records between the current tables (CLIENTES, ANIMAIS) and the archive tables
 * (CLIENTESVELHO, ANIMAISVELHO) through MenuEnviar. A send copies the shown animal with CODPROP
 * set to its owner's counter on the target side. The owner is copied only when absent there. The
 * user then chooses whether to delete the source animal. A window opened with
 * `kLegendaArquivoVelho` reads the archive and sends back to the current tables.
 */
#include "platform/db/engine_errors.h"
#include "record_fixture.h"

namespace {

using clientrecord::frmTelaClieData1;
using ArchiveTest = RecordTest;

// Owner of the fixture's REX and TOTO; the apostrophe and accent check that names are matched as
// data.
constexpr const char* kOwner = "ANA D'ÁVILA";

TEST_F(ArchiveTest, AnimalsGoToTheArchiveUnderOneCopyOfTheirOwner) {
    frmTelaClieData1& window = Open();
    EXPECT_EQ(window.MenuEnviar.Caption(), "&Enviar ficha  para o arquivo velho");
    EXPECT_TRUE(window.MenuEnviar.Enabled());
    window.TxtCidade.SetText("CAMPINAS");
    // Saving first makes the changed city the stored value the archive copy takes.
    window.MenuSalvar.Choose();

    // No changes nothing.
    dialogs.ExpectMessage("Deseja enviar REX para o Arquivo Velho?", ui::vbNo)
        .WithTitle("Enviar Dados")
        .WithStyle(ui::vbYesNo + ui::vbQuestion);
    window.MenuEnviar.Choose();
    // No to the question copies nothing.
    EXPECT_EQ(Count("CLIENTESVELHO", "NOMECOMPLETO = ?", {kOwner}), 0);

    dialogs.ExpectMessage("Deseja enviar REX para o Arquivo Velho?", ui::vbYes);
    dialogs.ExpectMessage("Excluir o registro de REX?", ui::vbYes).WithTitle("Confirmação para exclusão");
    dialogs.ExpectMessage("Excluido Registro");
    // Yes leads to four boxes in this order: question, delete confirmation, deleted notice, sent
    // notice.
    dialogs.ExpectMessage("Enviado o registro").WithStyle(ui::vbOKOnly);
    window.MenuEnviar.Choose();
    // The archived owner's own counter is what the archived animal's CODPROP points at.
    const std::int32_t archived = vb::CLng(Stored("CLIENTESVELHO", "NOMECOMPLETO = ?", {kOwner}, "CONTADOR"));
    EXPECT_EQ(vb::CStr(Stored("CLIENTESVELHO", "CONTADOR = ?", {archived}, "CIDADE")), "CAMPINAS");
    EXPECT_EQ(vb::CLng(Stored("ANIMAISVELHO", "NOMEANIMAL = ?", {"REX"}, "CODPROP")), archived);
    EXPECT_EQ(vb::CStr(Stored("ANIMAISVELHO", "NOMEANIMAL = ?", {"REX"}, "NOMECOMPLETO")), kOwner);
    EXPECT_EQ(Count("ANIMAIS", "NOMEANIMAL = ?", {"REX"}), 0);
    // After the deletion the window shows the owner's next animal.
    EXPECT_EQ(window.TxtAnimal.Text(), "TOTO");

    // The owner already archived is not copied again nor updated; No to the deletion keeps
    // the animal in both places.
    window.TxtCidade.SetText("SUMARÉ");
    window.MenuSalvar.Choose();
    dialogs.ExpectMessage("Deseja enviar TOTO para o Arquivo Velho?", ui::vbYes);
    dialogs.ExpectMessage("Excluir o registro de TOTO?", ui::vbNo);
    dialogs.ExpectMessage("Enviado o registro");
    window.MenuEnviar.Choose();
    EXPECT_EQ(Count("CLIENTESVELHO", "NOMECOMPLETO = ?", {kOwner}), 1);
    // Still one archived copy, and its city stays CAMPINAS although SUMARÉ was saved.
    EXPECT_EQ(vb::CStr(Stored("CLIENTESVELHO", "CONTADOR = ?", {archived}, "CIDADE")), "CAMPINAS");
    EXPECT_EQ(vb::CLng(Stored("ANIMAISVELHO", "NOMEANIMAL = ?", {"TOTO"}, "CODPROP")), archived);
    EXPECT_EQ(Count("ANIMAIS", "NOMEANIMAL = ?", {"TOTO"}), 1);
    EXPECT_EQ(Count("CLIENTES", "NOMECOMPLETO = ?", {kOwner}), 1);
}

TEST_F(ArchiveTest, AnOwnerWithoutAnimalsIsNotLeftHalfCopied) {
    frmTelaClieData1& window = Open();
    // Last then previous lands on the fixture's owner without animals.
    window.Data1.UserMove(ui::vbDataActionMoveLast);
    window.Data1.UserMove(ui::vbDataActionMovePrevious);
    ASSERT_EQ(window.TxtNome.Text(), "CAIO");
    // With no animal the name in the question is empty, leaving a double space.
    dialogs.ExpectMessage("Deseja enviar  para o Arquivo Velho?", ui::vbYes);
    dialogs.ExpectMessage("Aviso: " + db::ErrorDescription(3021))
        .WithTitle("Rotina EviarRegistroPara")
        .WithStyle(ui::vbCritical);
    // The failure is the last word: nothing claims the record was sent.
    window.MenuEnviar.Choose();
    // The send fails with database error 3021 in a critical box, and no copy of the owner is left
    // in the archive.
    EXPECT_EQ(Count("CLIENTESVELHO", "NOMECOMPLETO = ?", {"CAIO"}), 0);
}

TEST_F(ArchiveTest, BackFromTheArchiveKeepsTheArchiveIdentification) {
    {
        db::Database database = db::Database::Open(Database());
        database.Execute("INSERT INTO CLIENTESVELHO (NOMECOMPLETO) VALUES (?)", {"ZÉ SANT'ANA"});
        database.Execute(
            "INSERT INTO ANIMAISVELHO (CODPROP, NOMECOMPLETO, NOMEANIMAL, IDENTIFICACAO) VALUES (?, ?, 'FIDO', "
            "'9.20.V')",
            {vb::CLng(Stored("CLIENTESVELHO", "NOMECOMPLETO = ?", {"ZÉ SANT'ANA"}, "CONTADOR")), "ZÉ SANT'ANA"});
    }
    // Opening with the archive caption makes the window read the archive tables.
    frmTelaClieData1& window = Open(clientrecord::kLegendaArquivoVelho);
    window.Data1.UserMove(ui::vbDataActionMoveNext);
    ASSERT_EQ(window.TxtAnimal.Text(), "FIDO");
    dialogs.ExpectMessage("Deseja enviar o registro FIDO para o Arquivo atual de clientes?", ui::vbYes);
    dialogs.ExpectMessage("Excluir o registro de FIDO?", ui::vbYes);
    dialogs.ExpectMessage("Excluido Registro");
    dialogs.ExpectMessage("Enviado o registro");
    window.MenuEnviar.Choose();
    const std::int32_t owner = OwnerCounter("ZÉ SANT'ANA");
    EXPECT_EQ(vb::CLng(Stored("ANIMAIS", "NOMEANIMAL = ?", {"FIDO"}, "CODPROP")), owner);
    // The identification comes back unchanged, and CODPROP points at the current owner's counter.
    EXPECT_EQ(vb::CStr(Stored("ANIMAIS", "NOMEANIMAL = ?", {"FIDO"}, "IDENTIFICACAO")), "9.20.V");
    EXPECT_EQ(Count("ANIMAISVELHO", "NOMEANIMAL = ?", {"FIDO"}), 0);
    // The archived owner stays after the animal leaves.
    EXPECT_EQ(Count("CLIENTESVELHO", "NOMECOMPLETO = ?", {"ZÉ SANT'ANA"}), 1);
}

// The main window builds the window with the archive caption: it loads over the archive and
// shows what a window switched at its first paint shows, without reading the current owners.
TEST_F(ArchiveTest, AWindowBuiltForTheArchiveReadsOnlyTheArchive) {
    {
        db::Database database = db::Database::Open(Database());
        database.Execute("INSERT INTO CLIENTESVELHO (NOMECOMPLETO) VALUES (?)", {"ZÉ SANT'ANA"});
        database.Execute(
            "INSERT INTO ANIMAISVELHO (CODPROP, NOMECOMPLETO, NOMEANIMAL) VALUES (?, ?, 'FIDO')",
            {vb::CLng(Stored("CLIENTESVELHO", "NOMECOMPLETO = ?", {"ZÉ SANT'ANA"}, "CONTADOR")), "ZÉ SANT'ANA"});
        // Any read of the current owners or animals would end in a box.
        database.Execute("DROP TABLE ANIMAIS");
        database.Execute("DROP TABLE CLIENTES");
    }
    // The hourglass set before showing must be back to the default once loading ends.
    ui::Screen().SetMousePointer(ui::vbHourglass);
    auto& window = app.Window<frmTelaClieData1>(clientrecord::kLegendaArquivoVelho);
    window.SetCaption(clientrecord::kLegendaArquivoVelho);
    window.Show();
    EXPECT_TRUE(window.EmArquivoVelho());
    EXPECT_EQ(window.Caption(), "Arquivo velho");
    EXPECT_EQ(window.MenuEnviar.Caption(), "&Enviar ficha  para o arquivo atual");
    // The data control caption names the database path, the owners' label and position 1 of the 2
    // archived owners.
    EXPECT_EQ(window.Data1.Caption(), "C:\\QUORVAL.MDB - Proprietários >> Registro Nº: 1 / 2");
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
    window.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(window.TxtNome.Text(), "ZÉ SANT'ANA");
    EXPECT_EQ(window.TxtAnimal.Text(), "FIDO");
}

}  // namespace
