/*
 * Tests the shared database services against a main database created fresh at the fixture's C:
 * root. ExcluirRegistro deletes a data control's current row after a scripted question,
 * ContaRegistros counts a table or a parameterised selection, TrocaRecordset swaps a control's
 * source, and PreecheRaca fills a combo with breeds. Each window binds a text box to the VACINA
 * field, so reading the box shows which row is current after a move or a delete. Every box a call
 * will show is queued with dialogs before that call, and CommonTest fails the test if any queued
 * box was not shown.
 */
#include <gtest/gtest.h>

#include "common/database_services.h"
#include "common/module_state.h"
#include "common_fixture.h"
#include "platform/db/database.h"
#include "platform/db/engine_errors.h"
#include "platform/ui/data_control.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/textbox.h"
#include "platform/vb/convert.h"
#include "platform/vb/errors.h"
#include "schema/create.h"

#include <string>
#include <vector>

namespace {

// Module routines build the database path from DiretorioBanco, which the fixture sets to this
// file's folder, so they open this same file; the last PreecheRaca test points the folder
// elsewhere and the error names OUTRA\QUORVAL.MDB instead.
const std::string kBanco = "C:\\QUORVAL.MDB";

// A data window reduced to what the services touch: a data control with one bound box.
class JanelaVacinas : public ui::Form {
public:
    // The parameters fill the "?" marks of a selection source. The box shows a row only after the
    // window is shown, so tests call Show before reading Text.
    explicit JanelaVacinas(std::string origem, db::Params parametros = {}) : Form("JanelaVacinas") {
        Data1.SetDatabaseName(kBanco);
        Data1.SetRecordSource(std::move(origem), std::move(parametros));
        txtVacina.SetDataSource(&Data1);
        txtVacina.SetDataField("VACINA");
    }

    ui::DataControl Data1{*this, "Data1"};
    ui::TextBox txtVacina{*this, "txtVacina"};
    // Left unbound; only the PreecheRaca tests fill it.
    ui::ComboBox cboRaca{*this, "cboRaca"};
};

class DatabaseServicesTest : public CommonTest {
protected:
    // CommonTest's constructor has already reset the module by now, so the folder set here
    // survives until the schema is created.
    DatabaseServicesTest() {
        common::Modulo().DiretorioBanco = "C:\\";
        schema::CreateMainDatabase(kBanco);
    }

    // VACINAS holds the seed row "XXXX" and these, in index order after it.
    static void Vacinas(const std::vector<std::string>& nomes) {
        // Each helper opens its own connection, which closes when the function returns, before the
        // services open theirs.
        db::Database base = db::Database::Open(kBanco);
        for (const std::string& nome : nomes) base.Execute("INSERT INTO VACINAS (VACINA) VALUES (?)", {nome});
    }

    // Reads the table back through a separate connection, so the test sees what was stored rather
    // than the control's view. The lists come back in name order: "XXXX" sorts after A1 to A4 and
    // before "ZZ".
    static std::vector<std::string> VacinasGuardadas() {
        db::Database base = db::Database::Open(kBanco);
        db::Recordset linhas = base.OpenRecordset("VACINAS");
        std::vector<std::string> nomes;
        for (; !linhas.Eof(); linhas.MoveNext()) nomes.push_back(vb::CStr(linhas.Value("VACINA")));
        return nomes;
    }

