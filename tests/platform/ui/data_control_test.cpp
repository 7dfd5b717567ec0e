/*
 * Tests the data control over the CLIENTES table of the DataTest database, through OwnersForm. The
 * form binds two text boxes, a check box and a label to Data1 and logs its Validate, Reposition
 * and Error events and TxtNome's Change. Three flags let a test cancel a move, drop the edits or
 * quiet the error box. A move is expected to raise Validate with its action number, then refill
 * the controls, which fires Change, then Reposition. Edits are written by the move, and a refused
 * write keeps the row. DataControlTest loads the form and clears its log first.
 */
#include <gtest/gtest.h>

#include "data_fixture.h"
#include "platform/ui/buttons.h"
#include "platform/ui/data_control.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "platform/vb/errors.h"

namespace {

using Events = std::vector<std::string>;

// An owners' window: a data control over CLIENTES with a box, a check box and a label bound
// to its row, logging the data control's events.
class OwnersForm : public ui::Form {
public:
    // Source and bindings are set before Load; the recordset opens when the form loads, which is
    // why the first row's events appear at Load.
    explicit OwnersForm(const std::string& databasePath) : Form("frmOwners") {
        Data1.SetDatabaseName(databasePath);
        Data1.SetRecordSource("CLIENTES");
        Bind(TxtNome, "NOMECOMPLETO");
        Bind(TxtCidade, "CIDADE");
        Bind(ChkDevedor, "DIVIDA");
        Bind(LblNome, "NOMECOMPLETO");
        // Both arguments are references. Setting action to cancel stops the move, and clearing
        // save drops the pending edits. The log shows save only when edits are pending.
        Data1.Validate = [this](int& action, bool& save) {
            log.Add("Validate:" + std::to_string(action) + (save ? ":save" : ""));
            if (cancelNext) action = ui::vbDataActionCancel;
            if (dropEdits) save = false;
        };
        Data1.Reposition = [this] { log.Add("Reposition:" + TxtNome.Text()); };
        // Setting response to continue suppresses the message box, but the write is still refused.
        Data1.Error = [this](int dataErr, int& response) {
            log.Add("Error:" + std::to_string(dataErr));
            if (quietErrors) response = ui::vbDataErrContinue;
        };
        TxtNome.Change = [this] { log.Add("TxtNome_Change:" + TxtNome.Text()); };
    }

    EventLog log;
    bool cancelNext = false;
    bool dropEdits = false;
    bool quietErrors = false;
    ui::DataControl Data1{*this, "Data1"};
    ui::TextBox TxtNome{*this, "TxtNome"};
    ui::TextBox TxtCidade{*this, "TxtCidade"};
    ui::CheckBox ChkDevedor{*this, "ChkDevedor"};
    ui::Label LblNome{*this, "LblNome"};

private:
    // Each bound control names Data1 as its source and one field of the current row.
    void Bind(ui::BoundControl& control, const char* field) {
        control.SetDataSource(&Data1);
        control.SetDataField(field);
    }
};

class DataControlTest : public DataTest {
protected:
    DataControlTest() {
        // Loading opens the recordset on the first row, ANA. Clearing the log means each test sees
        // only its own events.
        form.Load();
        form.log.Take();
    }

