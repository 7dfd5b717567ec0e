/*
 * Tests a client record window built on two data controls: Data1 walks the owners, and each change
 * of the bound owner name re-binds Data2 to that owner's animals. Data1's Reposition writes
 * "record n / total" into its caption using a separately opened owner recordset. Data2's
 * Reposition writes the animal's name, with its position when there are two or more animals, and
 * shows the frame of the selected animal tab. The tab click rule hides the animal frames when the
 * owner has no animal. The fixture adds an animal table with two, one and zero animals for the
 * three owners, then shows the window.
 */
#include <gtest/gtest.h>

#include "data_fixture.h"
#include "platform/fs/paths.h"
#include "platform/ui/application.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/data_control.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "platform/vb/convert.h"

namespace {

// The data side of the client record window: owners in Data1, the current owner's animals in
// Data2 re-bound at every change of the owner's name, position captions, the tab rule and the
// two read-only grids.
class RecordWindow : public ui::Form {
public:
    // Binds the text boxes and label, builds nine tabs and the two grids, then wires the events;
    // the database names are set later, in Form_Load.
    explicit RecordWindow(std::string databaseFolder)
        : Form("frmTelaClieData1"), databaseFolder_(std::move(databaseFolder)) {
        Data1.SetRecordSource("CLIENTES");
        Data2.SetRecordSource("ANIMAIS");
        Bind(TxtNome, Data1, "NOMECOMPLETO");
        Bind(TxtCidade, Data1, "CIDADE");
        Bind(TxtAnimal, Data2, "NOMEANIMAL");
        Bind(LabelNome, Data2, "NOMECOMPLETO");
        // Tab indexes start at 1 in this order, so the animal tabs are 2 to 6 and the owner tabs
        // are 1 and 7 to 9; both TabStrip1_Click and Data2_Reposition rely on this.
        for (const char* caption :
             {"Prop.", "Animal", "Anamnese", "Vacinas", "Hotel", "Tosa", "Vendas", "Contab.", "Tabela"})
            TabStrip1.AddTab(caption);
        // Frame1 runs from index 1 to 9, one frame per tab, so only the "Prop." frame starts
        // visible.
        for (ui::Frame& frame : Frame1) frame.SetVisible(*frame.Index() == 1);
        DBGrid1.SetDataSource(&Data1);
        // Both grids only show rows; edits go through the bound boxes.
        DBGrid1.SetAllowUpdate(false);
        DBGrid1.AddColumn("Proprietário", "NOMECOMPLETO");
        DBGrid2.SetDataSource(&Data2);
        DBGrid2.SetAllowUpdate(false);
        DBGrid2.AddColumn("Proprietário", "NOMECOMPLETO");
        DBGrid2.AddColumn("Animal", "NOMEANIMAL");

        // Data2 follows the owner through the name box's Change event, so it is re-bound whenever
        // Data1 loads a row with a different name.
        TxtNome.Change = [this] { SincronizaAnimal(); };
        Data1.Reposition = [this] { Data1_Reposition(); };
        Data2.Reposition = [this] { Data2_Reposition(); };
        for (ui::DataControl* data : {&Data1, &Data2}) {
            data->Error = [](int dataErr, int& response) {
                // The control's own message is replaced by the standard box: a refused write
                // is never passed over in silence.
                ui::ErrorBox(db::ErrorDescription(dataErr), "Data_Error");
                // Continue stops the control's own message, since ErrorBox has already shown one;
                // the refused-write test shows the owner staying on his row.
                response = ui::vbDataErrContinue;
            };
        }
        TabStrip1.Click = [this] { TabStrip1_Click(); };
    }