    // The name is put into the question text exactly as passed, blanks included, so it must match
    // the third argument given to ExcluirRegistro.
    void Pergunta(const std::string& nome, ui::MsgBoxResult resposta) {
        dialogs.ExpectMessage("Excluir o registro de " + nome + "?", resposta)
            .WithTitle("Confirmação para exclusão")
            .WithStyle(ui::vbYesNo);
    }
};

// The table holds only the seed row. Even after a Yes, the count of 1 triggers the minimum-rows
// box and nothing is deleted; the blanks around the name do not matter, because only the row count
// is checked.
TEST_F(DatabaseServicesTest, TheOnlyRowOfATableIsNeverDeleted) {
    JanelaVacinas janela("VACINAS");
    janela.Show();
    Pergunta(" XXXX ", ui::vbYes);
    dialogs.ExpectMessage("Necessário ter no mínimo 1 registro").WithTitle("Quorval").WithStyle(ui::vbOKOnly);
    EXPECT_FALSE(common::ExcluirRegistro(janela.Data1, " XXXX ", "VACINAS"));
    EXPECT_EQ(VacinasGuardadas(), std::vector<std::string>{"XXXX"});
}

// With no row before the deleted one, the control moves on to the next, ZZ.
TEST_F(DatabaseServicesTest, TheFirstOfTwoGoesAndTheControlShowsTheOther) {
    Vacinas({"ZZ"});
    JanelaVacinas janela("VACINAS");
    janela.Show();
    ASSERT_EQ(janela.txtVacina.Text(), "XXXX");
    Pergunta("XXXX", ui::vbYes);
    dialogs.ExpectMessage("Excluido Registro").WithTitle("Quorval").WithStyle(ui::vbOKOnly);
    EXPECT_TRUE(common::ExcluirRegistro(janela.Data1, "XXXX", "VACINAS"));
    EXPECT_EQ(VacinasGuardadas(), std::vector<std::string>{"ZZ"});
    EXPECT_EQ(janela.txtVacina.Text(), "ZZ");
}

// The control starts at A1, so two MoveNext calls reach A3; after A3 is deleted, the row before
// it, A2, becomes current. Only the message text of the second box is checked here.
TEST_F(DatabaseServicesTest, ARowFurtherOnGoesAndTheOneBeforeItBecomesCurrent) {
    Vacinas({"A1", "A2", "A3", "A4"});
    JanelaVacinas janela("VACINAS");
    janela.Show();
    janela.Data1.Recordset().MoveNext();
    janela.Data1.Recordset().MoveNext();
    ASSERT_EQ(janela.txtVacina.Text(), "A3");
    Pergunta("A3", ui::vbYes);
    dialogs.ExpectMessage("Excluido Registro");
    EXPECT_TRUE(common::ExcluirRegistro(janela.Data1, "A3", "VACINAS"));
    EXPECT_EQ(VacinasGuardadas(), (std::vector<std::string>{"A1", "A2", "A4", "XXXX"}));
    EXPECT_EQ(janela.txtVacina.Text(), "A2");
}

// Answering No returns false at once; no second box is queued.
TEST_F(DatabaseServicesTest, AnsweringNoChangesNothing) {
    Vacinas({"V10"});
    JanelaVacinas janela("VACINAS");
    janela.Show();
    Pergunta("V10", ui::vbNo);
    EXPECT_FALSE(common::ExcluirRegistro(janela.Data1, "V10", "VACINAS"));
    EXPECT_EQ(VacinasGuardadas(), (std::vector<std::string>{"V10", "XXXX"}));
}

// MoveLast followed by MoveNext leaves the recordset past its end. The question is still asked,
// and after Yes the engine's no-current-record error appears in a critical box titled with the
// routine name.
TEST_F(DatabaseServicesTest, WithoutACurrentRowTheErrorBoxIsShown) {
    Vacinas({"V10"});
    JanelaVacinas janela("VACINAS");
    janela.Show();
    janela.Data1.Recordset().MoveLast();
    janela.Data1.Recordset().MoveNext();
    ASSERT_TRUE(janela.Data1.Recordset().Eof());
    Pergunta("", ui::vbYes);
    dialogs.ExpectMessage("Aviso: " + db::ErrorDescription(db::err::NoCurrentRecord))
        .WithTitle("Rotina ExcluirRegistro")
        .WithStyle(ui::vbCritical);
    EXPECT_FALSE(common::ExcluirRegistro(janela.Data1, "", "VACINAS"));
    EXPECT_EQ(VacinasGuardadas(), (std::vector<std::string>{"V10", "XXXX"}));
}

// A window that shows one name's rows counts them with the same parameter: the only row of
// D'Ávila's selection stays, whatever else the table holds.
TEST_F(DatabaseServicesTest, TheCountOfASelectionTakesItsParameters) {
    // The row count comes from the selection with its parameter, 1 row, not from the 2-row table,
    // so the deletion is refused. The apostrophe in the value reaches the engine only as a
    // parameter.
    Vacinas({"D'ÁVILA"});
    const std::string selecao = "SELECT * FROM VACINAS WHERE VACINA = ?";
    JanelaVacinas janela(selecao, {"D'ÁVILA"});
    janela.Show();
    ASSERT_EQ(janela.txtVacina.Text(), "D'ÁVILA");
    Pergunta("D'ÁVILA", ui::vbYes);
    dialogs.ExpectMessage("Necessário ter no mínimo 1 registro");
    EXPECT_FALSE(common::ExcluirRegistro(janela.Data1, "D'ÁVILA", selecao, {"D'ÁVILA"}));
    EXPECT_EQ(VacinasGuardadas(), (std::vector<std::string>{"D'ÁVILA", "XXXX"}));
}

// 3 is the seed row plus the two inserted rows. LIKE uses "*" as its wildcard, so "V*" matches V10
// and V8. An empty selection throws NoCurrentRecord rather than returning 0, and a database file
// that does not exist throws as well.
TEST_F(DatabaseServicesTest, ContaRegistrosCountsTablesAndSelections) {
    Vacinas({"V10", "V8"});
    EXPECT_EQ(common::ContaRegistros(kBanco, "VACINAS"), 3);
    EXPECT_EQ(common::ContaRegistros(kBanco, "SELECT * FROM VACINAS WHERE VACINA LIKE ?", {"V*"}), 2);
    try {
        common::ContaRegistros(kBanco, "SELECT * FROM VACINAS WHERE VACINA = ?", {"NENHUMA"});
        FAIL() << "an empty selection has no last row";
    } catch (const vb::RuntimeError& erro) {
        EXPECT_EQ(erro.Number(), db::err::NoCurrentRecord);
    }
    EXPECT_THROW(common::ContaRegistros("C:\\NADA.MDB", "VACINAS"), vb::RuntimeError);
}

// ANTIRRÁBICA sorts before the other names and the seed row, so it is current first. The new
// source starts at its first row, D'ÁVILA, and the next row is V10.
TEST_F(DatabaseServicesTest, TrocaRecordsetShowsTheNewSourceFromItsFirstRow) {
    Vacinas({"ANTIRRÁBICA", "D'ÁVILA", "V10"});
    JanelaVacinas janela("VACINAS");
    janela.Show();
    ASSERT_EQ(janela.txtVacina.Text(), "ANTIRRÁBICA");

    common::TrocaRecordset(janela.Data1, "SELECT * FROM VACINAS WHERE VACINA >= ? ORDER BY VACINA", {"D'ÁVILA"});
    EXPECT_EQ(janela.txtVacina.Text(), "D'ÁVILA");
    janela.Data1.Recordset().MoveNext();
    EXPECT_EQ(janela.txtVacina.Text(), "V10");

    // A source the engine refuses leaves the control where it was, without a word.
    common::TrocaRecordset(janela.Data1, "SELECT * FROM NAOEXISTE");
    // No box is queued for the refused source, and the position stays 1, the same V10 row the
    // earlier MoveNext reached.
    EXPECT_EQ(janela.txtVacina.Text(), "V10");
    EXPECT_EQ(janela.Data1.Recordset().AbsolutePosition(), 1);
}

TEST_F(DatabaseServicesTest, PreecheRacaListsTheBreedsOfTheMatchingSpecies) {
    {
        // The EQUINA row is inserted and then deleted, so that species has no breeds. The block
        // closes the connection before PreecheRaca opens its own.
        db::Database base = db::Database::Open(kBanco);
        const std::vector<std::pair<std::string, std::string>> racas = {
            {"CANINA", "BOXER"},  {"CANINA", "POODLE"}, {"CAPRIN", "SAANEN"}, {"FELINA", "PERSA"},
            {"FELINA", "SIAMÊS"}, {"SILVES", "ARARA"},  {"SUINA", "DUROC"},   {"EQUINA", "MANGALARGA"}};
        for (const auto& [especie, raca] : racas)
            base.Execute("INSERT INTO RACAS (ESPECIE, RACA) VALUES (?, ?)", {especie, raca});
        base.Execute("DELETE FROM RACAS WHERE ESPECIE = ?", {"EQUINA"});
    }
    struct Caso {
        std::string especie;
        std::string padrao;
        std::vector<std::string> racas;
    };
    const std::vector<std::string> caes = {"BOXER", "POODLE"};
    // PreecheRaca rewrites its argument into the pattern it searched with: blanks are trimmed and
    // "*" is appended. An empty, unknown or breedless species, or "D'A", falls back to "CANINA*".
    // A one-letter prefix such as "C" gathers CANINA and CAPRIN breeds in order.
    const std::vector<Caso> casos = {
        {"", "CANINA*", caes},
        {"BOVINA", "CANINA*", caes},
        {"EQUINA", "CANINA*", caes},
        {"  FELINA ", "FELINA*", {"PERSA", "SIAMÊS"}},
        {"FEL", "FEL*", {"PERSA", "SIAMÊS"}},
        // The find ignores letter case, the walk does not: it stops at once.
        {"felina", "felina*", {}},
        {"C", "C*", {"BOXER", "POODLE", "SAANEN"}},
        {"S", "S*", {"ARARA", "DUROC"}},
        // An apostrophe is part of the value, not of the criterion.
        {"D'A", "CANINA*", caes},
    };
    JanelaVacinas janela("VACINAS");
    for (const Caso& caso : casos) {
        // "ANTES" is added before each call and never appears in a result, which shows the combo
        // is cleared before it is filled.
        janela.cboRaca.AddItem("ANTES");
        std::string especie = caso.especie;
        common::PreecheRaca(especie, janela.cboRaca);
        EXPECT_EQ(especie, caso.padrao) << caso.especie;
        std::vector<std::string> listadas;
        for (int indice = 0; indice < janela.cboRaca.ListCount(); ++indice)
            listadas.push_back(janela.cboRaca.List(indice));
        EXPECT_EQ(listadas, caso.racas) << caso.especie;
    }
}

// The database is missing from the new folder, so the critical box shows FileNotFound with the
// host path. The combo keeps "ANTES", which shows the failure comes before any clearing.
TEST_F(DatabaseServicesTest, PreecheRacaWithoutTheDatabaseShowsTheErrorBox) {
    common::Modulo().DiretorioBanco = "C:\\OUTRA\\";
    JanelaVacinas janela("VACINAS");
    janela.cboRaca.AddItem("ANTES");
    std::string especie = "FELINA";
    const std::string texto =
        db::DescribeError(db::err::FileNotFound, (root.Drive('C') / "OUTRA" / "QUORVAL.MDB").string());
    dialogs.ExpectMessage("Aviso: " + texto).WithTitle("Rotina PreecheRaca").WithStyle(ui::vbCritical);
    common::PreecheRaca(especie, janela.cboRaca);
    EXPECT_EQ(janela.cboRaca.ListCount(), 1);
}

}  // namespace