    OwnersForm form{DatabasePath()};
};

int ErrorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const vb::RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

TEST_F(DataTest, TheRecordSourceOpensAfterTheLoadAndShowsTheFirstRow) {
    OwnersForm form(DatabasePath());
    form.Load();
    // Filling the controls fires Change before Reposition, and loading raises no Validate. The
    // rows are ANA, BIA and CAIO, each with the city CIDADE followed by its name.
    EXPECT_EQ(form.log.Take(), (Events{"TxtNome_Change:ANA", "Reposition:ANA"}));
    EXPECT_EQ(form.TxtCidade.Text(), "CIDADE ANA");
    EXPECT_EQ(form.LblNome.Caption(), "ANA");
    // Values the control receives from the row do not count as edits.
    EXPECT_FALSE(form.TxtNome.DataChanged());
}

TEST_F(DataTest, AMissingTableRaisesErrorAndTheControlsBox) {
    OwnersForm form(DatabasePath());
    form.Data1.SetRecordSource("NADA");
    // The box shows the engine's text for the unknown table in the exclamation style, and the form
    // still loads.
    dialogs.ExpectMessage(EngineText(db::err::UnknownTable, "NADA")).WithStyle(ui::vbExclamation);
    form.Load();
    EXPECT_EQ(form.log.Take(), (Events{"Error:" + std::to_string(db::err::UnknownTable)}));
    EXPECT_TRUE(form.IsLoaded());
}

TEST_F(DataControlTest, MovesRaiseValidateWithTheirActionThenFillTheControlsThenReposition) {
    struct Case {
        std::function<void()> move;
        Events expected;
    };
    // Kept so that a later case can return to the first row by bookmark.
    const db::Bookmark first = form.Data1.Recordset().GetBookmark();
    // Each case pairs a move with the action number Validate must report. From code, MoveNext
    // reports 3 just like the arrow, FindFirst 8, a bookmark 9, and AddNew 5, whose empty row
    // clears the name.
    const std::vector<Case> cases = {
        {[&] { form.Data1.UserMove(ui::vbDataActionMoveNext); },
         {"Validate:3", "TxtNome_Change:BIA", "Reposition:BIA"}},
        {[&] { form.Data1.UserMove(ui::vbDataActionMoveLast); },
         {"Validate:4", "TxtNome_Change:CAIO", "Reposition:CAIO"}},
        {[&] { form.Data1.UserMove(ui::vbDataActionMovePrevious); },
         {"Validate:2", "TxtNome_Change:BIA", "Reposition:BIA"}},
        {[&] { form.Data1.UserMove(ui::vbDataActionMoveFirst); },
         {"Validate:1", "TxtNome_Change:ANA", "Reposition:ANA"}},
        {[&] { form.Data1.Recordset().MoveNext(); }, {"Validate:3", "TxtNome_Change:BIA", "Reposition:BIA"}},
        {[&] { form.Data1.Recordset().FindFirst("NOMECOMPLETO = ?", {"CAIO"}); },
         {"Validate:8", "TxtNome_Change:CAIO", "Reposition:CAIO"}},
        {[&] { form.Data1.Recordset().SetBookmark(first); }, {"Validate:9", "TxtNome_Change:ANA", "Reposition:ANA"}},
        {[&] { form.Data1.Recordset().AddNew(); }, {"Validate:5", "TxtNome_Change:", "Reposition:"}},
    };
    // The cases run in order on one recordset, so each starts where the last ended; after
    // MoveFirst, MoveNext lands on BIA again.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].move();
        EXPECT_EQ(form.log.Take(), cases[i].expected) << "case " << i;
    }
}

TEST_F(DataControlTest, TheArrowsStopAtTheEndsAndAFindWithoutMatchStays) {
    // On the first row MovePrevious still raises Validate and Reposition, but no Change, because
    // the text stays ANA.
    form.Data1.UserMove(ui::vbDataActionMovePrevious);
    EXPECT_EQ(form.log.Take(), (Events{"Validate:2", "Reposition:ANA"}));
    form.Data1.UserMove(ui::vbDataActionMoveLast);
    form.log.Take();
    form.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(form.log.Take(), (Events{"Validate:3", "Reposition:CAIO"}));

    // A find with no match raises only Validate, sets NoMatch and leaves the row and the controls
    // as they were.
    form.Data1.Recordset().FindFirst("NOMECOMPLETO = ?", {"ZECA"});
    EXPECT_EQ(form.log.Take(), (Events{"Validate:8"}));
    EXPECT_TRUE(form.Data1.Recordset().NoMatch());
    EXPECT_EQ(form.TxtNome.Text(), "CAIO");
}

TEST_F(DataControlTest, EditsAreWrittenOnAMoveAndDroppedOnRefresh) {
    // Both edits mark their controls as changed, and the move writes them to ANA before showing
    // BIA.
    form.TxtCidade.SetText("SANTOS");
    form.ChkDevedor.SetValue(ui::vbChecked);
    EXPECT_TRUE(form.TxtCidade.DataChanged());
    form.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(form.log.Take(), (Events{"Validate:3:save", "TxtNome_Change:BIA", "Reposition:BIA"}));
    EXPECT_EQ(Stored("ANA", "CIDADE"), vb::Variant("SANTOS"));
    EXPECT_EQ(Stored("ANA", "DIVIDA"), vb::Variant(true));
    // BIA's stored value is unchecked, so the check box now shows that instead of the edit.
    EXPECT_EQ(form.ChkDevedor.Value(), ui::vbUnchecked);

    form.TxtCidade.SetText("RECIFE");
    // Refresh goes back to the first row without Validate, so the RECIFE edit made on BIA is lost
    // and ANA's saved city shows.
    form.Data1.Refresh();
    EXPECT_EQ(form.log.Take(), (Events{"TxtNome_Change:ANA", "Reposition:ANA"}));
    EXPECT_EQ(Stored("BIA", "CIDADE"), vb::Variant("CIDADE BIA"));
    EXPECT_EQ(form.TxtCidade.Text(), "SANTOS");
    EXPECT_FALSE(form.TxtCidade.DataChanged());
}

