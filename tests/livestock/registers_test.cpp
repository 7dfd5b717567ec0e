/*
 * Tests three register windows over a fresh herd database: owners, farms and feed composition. It
 * covers how they search, show fields, edit and delete rows. The fixture creates GRADIX.MDB in the
 * program folder. Add writes rows straight into a table, and Column reads one field back row by
 * row, so each test can compare the window's actions with the stored data. Expectations for delete
 * confirmations are queued before each click, in the order the dialogs appear.
 */
#include "livestock/herd_database.h"
#include "livestock/herd_registers.h"

#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/fs/paths.h"
#include "platform/ui/ui_fixture.h"
#include "platform/vb/convert.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using livestock::frmTelaFaze;
using livestock::frmTelaProp;
using livestock::frmTelaRaca;

class HerdRegistersTest : public UiTest {
protected:
    HerdRegistersTest() {
        app.SetTitle("Gradix");
        common::ReiniciaModulo();
        common::Modulo().DiretorioBanco = fs::AppPath() + "\\";
        dialogs.ExpectMessage("Arquivos criados com sucesso.");
        livestock::CriarBancoRebanho();
    }
    ~HerdRegistersTest() override { common::ReiniciaModulo(); }

    static db::Database Banco() { return db::Database::Open(fs::AppPath() + "\\GRADIX.MDB"); }

    // Each call opens its own database and commits one new row, so a window opened afterwards sees
    // the row.
    static void Add(const char* table, const std::vector<std::pair<const char*, vb::Variant>>& values) {
        db::Database banco = Banco();
        db::Recordset rows = banco.OpenRecordset(table);
        rows.AddNew();
        for (const auto& [field, value] : values) rows[field] = value;
        rows.Update();
    }
    // The table's values of one field, row by row; Null as "(null)".
    static std::vector<std::string> Column(const char* table, const char* field) {
        db::Database banco = Banco();
        db::Recordset rows = banco.OpenRecordset(table);
        std::vector<std::string> values;
        for (; !rows.Eof(); rows.MoveNext()) {
            const vb::Variant value = rows.Value(field);
            values.push_back(value.IsNull() ? "(null)" : vb::CStr(value));
        }
        return values;
    }
    // Only the first click in the owner test raises this message, because the table then holds a
    // single row.
    void ExpectMinimum() {
        dialogs.ExpectMessage("Necessário ter no mínimo 1 registro").WithTitle("Gradix").WithStyle(ui::vbOKOnly);
    }
    void ExpectDeleteQuestion(ui::MsgBoxResult answer) {
        dialogs.ExpectMessage("Excluir o registro?", answer)
            .WithTitle("Exclusão de registro")
            .WithStyle(ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2);
    }

    template <typename Janela>
    Janela& Open() {
        auto& janela = app.Window<Janela>();
        janela.Show();
        return janela;
    }
};

TEST_F(HerdRegistersTest, OwnerDeleteWritesTheEditFirstAndKeepsOneRow) {
    {
        // The first window is used inside its own block and unloaded there. The reference is not
        // used again once a fresh window is opened below.
        auto& janela = Open<frmTelaProp>();
        EXPECT_EQ(janela.Caption(), "Proprietarios                            F1 - Ajuda");
        ExpectMinimum();
        janela.cmdDelete.UserClick();
        // The new database starts with one owner row whose name is Null, and it must survive the
        // delete.
        EXPECT_EQ(Column("Proprietarios", "NOMEPROPRI").size(), 1U);
        janela.Unload();
    }
    Add("Proprietarios", {{"NOMEPROPRI", std::string("D'ÁVILA")}});
    auto& janela = Open<frmTelaProp>();
    janela.Data1.Recordset().MoveLast();
    janela.txtFields[1].SetText("Uberaba");
    // Even when the deletion is declined, the pending edit to the last row is written first, as
    // the Cidade column shows.
    ExpectDeleteQuestion(ui::vbNo);
    janela.cmdDelete.UserClick();
    EXPECT_THAT(Column("Proprietarios", "Cidade"), testing::ElementsAre("(null)", "Uberaba"));
    EXPECT_EQ(janela.txtFields[0].Text(), "D'ÁVILA");

    ExpectDeleteQuestion(ui::vbYes);
    janela.cmdDelete.UserClick();
    EXPECT_THAT(Column("Proprietarios", "NOMEPROPRI"), testing::ElementsAre("(null)"));
    // Only the blank starting row remains, and the data control's caption counts it.
    EXPECT_EQ(janela.Data1.Caption(), "Registro: 1");
}