    ui::DataControl Data1{*this, "Data1"};
    ui::DataControl Data2{*this, "Data2"};
    ui::TabStrip TabStrip1{*this, "TabStrip1"};
    ui::ControlArray<ui::Frame> Frame1{*this, "Frame1", 1, 9};
    ui::TextBox TxtNome{*this, "TxtNome"};
    ui::TextBox TxtCidade{*this, "TxtCidade"};
    ui::TextBox TxtAnimal{*this, "TxtAnimal"};
    ui::Label LabelNome{*this, "LabelNome"};
    ui::DataGrid DBGrid1{*this, "DBGrid1"};
    ui::DataGrid DBGrid2{*this, "DBGrid2"};

protected:
    // Both data controls get the emulated path, while the owner recordset used for counting opens
    // the host file.
    void Form_Load() override {
        const std::string path = databaseFolder_ + "QUORVAL.MDB";
        Data1.SetDatabaseName(path);
        Data2.SetDatabaseName(path);
        // The window keeps bancoClientes_ open for as long as registrosClientes_ is used.
        bancoClientes_ = db::Database::Open(HostDatabasePath());
        registrosClientes_ = bancoClientes_.OpenRecordset("CLIENTES");
    }

private:
    static void Bind(ui::BoundControl& control, ui::DataControl& data, const char* field) {
        control.SetDataSource(&data);
        control.SetDataField(field);
    }

    std::string DatabasePath() const { return databaseFolder_ + "QUORVAL.MDB"; }
    // The record sets of the window's own open the file by its place on the host.
    std::string HostDatabasePath() const { return fs::FindHostPath(DatabasePath()).value().string(); }

    // Re-binds a data control to the rows of a source, every step's failure passed over.
    void TrocaRecordset(ui::DataControl& data, const std::string& source, const db::Params& parameters) {
        // The new recordset is opened before the old one is touched, so a failed open returns and
        // leaves the data control on its old rows.
        db::Recordset recordset;
        try {
            db::Database database = db::Database::Open(HostDatabasePath());
            recordset = database.OpenRecordset(source, db::RecordsetType::Dynaset, parameters);
        } catch (const vb::RuntimeError&) {
            return;
        }
        // A failure while closing the old recordset is ignored so that the new rows are still
        // bound.
        try {
            data.Recordset().Close();
        } catch (const vb::RuntimeError&) {}
        data.SetRecordset(std::move(recordset));
        data.Refresh();
    }

    void SincronizaAnimal() {
        try {
            // Selects the animals whose CODPROP equals the current owner's CONTADOR; for ANA (1)
            // these are REX and TOTO.
            TrocaRecordset(Data2, "SELECT * FROM ANIMAIS WHERE CODPROP = ?", {Data1.Recordset().Value("CONTADOR")});
            try {
                // Moving to the last row and back fills in RecordCount before Data2_Reposition
                // builds its "(1:2)" caption. On an owner with no animals the move throws, and the
                // caption becomes "0:0".
                Data2.Recordset().MoveLast();
                Data2.Recordset().MoveFirst();
            } catch (const vb::RuntimeError&) {
                Data2.SetCaption("0:0");
            }
        } catch (const vb::RuntimeError& error) {
            // Errors not handled above, such as reading CONTADOR with no current owner, are shown
            // in a box titled with the routine's name.
            ui::ErrorBox(error, "SincronizaAnimal");
        }
    }

    void Data1_Reposition() {
        // Resets the hourglass that the fixture sets before Show; the first test checks that this
        // happened.
        ui::Screen().SetMousePointer(ui::vbDefault);
        try {
            // RecordCount is only complete after moving to the last row. The separate recordset is
            // used so that Data1's own position is not moved; with 3 owners on the first row the
            // caption ends "1 / 3".
            registrosClientes_.MoveLast();
            Data1.SetCaption(DatabasePath() + " - Proprietários >> Registro Nº: " +
                             std::to_string(Data1.Recordset().AbsolutePosition() + 1) + " / " +
                             std::to_string(registrosClientes_.RecordCount()));
            registrosClientes_.MoveFirst();
        } catch (const vb::RuntimeError&) {}
    }