TEST_F(DataControlTest, ValidateMayCancelTheMoveOrDropTheEdits) {
    form.TxtCidade.SetText("SANTOS");
    // Cancelling keeps the row and leaves the edit pending, so the next move still carries it.
    form.cancelNext = true;
    form.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(form.log.Take(), (Events{"Validate:3:save"}));
    EXPECT_EQ(form.TxtNome.Text(), "ANA");
    EXPECT_TRUE(form.TxtCidade.DataChanged());

    form.cancelNext = false;
    // With save cleared the move goes ahead, but ANA keeps its stored city.
    form.dropEdits = true;
    form.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(Stored("ANA", "CIDADE"), vb::Variant("CIDADE ANA"));
    EXPECT_EQ(form.TxtNome.Text(), "BIA");
}

TEST_F(DataControlTest, ARefusedWriteRaisesErrorAndKeepsTheRowWithItsEdits) {
    struct Case {
        std::string name;
        int error;
        std::string box;
    };
    // Each name breaks a rule of the table: a name already used, one too long for the field, and
    // an empty one. The expected box is the engine's text for that error.
    const std::vector<Case> cases = {
        {"BIA", db::err::DuplicateKey, EngineText(db::err::DuplicateKey)},
        {"NOME LONGO DEMAIS", db::err::FieldTooSmall, EngineText(db::err::FieldTooSmall)},
        {"", db::err::ZeroLength, EngineText(db::err::ZeroLength, "CLIENTES.NOMECOMPLETO")},
    };
    for (const Case& refused : cases) {
        form.TxtNome.SetText(refused.name);
        form.log.Take();
        dialogs.ExpectMessage(refused.box);
        form.Data1.UserMove(ui::vbDataActionMoveNext);
        const Events events = form.log.Take();
        // The two events are Validate and Error; no Change or Reposition follows, because the move
        // is abandoned.
        ASSERT_EQ(events.size(), 2U) << refused.name;
        EXPECT_EQ(events[1], "Error:" + std::to_string(refused.error)) << refused.name;
        EXPECT_EQ(form.TxtNome.Text(), refused.name);
        EXPECT_TRUE(form.TxtNome.DataChanged());
        // The row stays at position 0, ANA, with the refused edit still in the box.
        EXPECT_EQ(form.Data1.Recordset().AbsolutePosition(), 0);
    }
    // None of the refused names reached ANA's stored row.
    EXPECT_EQ(Stored("ANA", "NOMECOMPLETO"), vb::Variant("ANA"));
}

TEST_F(DataControlTest, AHandlerThatContinuesSuppressesTheBoxButNotTheRefusal) {
    form.quietErrors = true;
    // The new row's name ANA duplicates a stored row. With errors quieted the move is still
    // refused, and the row stays in Add mode.
    form.Data1.Recordset().AddNew();
    form.TxtNome.SetText("ANA");
    form.log.Take();
    form.Data1.UserMove(ui::vbDataActionMoveFirst);
    EXPECT_EQ(form.log.Take(), (Events{"Validate:1:save", "Error:" + std::to_string(db::err::DuplicateKey)}));
    EXPECT_EQ(form.Data1.Recordset().GetEditMode(), db::EditMode::Add);

    // Corrected, the same new row is written by the next move.
    form.TxtNome.SetText("DORA");
    form.Data1.UserMove(ui::vbDataActionMoveFirst);
    EXPECT_EQ(Stored("DORA", "NOMECOMPLETO"), vb::Variant("DORA"));
    EXPECT_EQ(StoredCount(), 4);
}

// A new row with no edits is discarded by the move, so the three stored rows remain.
TEST_F(DataControlTest, AnUntouchedNewRowIsDroppedByAMove) {
    form.Data1.Recordset().AddNew();
    form.Data1.UserMove(ui::vbDataActionMoveFirst);
    EXPECT_EQ(StoredCount(), 3);
    EXPECT_EQ(form.TxtNome.Text(), "ANA");
}

