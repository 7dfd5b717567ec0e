/*
 * Drives register forms bound to a data control over a RACAS table through the Qt backend: a form
 * with a bound text box and navigation arrows, and grid forms over the same control, with
 * thousands of rows, inside a frame shown later, or with a last column that has no width. Before
 * each test the fixture builds a new database holding three breeds. The forms come from
 * app.Window, and the tests work them through their Qt widgets. They then check the event log, the
 * widgets and what Stored reads back through a connection of its own.
 */
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>

#include "platform/db/database.h"
#include "platform/ui/buttons.h"
#include "platform/ui/data_control.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "platform/vb/convert.h"
#include "qt_fixture.h"

namespace {

using ::testing::ElementsAre;

// The standard register window: a data control over a table, bound boxes, and commands.
class CadastroRacas : public ui::Form {
public:
    // Sizes and places are in twips; TxtRaca shows and edits field RACA of the current row of
    // Data1.
    explicit CadastroRacas(const std::string& database) : Form("frmRacas") {
        SetCaption("Cadastro de raças");
        SetBorderStyle(ui::BorderStyle::FixedSingle);
        Move(0, 0, 5400, 2700);
        Label1.SetCaption("Raça:");
        Label1.Move(120, 180, 900, 255);
        TxtRaca.Move(1080, 120, 3000, 315);
        TxtRaca.SetDataSource(&Data1);
        TxtRaca.SetDataField("RACA");
        Data1.SetCaption("Raças");
        Data1.SetDatabaseName(database);
        Data1.SetRecordSource("RACAS");
        Data1.Move(120, 720, 3960, 345);
        // Logs the box text after each move, so the log shows which row the box took up.
        Data1.Reposition = [this] { log.Add("Reposition:" + TxtRaca.Text()); };
        // Logs the action and whether a save was asked; the test expects 3 for the MoveNext arrow
        // and 4 for MoveLast, with ":save" only once the box has been edited.
        Data1.Validate = [this](int& action, bool& save) {
            log.Add("Validate:" + std::to_string(action) + (save ? ":save" : ""));
        };
        CmdFechar.SetCaption("&Fechar");
        CmdFechar.Move(4200, 1320, 1000, 375);
        CmdFechar.Click = [this] { Unload(); };
    }

    // The Reposition and Validate events in the order they came, for the tests to compare.
    EventLog log;
    // Each control is built with its form and the object name it is found by.
    ui::Label Label1{*this, "Label1"};
    ui::TextBox TxtRaca{*this, "TxtRaca"};
    ui::DataControl Data1{*this, "Data1"};
    ui::CommandButton CmdFechar{*this, "CmdFechar"};
};

class DataFormTest : public BackendTest {
protected:
    // A new database at DatabasePath with a RACAS table whose text field RACA holds up to 30
    // characters, then the rows Boxer, Poodle and Pug in that order, one AddNew, SetValue and
    // Update each.
    DataFormTest() {
        db::Database database = db::Database::Create(DatabasePath());
        db::TableDef table("RACAS");
        db::FieldDef name = table.CreateField("RACA", db::FieldType::Text);
        name.size = 30;
        table.AppendField(name);
        database.AppendTableDef(table);
        db::Recordset breeds = database.OpenRecordset("RACAS");
        for (const char* breed : {"Boxer", "Poodle", "Pug"}) {
            breeds.AddNew();
            breeds.SetValue("RACA", breed);
            breeds.Update();
        }
    }

    // The database file sits on drive C of the test's root.
    std::string DatabasePath() const { return (root.Drive('C') / "QUORVAL.MDB").string(); }

    // Breeds "Raça 0" to "Raça <count - 1>" after the three of every test.
    void AddBreeds(int count) const {
        // A connection of its own, with one transaction so that thousands of inserts are committed
        // together.
        db::Database database = db::Database::Open(DatabasePath());
        db::Transaction transaction(database);
        for (int breed = 0; breed < count; ++breed)
            database.Execute("INSERT INTO RACAS (RACA) VALUES (?)", {"Raça " + std::to_string(breed)});
        transaction.Commit();
    }

    // Every RACA value in recordset order, read through a fresh connection, so it shows only what
    // was written to the file.
    std::vector<std::string> Stored() const {
        db::Database database = db::Database::Open(DatabasePath());
        db::Recordset breeds = database.OpenRecordset("RACAS");
        std::vector<std::string> names;
        for (; !breeds.Eof(); breeds.MoveNext()) names.push_back(vb::CStr(breeds.Value("RACA")));
        return names;
    }