TEST_F(HerdRegistersTest, FarmOwnersListSearchExamsAndDelete) {
    Add("Proprietarios", {{"NOMEPROPRI", std::string("SILVA")}});
    Add("Fazendas",
        {{"NOMEPROPRI", std::string("SILVA")}, {"FAZENDA", std::string("BOA VISTA")}, {"TUBERCULIN", true}});
    Add("Fazendas", {{"NOMEPROPRI", std::string("SILVA")}, {"FAZENDA", std::string("SANTA FÉ")}});
    auto& janela = Open<frmTelaFaze>();
    ASSERT_EQ(janela.ComboProprietario.ListCount(), 1);
    EXPECT_EQ(janela.ComboProprietario.List(0), "SILVA");

    // The search matches the start of FAZENDA regardless of case. A text with no match, such as
    // "nada", leaves the current row in place.
    janela.TxtLocalizar.SetText("boa");
    EXPECT_EQ(janela.txtFields[0].Text(), "BOA VISTA");
    // txtFields[20] follows TUBERCULIN, which is set only on BOA VISTA.
    EXPECT_TRUE(janela.txtFields[20].Visible());
    EXPECT_FALSE(janela.txtFields[22].Visible());
    janela.TxtLocalizar.SetText("nada");
    EXPECT_EQ(janela.txtFields[0].Text(), "BOA VISTA");
    janela.TxtLocalizar.SetText("san");
    EXPECT_EQ(janela.txtFields[0].Text(), "SANTA FÉ");
    EXPECT_FALSE(janela.txtFields[20].Visible());
    // Ticking chkFields[1] shows txtFields[22] and [23].
    janela.chkFields[1].UserClick();
    EXPECT_TRUE(janela.txtFields[22].Visible());
    EXPECT_TRUE(janela.txtFields[23].Visible());

    janela.TabStrip1.UserSelectTab(3);
    EXPECT_TRUE(janela.FrameTab[3].Visible());
    EXPECT_FALSE(janela.FrameTab[1].Visible());

    janela.txtFields[1].SetText("Uberaba");
    ExpectDeleteQuestion(ui::vbYes);
    janela.cmdDelete.UserClick();
    // The current row, SANTA FÉ, is deleted and its edit is lost, leaving the blank starting row
    // and BOA VISTA.
    EXPECT_THAT(Column("Fazendas", "FAZENDA"), testing::ElementsAre("(null)", "BOA VISTA"));
}

TEST_F(HerdRegistersTest, FeedTypeInCapitalsSearchByTypeAndDeleteAtOnce) {
    Add("Racao", {{"ALIMENTO", std::string("Milho")}, {"TIPO", std::string("BASAL")}});
    Add("Racao", {{"ALIMENTO", std::string("Soja")}, {"TIPO", std::string("PROTEICO")}});
    auto& janela = Open<frmTelaRaca>();
    EXPECT_EQ(janela.Caption(), "Bromatologia                            F1 - Ajuda");
    EXPECT_TRUE(janela.OpcaoAlimento.Value());

    janela.OpcaoTipo.SetValue(true);
    // With OpcaoTipo chosen, the search matches TIPO, so "p" finds Soja through PROTEICO.
    janela.TxtLocaliza.SetText("p");
    EXPECT_EQ(janela.txtFields[0].Text(), "Soja");
    janela.OpcaoAlimento.SetValue(true);
    janela.TxtLocaliza.SetText("mil");
    EXPECT_EQ(janela.txtFields[0].Text(), "Milho");

    janela.ComboTipo.SetListIndex(1);
    // The item is applied when the combo loses focus.
    janela.ComboTipo.LostFocus();
    EXPECT_EQ(janela.ComboTipo.Text(), "BASAL");
    janela.ComboTipo.SetText("FORRAGEIRAS");
    // The type is cut to ten characters: "FORRAGEIRAS" becomes "FORRAGEIRA".
    EXPECT_EQ(janela.ComboTipo.Text(), "FORRAGEIRA");
    janela.UserFocus(janela.ComboTipo);
    janela.ComboTipo.SetText("");
    // Typed keys are put into capitals and stop at ten characters, so "volumosos12" becomes
    // "VOLUMOSOS1".
    janela.TypeText("volumosos12");
    EXPECT_EQ(janela.ComboTipo.Text(), "VOLUMOSOS1");
    janela.cmdUpdate.UserClick();
    // The update overwrites the current row, Milho, which replaces its BASAL type.
    EXPECT_THAT(Column("Racao", "TIPO"), testing::ElementsAre("(null)", "VOLUMOSOS1", "PROTEICO"));

    // Unlike the other registers, feed rows are deleted without a confirmation and without a
    // minimum, so three clicks also remove the blank starting row.
    for (int row = 0; row < 3; ++row) janela.cmdDelete.UserClick();
    EXPECT_TRUE(Column("Racao", "TIPO").empty());
}

}  // namespace
