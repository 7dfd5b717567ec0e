/*
 * Checks a data grid bound through a data control to the owners' table that the fixture creates.
 * GridForm binds a text box and three grid columns to one control and logs its Validate,
 * Reposition and Error events. Each test loads the form, empties the log, acts as a user would,
 * then compares the log, the cells, the text box and the stored rows. The Error handler always
 * answers continue, so a refused write shows only as a log entry.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#include "data_fixture.h"
#include "platform/ui/data_control.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"

namespace {

using Events = std::vector<std::string>;

class GridForm : public ui::Form {
public:
    explicit GridForm(const std::string& databasePath) : Form("frmGrid") {
        Data1.SetDatabaseName(databasePath);
        Data1.SetRecordSource("CLIENTES");
        TxtNome.SetDataSource(&Data1);
        TxtNome.SetDataField("NOMECOMPLETO");
        DBGrid1.SetDataSource(&Data1);
        DBGrid1.AddColumn("Proprietário", "NOMECOMPLETO");
        DBGrid1.AddColumn("Cidade", "CIDADE");
        DBGrid1.AddColumn("Devedor", "DIVIDA");
        // Logs the action number and leaves the flag as it was given, so every validation goes
        // ahead.
        Data1.Validate = [this](int& action, bool&) { log.Add("Validate:" + std::to_string(action)); };
        // Logs the bound text box at the moment of the event, so the log shows whether the box
        // already holds the new row.
        Data1.Reposition = [this] { log.Add("Reposition:" + TxtNome.Text()); };
        Data1.Error = [this](int dataErr, int& response) {
            log.Add("Error:" + std::to_string(dataErr));
            response = ui::vbDataErrContinue;
        };
    }

    EventLog log;
    ui::DataControl Data1{*this, "Data1"};
    ui::TextBox TxtNome{*this, "TxtNome"};
    ui::DataGrid DBGrid1{*this, "DBGrid1"};
};

// Property notifications of one control.
class Notifications : public ui::FormObserver {
public:
    explicit Notifications(const ui::Control& control) : control_(control) {}
    void ControlChanged(ui::Control& control, ui::Property property) override {
        if (&control == &control_) seen.push_back(property);
    }
    std::vector<ui::Property> seen;

private:
    const ui::Control& control_;
};

class DataGridTest : public DataTest {
protected:
    DataGridTest() {
        form.Load();
        // Drops the events that loading fires, so each test's log starts empty.
        form.log.Take();
    }

    std::vector<std::string> Column(int column) const {
        std::vector<std::string> cells;
        for (int row = 0; row < form.DBGrid1.RowCount(); ++row) cells.push_back(form.DBGrid1.Text(row, column));
        return cells;
    }

    // Owners "D0000" to "D<count - 1>", after the three of every test in name order; the
    // control reads its rows again.
    void AddOwners(int count) {
        {
            // The inner scope closes this connection before the control refreshes.
            db::Database database = db::Database::Open(DatabasePath());
            db::Transaction transaction(database);
            for (int owner = 0; owner < count; ++owner) {
                char name[8];
                // D%04d fills five characters plus the terminator, so 600 owners give D0000 to
                // D0599, all sorting after CAIO.
                std::snprintf(name, sizeof name, "D%04d", owner);
                database.Execute("INSERT INTO CLIENTES (NOMECOMPLETO) VALUES (?)", {std::string(name)});
            }
            transaction.Commit();
        }
        form.Data1.Refresh();
        form.log.Take();
    }

    // Built after DataTest's constructor has created and filled the database, since base classes
    // are constructed before members.
    GridForm form{DatabasePath()};
};

TEST_F(DataGridTest, ShowsTheRowsInColumnsAndFollowsTheControl) {
    EXPECT_EQ(Column(0), (std::vector<std::string>{"ANA", "BIA", "CAIO"}));
    EXPECT_EQ(form.DBGrid1.Text(1, 1), "CIDADE BIA");
    // An unset debtor flag shows as Falso, and a row past the last one reads as empty text.
    EXPECT_EQ(form.DBGrid1.Text(1, 2), "Falso");
    EXPECT_EQ(form.DBGrid1.Text(3, 0), "");
    EXPECT_EQ(form.DBGrid1.Row(), 0);

    Notifications notes(form.DBGrid1);
    form.AddObserver(notes);
    form.Data1.UserMove(ui::vbDataActionMoveLast);
    EXPECT_EQ(form.DBGrid1.Row(), 2);
    EXPECT_NE(std::find(notes.seen.begin(), notes.seen.end(), ui::Property::ListIndex), notes.seen.end());
    form.RemoveObserver(notes);
}

TEST_F(DataGridTest, ChoosingARowMovesTheControlThroughItsEvents) {
    form.DBGrid1.UserSelectRow(1);
    // Validate comes with action 9 before Reposition, and by Reposition the text box already shows
    // BIA.
    EXPECT_EQ(form.log.Take(), (Events{"Validate:9", "Reposition:BIA"}));
    EXPECT_EQ(form.TxtNome.Text(), "BIA");
    EXPECT_EQ(form.DBGrid1.Row(), 1);
}

TEST_F(DataGridTest, AWriteThroughTheControlShowsInTheGrid) {
    form.TxtNome.SetText("ANABELA");
    form.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"ANABELA", "BIA", "CAIO"}));
}

TEST_F(DataGridTest, AReadOnlyGridRefusesEditsAdditionsAndDeletions) {
    // Only updates are turned off; additions and deletions stay at their defaults, which the test
    // expects to refuse as well.
    form.DBGrid1.SetAllowUpdate(false);
    form.DBGrid1.UserEditCell(1, "SANTOS");
    form.DBGrid1.UserAddRow({"DORA"});
    form.DBGrid1.UserDeleteRow();
    EXPECT_TRUE(form.log.Take().empty());
    EXPECT_EQ(StoredCount(), 3);
    EXPECT_EQ(Stored("ANA", "CIDADE"), vb::Variant("CIDADE ANA"));
}

TEST_F(DataGridTest, AnEditableGridWritesThroughTheControl) {
    form.DBGrid1.SetAllowAddNew(true);
    form.DBGrid1.SetAllowDelete(true);

    form.DBGrid1.UserEditCell(1, "SANTOS");
    // A cell edit in the current row, ANA's, is saved through the control after one Validate of
    // action 6.
    EXPECT_EQ(form.log.Take(), (Events{"Validate:6"}));
    EXPECT_EQ(Stored("ANA", "CIDADE"), vb::Variant("SANTOS"));
    EXPECT_EQ(form.DBGrid1.Text(0, 1), "SANTOS");

    form.DBGrid1.UserEditCell(0, "CAIO");
    // Renaming ANA to CAIO breaks the unique name index; the Error handler continues and the
    // stored row keeps SANTOS.
    EXPECT_EQ(form.log.Take(), (Events{"Validate:6", "Error:" + std::to_string(db::err::DuplicateKey)}));
    EXPECT_EQ(Stored("ANA", "CIDADE"), vb::Variant("SANTOS"));

    form.Data1.Refresh();
    // The new row becomes current, so the text box and the grid's current row both show DORA.
    form.DBGrid1.UserAddRow({"DORA", "RECIFE"});
    EXPECT_EQ(Stored("DORA", "CIDADE"), vb::Variant("RECIFE"));
    EXPECT_EQ(form.TxtNome.Text(), "DORA");
    EXPECT_EQ(form.DBGrid1.Text(form.DBGrid1.Row(), 0), "DORA");

    // Deletes the current row, DORA, leaving the fixture's three.
    form.DBGrid1.UserDeleteRow();
    EXPECT_EQ(StoredCount(), 3);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"ANA", "BIA", "CAIO"}));

    // A row begun by the control is the one the grid's new line fills.
    form.Data1.Recordset().AddNew();
    // The grid fills the row the recordset already began instead of starting another, so one row
    // is added and edit mode ends.
    form.DBGrid1.UserAddRow({"EVA", "NATAL"});
    EXPECT_EQ(Stored("EVA", "CIDADE"), vb::Variant("NATAL"));
    EXPECT_EQ(StoredCount(), 4);
    EXPECT_EQ(form.Data1.Recordset().GetEditMode(), db::EditMode::None);

    // Until the next move there is no current row to show.
    form.Data1.Recordset().MoveFirst();
    form.Data1.Recordset().Delete();
    EXPECT_EQ(form.DBGrid1.Row(), -1);
}

TEST_F(DataGridTest, RowsFarDownALongSetAreReadWhereTheyStand) {
    AddOwners(600);
    // 600 added plus the fixture's three; row n from 3 on holds D and n minus 3, so row 300 is
    // D0297 and row 602 is D0599.
    ASSERT_EQ(form.DBGrid1.RowCount(), 603);
    // Far apart and back again, more places than the grid keeps read at once.
    const std::vector<std::pair<int, std::string>> cells = {
        {602, "D0599"}, {3, "D0000"}, {300, "D0297"}, {450, "D0447"}, {150, "D0147"}, {0, "ANA"}, {602, "D0599"}};
    for (const auto& [row, name] : cells) EXPECT_EQ(form.DBGrid1.Text(row, 0), name) << row;

    form.Data1.UserMove(ui::vbDataActionMoveLast);
    EXPECT_EQ(form.DBGrid1.Row(), 602);
    form.log.Take();
    // Jumping back from row 602 to 301 repositions to D0298 with the same events as a near move.
    form.DBGrid1.UserSelectRow(301);
    EXPECT_EQ(form.log.Take(), (Events{"Validate:9", "Reposition:D0298"}));
    EXPECT_EQ(form.DBGrid1.Row(), 301);
}

TEST_F(DataGridTest, ARowAnotherUserDeletedShowsEmptyAndCannotBeChosen) {
    {
        db::Database other = db::Database::Open(DatabasePath());
        other.Execute("DELETE FROM CLIENTES WHERE NOMECOMPLETO = ?", {"BIA"});
    }
    // The deleted row keeps its place but shows empty text; choosing it fires no events and the
    // control stays on ANA.
    EXPECT_EQ(Column(0), (std::vector<std::string>{"ANA", "", "CAIO"}));
    form.DBGrid1.UserSelectRow(1);
    EXPECT_TRUE(form.log.Take().empty());
    EXPECT_EQ(form.TxtNome.Text(), "ANA");
    form.DBGrid1.UserSelectRow(2);
    EXPECT_EQ(form.TxtNome.Text(), "CAIO");
}

}  // namespace