    // The control's navigation button with the given object name; a missing one throws, so the
    // test fails with the name instead of using a null pointer.
    QToolButton& Arrow(const ui::DataControl& data, const char* name) const {
        auto* arrow = WidgetOf(data).findChild<QToolButton*>(QString::fromLatin1(name));
        if (!arrow) throw std::logic_error(std::string("no arrow ") + name);
        return *arrow;
    }
};

TEST_F(DataFormTest, ArrowsMoveTheRowAndTypedEditsAreWritten) {
    auto& form = app.Window<CadastroRacas>(DatabasePath());
    ShowAndWait(form);
    auto& box = WidgetOf<QLineEdit>(form.TxtRaca);
    EXPECT_EQ(box.text(), QStringLiteral("Boxer"));
    Screenshot(form, "frmRacas");

    // The first Validate, with no save since the box is unchanged, comes before the move to
    // Poodle.
    Click(Arrow(form.Data1, "MoveNext"));
    EXPECT_EQ(box.text(), QStringLiteral("Poodle"));
    // The arrows never take the focus from the box.
    EXPECT_EQ(QApplication::focusWidget(), &box);
    // End puts the cursor after "Poodle", so the typed text makes "Poodle toy".
    Press(Qt::Key_End);
    Type(QStringLiteral(" toy"));
    // Moving on writes the edited box back to the row it came from before showing Pug.
    Click(Arrow(form.Data1, "MoveLast"));
    EXPECT_EQ(box.text(), QStringLiteral("Pug"));
    // The first Reposition comes when the form shows its first row.
    EXPECT_THAT(form.log.Take(), ElementsAre("Reposition:Boxer", "Validate:3", "Reposition:Poodle", "Validate:4:save",
                                             "Reposition:Pug"));
    EXPECT_THAT(Stored(), ElementsAre("Boxer", "Poodle toy", "Pug"));
}

TEST_F(DataFormTest, ANarrowDataControlShowsItsWholeCaption) {
    auto& form = app.Window<CadastroRacas>(DatabasePath());
    // As narrow as the counter's two record bars.
    form.Data1.Move(120, 720, 1700, 345);
    form.Data1.SetCaption("Registros");
    ShowAndWait(form);
    auto* caption = WidgetOf(form.Data1).findChild<QLabel*>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("Registros"));
    // The label must be wide enough for its whole text, not cut short.
    EXPECT_GE(caption->contentsRect().width(), caption->fontMetrics().horizontalAdvance(caption->text()));
    for (const char* name : {"MoveFirst", "MovePrevious", "MoveNext", "MoveLast"})
        EXPECT_EQ(Arrow(form.Data1, name).height(), ui::qt::Pixels(345) - 2) << name;
}

// A register shown as a grid over its data control.
class GradeRacas : public ui::Form {
public:
    // The data control is hidden; the grid has one column, 3000 twips wide, bound to RACA, and can
    // add and delete rows.
    explicit GradeRacas(const std::string& database) : Form("frmGradeRacas") {
        SetCaption("Raças");
        Move(0, 0, 5400, 3600);
        Data1.SetDatabaseName(database);
        Data1.SetRecordSource("RACAS");
        Data1.SetVisible(false);
        Grid1.Move(120, 120, 5000, 2600);
        Grid1.AddColumn("Raça", "RACA", 3000);
        Grid1.SetDataSource(&Data1);
        Grid1.SetAllowAddNew(true);
        Grid1.SetAllowDelete(true);
    }

    ui::DataControl Data1{*this, "Data1"};
    ui::DataGrid Grid1{*this, "Grid1"};
};