    void Data2_Reposition() {
        const long position = Data2.Recordset().AbsolutePosition();
        // With no current animal row (position -1) nothing changes, so the frames and the "0:0"
        // caption stay as they were.
        if (position < 0) return;
        const std::string tab = TabStrip1.SelectedItem().Caption();
        const std::vector<std::string> animalTabs = {"Animal", "Anamnese", "Vacinas", "Hotel", "Tosa"};
        // Animal tab i sits on frame i + 2, for example Hotel (i = 3) is frame 5. Frames are only
        // shown here, never hidden.
        for (std::size_t i = 0; i < animalTabs.size(); ++i)
            if (tab == animalTabs[i]) Frame1[static_cast<int>(i) + 2].SetVisible(true);
        const long count = Data2.Recordset().RecordCount();
        // Two or more animals add the position, as in "TOTO (2:2)"; a single animal shows only its
        // name, as in "MIMI".
        Data2.SetCaption(count >= 2 ? TxtAnimal.Text() + " (" + std::to_string(position + 1) + ":" +
                                          std::to_string(count) + ")"
                                    : TxtAnimal.Text());
    }

    void TabStrip1_Click() {
        // Every frame is hidden first, so at most the selected tab's frame is visible afterwards.
        for (ui::Frame& frame : Frame1) frame.SetVisible(false);
        const int selected = TabStrip1.SelectedItem().Index();
        // Owner tabs are 1 and 7 to 9. An animal tab's frame is shown only when Data2 has a
        // current row.
        const bool ownerTab = selected == 1 || selected >= 7;
        if (ownerTab || Data2.Recordset().AbsolutePosition() >= 0) Frame1[selected].SetVisible(true);
    }

    std::string databaseFolder_;
    // Opened in Form_Load and kept for the life of the window, only to count owners.
    db::Database bancoClientes_;
    db::Recordset registrosClientes_;
};

class RecordWindowTest : public DataTest {
protected:
    RecordWindowTest() {
        db::Database database = db::Database::Open(DatabasePath());
        db::TableDef table("ANIMAIS");
        db::FieldDef counter = table.CreateField("CONTADOR", db::FieldType::Long);
        // Auto-increment CONTADOR is the primary key; CODPROP holds the owner number used by
        // SincronizaAnimal.
        counter.attributes = db::kAutoIncrField;
        table.AppendField(counter);
        table.AppendField(table.CreateField("CODPROP", db::FieldType::Long));
        db::FieldDef owner = table.CreateField("NOMECOMPLETO", db::FieldType::Text);
        owner.size = 10;
        table.AppendField(owner);
        db::FieldDef name = table.CreateField("NOMEANIMAL", db::FieldType::Text);
        name.size = 10;
        table.AppendField(name);
        db::IndexDef primary = table.CreateIndex("PrimaryKey");
        primary.fields = {"CONTADOR"};
        primary.primary = true;
        table.AppendIndex(primary);
        database.AppendTableDef(table);
        // ANA (1) has two animals, BIA (2) one, CAIO (3) none.
        for (const auto& [owner, ownerName, animal] : std::vector<std::tuple<int, std::string, std::string>>{
                 {1, "ANA", "REX"}, {1, "ANA", "TOTO"}, {2, "BIA", "MIMI"}})
            database.Execute("INSERT INTO ANIMAIS (CODPROP, NOMECOMPLETO, NOMEANIMAL) VALUES (?, ?, ?)",
                             {owner, ownerName, animal});
        // The hourglass set here lets the first test check that Data1_Reposition reset it when the
        // window loaded.
        ui::Screen().SetMousePointer(ui::vbHourglass);
        window.Show();
    }

    // Reads one column of every grid row, top to bottom.
    std::vector<std::string> GridColumn(const ui::DataGrid& grid, int column) const {
        std::vector<std::string> cells;
        for (int row = 0; row < grid.RowCount(); ++row) cells.push_back(grid.Text(row, column));
        return cells;
    }