TEST_F(DataControlTest, UpdateRecordWritesWithoutValidateAndKeepsANewRowCurrent) {
    form.Data1.Recordset().AddNew();
    form.TxtNome.SetText("DORA");
    form.log.Take();
    // UpdateRecord writes the new row without raising Validate or Reposition and leaves that row
    // current.
    form.Data1.UpdateRecord();
    EXPECT_TRUE(form.log.Take().empty());
    EXPECT_EQ(StoredCount(), 4);
    EXPECT_EQ(form.Data1.Recordset().Value("NOMECOMPLETO"), vb::Variant("DORA"));

    form.TxtNome.SetText("CAIO");
    // A refused UpdateRecord throws to the caller and keeps both the edit and the stored row.
    EXPECT_EQ(ErrorNumber([&] { form.Data1.UpdateRecord(); }), db::err::DuplicateKey);
    EXPECT_EQ(form.TxtNome.Text(), "CAIO");
    EXPECT_EQ(Stored("DORA", "NOMECOMPLETO"), vb::Variant("DORA"));
}

TEST_F(DataControlTest, AMoveFromCodeThrowsARefusedWriteToTheCaller) {
    form.TxtNome.SetText("BIA");
    // A move from code throws the refusal instead of showing the box, and stays on ANA with the
    // edit still pending.
    EXPECT_EQ(ErrorNumber([&] { form.Data1.Recordset().MoveNext(); }), db::err::DuplicateKey);
    EXPECT_EQ(form.Data1.Recordset().AbsolutePosition(), 0);
    EXPECT_TRUE(form.TxtNome.DataChanged());
}

TEST_F(DataControlTest, ValuesSetByCodeWinOverTheBoundControlsOnUpdate) {
    form.TxtCidade.SetText("DO CONTROLE");
    form.TxtNome.SetText("ANITA");
    // Edit and Update from code raise Validate with action 6. The controls' edits are written
    // except CIDADE, where the value set by code wins.
    form.Data1.Recordset().Edit();
    form.Data1.Recordset().SetValue("CIDADE", "DO CODIGO");
    form.Data1.Recordset().Update();
    EXPECT_EQ(form.log.Take().back(), "Validate:6:save");
    EXPECT_EQ(Stored("ANITA", "CIDADE"), vb::Variant("DO CODIGO"));
}

TEST_F(DataControlTest, AHandedInRecordsetClosesTheOldOneAndRebindsTheControls) {
    form.TxtCidade.SetText("SANTOS");
    db::Database database = db::Database::Open(DatabasePath());
    // Handing in a recordset first writes pending edits with action 10. It then shows the new
    // rows, starting at BIA because the query leaves out ANA.
    form.Data1.SetRecordset(
        database.OpenRecordset("SELECT * FROM CLIENTES WHERE NOMECOMPLETO <> ?", db::RecordsetType::Dynaset, {"ANA"}));
    EXPECT_EQ(form.log.Take(), (Events{"Validate:10:save", "TxtNome_Change:BIA", "Reposition:BIA"}));
    EXPECT_EQ(Stored("ANA", "CIDADE"), vb::Variant("SANTOS"));
    EXPECT_EQ(form.TxtCidade.Text(), "CIDADE BIA");

    // Refresh re-reads the handed-in rows, not the record source.
    form.Data1.Recordset().MoveNext();
    form.Data1.Refresh();
    EXPECT_EQ(form.TxtNome.Text(), "BIA");
    form.Data1.Recordset().MoveLast();
    // The handed-in set has two rows, so the last one is at position 1.
    EXPECT_EQ(form.Data1.Recordset().AbsolutePosition(), 1);
}

TEST_F(DataControlTest, ARecordSourceWithParametersFiltersByTheBoundValue) {
    // The quote in the bound value is matched literally. No row matches, so the box shows empty.
    form.Data1.SetRecordSource("SELECT * FROM CLIENTES WHERE NOMECOMPLETO = ?", {"D'ÁVILA"});
    form.Data1.Refresh();
    EXPECT_EQ(form.TxtNome.Text(), "");
    form.Data1.SetRecordSource("SELECT * FROM CLIENTES WHERE CIDADE = ?", {"CIDADE CAIO"});
    form.Data1.Refresh();
    EXPECT_EQ(form.TxtNome.Text(), "CAIO");
}

TEST_F(DataControlTest, UnloadWritesPendingEditsAndARefusedWriteKeepsTheFormOpen) {
    form.TxtNome.SetText("CAIO");
    form.quietErrors = true;
    form.log.Take();
    // Unload writes pending edits with action 11. A refused write makes Unload return false and
    // keeps the form loaded.
    EXPECT_FALSE(form.Unload());
    EXPECT_EQ(form.log.Take(), (Events{"Validate:11:save", "Error:" + std::to_string(db::err::DuplicateKey)}));
    EXPECT_TRUE(form.IsLoaded());

    form.TxtNome.SetText("ANABELA");
    EXPECT_TRUE(form.Unload());
    // The corrected name is written, and the recordset is closed by the unload.
    EXPECT_EQ(Stored("ANABELA", "CIDADE"), vb::Variant("CIDADE ANA"));
    EXPECT_FALSE(form.Data1.Recordset().IsOpen());
}