TEST_F(DataFormTest, GridShowsTheRowsAndTakesChoicesEditsAdditionsAndDeletions) {
    auto& form = app.Window<GradeRacas>(DatabasePath());
    ShowAndWait(form);
    auto& table = WidgetOf<QTableView>(form.Grid1);
    QAbstractItemModel& rows = *table.model();
    // The last line, index 3, is the blank line where a new row is typed.
    ASSERT_EQ(rows.rowCount(), 4);  // three rows and the new-row line
    EXPECT_EQ(rows.index(1, 0).data().toString(), QStringLiteral("Poodle"));
    EXPECT_EQ(rows.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Raça"));
    // The vertical header marks the current record with "►" and leaves the other lines blank.
    EXPECT_EQ(rows.headerData(0, Qt::Vertical).toString(), QStringLiteral("►"));

    // Clicking a line makes its row the recordset's current one.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, table.visualRect(rows.index(2, 0)).center());
    EXPECT_EQ(form.Grid1.Row(), 2);
    EXPECT_EQ(vb::CStr(form.Data1.Recordset().Value("RACA")), "Pug");

    // What the cell editor commits.
    rows.setData(rows.index(1, 0), QStringLiteral("Poodle toy"));
    // Filling the new-row line adds a record and brings up a fresh new-row line, so four rows
    // become five lines.
    rows.setData(rows.index(3, 0), QStringLiteral("Beagle"));
    EXPECT_THAT(Stored(), ElementsAre("Boxer", "Poodle toy", "Pug", "Beagle"));
    EXPECT_EQ(rows.rowCount(), 5);

    form.Data1.Recordset().MoveFirst();
    EXPECT_EQ(rows.headerData(0, Qt::Vertical).toString(), QStringLiteral("►"));
    // 3000 twips is 200 pixels.
    EXPECT_EQ(table.columnWidth(0), ui::qt::Pixels(3000));
    table.setFocus();
    // Delete removes the current row, Boxer after MoveFirst.
    Press(Qt::Key_Delete);
    EXPECT_THAT(Stored(), ElementsAre("Poodle toy", "Pug", "Beagle"));
    Screenshot(form, "frmGradeRacas");
}

// Whether the line stands inside the part of the grid on screen.
bool OnScreen(const QTableView& table, int line) {
    // True when any part of the line's first cell lies within the visible viewport.
    return table.viewport()->rect().intersects(table.visualRect(table.model()->index(line, 0)));
}

TEST_F(DataFormTest, AGridOverThousandsOfRowsShowsTheCurrentOneWhereverTheControlGoes) {
    AddBreeds(3000);
    auto& form = app.Window<GradeRacas>(DatabasePath());
    ShowAndWait(form);
    auto& table = WidgetOf<QTableView>(form.Grid1);
    QAbstractItemModel& rows = *table.model();
    // Three rows from the fixture and 3000 added give 3003, numbered 0 to 3002.
    ASSERT_EQ(rows.rowCount(), 3004);  // 3,003 rows and the new-row line

    form.Data1.Recordset().MoveLast();
    EXPECT_EQ(rows.headerData(3002, Qt::Vertical).toString(), QStringLiteral("►"));
    EXPECT_EQ(rows.headerData(0, Qt::Vertical).toString(), QString());
    EXPECT_EQ(table.currentIndex().row(), 3002);
    EXPECT_TRUE(table.selectionModel()->isRowSelected(3002, {}));
    EXPECT_TRUE(OnScreen(table, 3002));
    EXPECT_EQ(rows.index(3002, 0).data().toString(), QStringLiteral("Raça 2999"));

    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, table.visualRect(rows.index(3000, 0)).center());
    EXPECT_EQ(vb::CStr(form.Data1.Recordset().Value("RACA")), "Raça 2997");
    EXPECT_EQ(rows.headerData(3000, Qt::Vertical).toString(), QStringLiteral("►"));

    form.Data1.Recordset().MoveFirst();
    // Going back to the first row scrolls the grid back to the top.
    EXPECT_TRUE(OnScreen(table, 0));
    EXPECT_EQ(rows.index(0, 0).data().toString(), QStringLiteral("Boxer"));
}

// The grid on a page of its own, shown when the user asks for it.
class PaginaRacas : public GradeRacas {
public:
    // The grid is moved into a frame that starts hidden.
    explicit PaginaRacas(const std::string& database) : GradeRacas(database) {
        Frame1.Move(0, 0, 5400, 3000);
        Frame1.SetVisible(false);
        Grid1.SetContainer(&Frame1);
    }

    ui::Frame Frame1{*this, "Frame1"};
};

TEST_F(DataFormTest, AGridOnAPageShownLaterOpensOnTheCurrentRow) {
    AddBreeds(3000);
    auto& form = app.Window<PaginaRacas>(DatabasePath());
    ShowAndWait(form);
    // The recordset moves while the grid is still hidden.
    form.Data1.Recordset().MoveLast();
    form.Frame1.SetVisible(true);
    // Lets the events of showing the frame run before the grid is checked.
    Settle();
    auto& table = WidgetOf<QTableView>(form.Grid1);
    EXPECT_EQ(table.model()->headerData(3002, Qt::Vertical).toString(), QStringLiteral("►"));
    EXPECT_TRUE(OnScreen(table, 3002));
}

// A grid whose last column has no stated width, as the agenda's.
class GradeLivre : public GradeRacas {
public:
    // A second column bound to the same field, added with no width.
    explicit GradeLivre(const std::string& database) : GradeRacas(database) { Grid1.AddColumn("Observações", "RACA"); }
};

TEST_F(DataFormTest, ALastColumnWithoutAWidthTakesTheRestOfTheGrid) {
    auto& form = app.Window<GradeLivre>(DatabasePath());
    ShowAndWait(form);
    auto& table = WidgetOf<QTableView>(form.Grid1);
    ASSERT_EQ(table.model()->columnCount(), 2);
    EXPECT_EQ(table.columnWidth(0), ui::qt::Pixels(3000));
    // The last column ends exactly at the viewport's right edge.
    EXPECT_EQ(table.columnViewportPosition(1) + table.columnWidth(1), table.viewport()->width());
}

}  // namespace