    RecordWindow window{"C:\\"};
};

// On load, Data1 sits on ANA (1 of 3), Data2 holds her two animals, and the grid is on the first
// animal.
TEST_F(RecordWindowTest, OpensOnTheFirstOwnerWithHisAnimals) {
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
    EXPECT_EQ(window.Data1.Caption(), "C:\\QUORVAL.MDB - Proprietários >> Registro Nº: 1 / 3");
    EXPECT_EQ(window.TxtNome.Text(), "ANA");
    EXPECT_EQ(window.Data2.Caption(), "REX (1:2)");
    EXPECT_EQ(window.LabelNome.Caption(), "ANA");
    EXPECT_EQ(GridColumn(window.DBGrid1, 0), (std::vector<std::string>{"ANA", "BIA", "CAIO"}));
    EXPECT_EQ(GridColumn(window.DBGrid2, 1), (std::vector<std::string>{"REX", "TOTO"}));
    EXPECT_EQ(window.DBGrid2.Row(), 0);
}

TEST_F(RecordWindowTest, TheAnimalsFollowTheOwnerAndTheTabRuleHidesAnimalTabsWithoutOne) {
    // Moving within Data2 changes only the animal caption and the grid row.
    window.Data2.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(window.Data2.Caption(), "TOTO (2:2)");
    EXPECT_EQ(window.DBGrid2.Row(), 1);

    // BIA's one animal gives a caption without a count.
    window.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(window.Data1.Caption(), "C:\\QUORVAL.MDB - Proprietários >> Registro Nº: 2 / 3");
    EXPECT_EQ(window.Data2.Caption(), "MIMI");
    EXPECT_EQ(GridColumn(window.DBGrid2, 1), (std::vector<std::string>{"MIMI"}));

    window.TabStrip1.UserSelectTab(5);  // Hotel
    EXPECT_TRUE(window.Frame1[5].Visible());
    // CAIO has no animals, so Data2 gets the "0:0" caption and an empty animal box, while the
    // Hotel frame stays as it was.
    window.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(window.Data2.Caption(), "0:0");
    EXPECT_EQ(window.TxtAnimal.Text(), "");
    EXPECT_TRUE(window.Frame1[5].Visible());  // a move leaves the frame as it was
    // Clicking a tab again applies the click rule, which hides Hotel because Data2 now has no
    // current row.
    window.TabStrip1.UserSelectTab(1);
    window.TabStrip1.UserSelectTab(5);
    EXPECT_FALSE(window.Frame1[5].Visible());

    // Back to an owner with an animal: the hotel frame shows again.
    window.Data1.UserMove(ui::vbDataActionMoveFirst);
    EXPECT_TRUE(window.Frame1[5].Visible());
}

// Moving Data1 writes the owner's edited city, and re-binding Data2 also writes the edited animal
// name.
TEST_F(RecordWindowTest, EditsOfBothRowsAreWrittenWhenTheOwnerChanges) {
    window.TxtCidade.SetText("SANTOS");
    window.TxtAnimal.SetText("REXINHO");
    window.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(Stored("ANA", "CIDADE"), vb::Variant("SANTOS"));
    db::Database database = db::Database::Open(DatabasePath());
    db::Recordset animals =
        database.OpenRecordset("SELECT * FROM ANIMAIS WHERE CODPROP = ?", db::RecordsetType::Dynaset, {1});
    EXPECT_EQ(animals.Value("NOMEANIMAL"), vb::Variant("REXINHO"));
}

TEST_F(RecordWindowTest, ARefusedOwnerWriteIsShownAndTheOwnerStays) {
    window.TxtNome.SetText("BIA");
    // The duplicate name is shown through Data1's Error handler, prefixed and titled by ErrorBox.
    dialogs.ExpectMessage("Aviso: " + db::ErrorDescription(db::err::DuplicateKey)).WithTitle("Rotina Data_Error");
    window.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(window.TxtNome.Text(), "BIA");
    EXPECT_EQ(window.Data1.Recordset().AbsolutePosition(), 0);
    EXPECT_EQ(Stored("ANA", "NOMECOMPLETO"), vb::Variant("ANA"));
}

}  // namespace