TEST_F(DataControlTest, AnUnloadedFormLeavesTheFileFreeAlsoWhenItsCodeClosedTheRecordset) {
    // The same form is reloaded on each pass. Either way, the exclusive open after the unload must
    // succeed.
    for (const bool closedByCode : {false, true}) {
        SCOPED_TRACE(closedByCode);
        form.Load();
        if (closedByCode) form.Data1.Recordset().Close();
        EXPECT_TRUE(form.Unload());
        EXPECT_NO_THROW(db::Database::Open(DatabasePath(), {.exclusive = true}));
    }
}

TEST_F(DataControlTest, DeleteRaisesValidateAndDropsTheEdits) {
    form.Data1.Recordset().MoveNext();
    form.TxtCidade.SetText("SANTOS");
    form.log.Take();
    // Delete raises Validate with action 7 and discards the pending city edit. The row is gone, so
    // MovePrevious lands on ANA and two rows remain.
    form.Data1.Recordset().Delete();
    EXPECT_EQ(form.log.Take(), (Events{"Validate:7:save"}));
    EXPECT_FALSE(form.TxtCidade.DataChanged());
    form.Data1.Recordset().MovePrevious();
    EXPECT_EQ(form.TxtNome.Text(), "ANA");
    EXPECT_EQ(StoredCount(), 2);
}

TEST_F(DataControlTest, UpdateControlsShowsTheRowAgain) {
    form.TxtCidade.SetText("SANTOS");
    // UpdateControls reloads the current row into the controls and clears their changed state.
    form.Data1.UpdateControls();
    EXPECT_EQ(form.TxtCidade.Text(), "CIDADE ANA");
    EXPECT_FALSE(form.TxtCidade.DataChanged());
}

TEST_F(DataControlTest, PastTheLastRowTheArrowStaysOrShowsNoRowOrStartsANewOne) {
    form.Data1.UserMove(ui::vbDataActionMoveLast);
    // With EofAction Eof, a move past the last row clears the controls and rests at Eof; a second
    // move there raises nothing.
    form.Data1.SetEofAction(ui::EofAction::Eof);
    form.log.Take();
    form.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(form.log.Take(), (Events{"Validate:3", "TxtNome_Change:", "Reposition:"}));
    EXPECT_TRUE(form.Data1.Recordset().Eof());
    form.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_TRUE(form.log.Take().empty());

    form.Data1.UserMove(ui::vbDataActionMoveLast);
    // With EofAction AddNew, the same move starts a new row in Add mode instead.
    form.Data1.SetEofAction(ui::EofAction::AddNew);
    form.log.Take();
    form.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(form.log.Take(), (Events{"Validate:3", "TxtNome_Change:", "Reposition:"}));
    EXPECT_EQ(form.Data1.Recordset().GetEditMode(), db::EditMode::Add);
}

TEST_F(DataTest, ABoundComboBoxShowsAndWritesItsText) {
    ui::Form form("frmCombo");
    ui::DataControl data(form, "Data1");
    ui::ComboBox editable(form, "ComboCidade");
    ui::ComboBox list(form, "ComboLista");
    // The dropdown list holds only two cities, so CAIO's city has no entry and its ListIndex
    // becomes -1.
    list.SetStyle(ui::ComboStyle::DropdownList);
    for (const char* city : {"CIDADE ANA", "CIDADE BIA"}) list.AddItem(city);
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    data.SetDatabaseName(DatabasePath());
    data.SetRecordSource("CLIENTES");
    for (ui::ComboBox* box : {&editable, &list}) {
        box->SetDataSource(&data);
        box->SetDataField("CIDADE");
    }
    form.Load();
    EXPECT_EQ(editable.Text(), "CIDADE ANA");
    EXPECT_EQ(list.ListIndex(), 0);
    // Showing the first row selects item 0 and fires Click once, yet neither box counts as
    // changed.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(list.DataChanged());
    EXPECT_FALSE(editable.DataChanged());

    data.UserMove(ui::vbDataActionMoveLast);
    EXPECT_EQ(list.ListIndex(), -1);
    // The text typed into the editable box is written to CAIO's row by the next move.
    editable.UserEdit("RECIFE", 6);
    data.UserMove(ui::vbDataActionMoveFirst);
    EXPECT_EQ(Stored("CAIO", "CIDADE"), vb::Variant("RECIFE"));
    form.Unload();
}

}  // namespace
