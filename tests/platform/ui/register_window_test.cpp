/*
 * Tests a generic register window that edits one table through a data control, with one text box
 * and label per column, built from a caption, a table name, a folder and a column list. Each
 * button runs its data call inside Trapped, which shows any runtime error in a box titled with the
 * handler's name, while write errors raised by the control's own navigation go to its Error
 * handler. Reposition keeps the caption on "Record: n" and resets the mouse pointer, and Form_Load
 * sets the database and centres the window. The fixture builds a table with a required, unique
 * name column and one row, then shows the window.
 */
#include <gtest/gtest.h>

#include "data_fixture.h"
#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/data_control.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "platform/vb/convert.h"

namespace {

// The standard register window written directly on the data control: one table, one box per
// column, Adicionar, Excluir, Atualizar, Salvar and Fechar.
class CadastroPadrao : public ui::Form {
public:
    // One table column: the field it binds to, the most characters a user can type, and its label
    // text.
    struct Column {
        std::string field;
        int maxLength;
        std::string label;
    };

    // The two control arrays are sized from the column list with indexes 0 to n-1, so an empty
    // list would give a range ending at -1.
    CadastroPadrao(std::string caption, std::string table, std::string databaseFolder,
                   const std::vector<Column>& columns)
        : Form("CadastroPadrao"),
          txtFields(*this, "txtFields", 0, static_cast<int>(columns.size()) - 1),
          lblLabels(*this, "lblLabels", 0, static_cast<int>(columns.size()) - 1),
          databaseFolder_(std::move(databaseFolder)) {
        SetCaption(std::move(caption));
        Data1.SetRecordSource(std::move(table));
        // Box and label number index describe columns[index]; MaxLength limits typing, as
        // TypingStopsAtTheColumnsWidth shows.
        for (int index = 0; index < static_cast<int>(columns.size()); ++index) {
            const Column& column = columns[static_cast<std::size_t>(index)];
            txtFields[index].SetDataSource(&Data1);
            txtFields[index].SetDataField(column.field);
            txtFields[index].SetMaxLength(column.maxLength);
            lblLabels[index].SetCaption(column.label);
        }
        cmdAdd.SetCaption("&Adicionar");
        cmdDelete.SetCaption("&Excluir");
        cmdRefresh.SetCaption("A&tualizar");
        cmdUpdate.SetCaption("&Salvar");
        cmdClose.SetCaption("&Fechar");
        // AddNew empties the boxes for a new row; nothing is written until Salvar or a move.
        cmdAdd.Click = [this] { Trapped("cmdAdd_Click", [this] { Data1.Recordset().AddNew(); }); };
        cmdRefresh.Click = [this] { Trapped("cmdRefresh_Click", [this] { Data1.Refresh(); }); };
        cmdUpdate.Click = [this] {
            Trapped("cmdUpdate_Click", [this] {
                Data1.UpdateRecord();
                // After saving, the bookmark moves to the last changed row, so a newly added row
                // stays current (the test sees "Record: 2").
                Data1.Recordset().SetBookmark(Data1.Recordset().LastModified());
            });
        };
        // Unloading writes pending edits; the Fechar test reads the stored value back.
        cmdClose.Click = [this] { Trapped("cmdClose_Click", [this] { Unload(); }); };
        // Handles writes refused during control moves, such as a missing required name, and shows
        // the message as a plain OK box; Continue stops the control's own message.
        Data1.Error = [](int dataErr, int& response) {
            ui::MsgBox("Data error event hit err:" + db::ErrorDescription(dataErr));
            response = ui::vbDataErrContinue;
        };
        // Runs on every row change: AbsolutePosition counts from 0, so the first row shows
        // "Record: 1".
        Data1.Reposition = [this] {
            ui::Screen().SetMousePointer(ui::vbDefault);
            Data1.SetCaption("Record: " + std::to_string(Data1.Recordset().AbsolutePosition() + 1));
        };
    }

    ui::DataControl Data1{*this, "Data1"};
    ui::ControlArray<ui::TextBox> txtFields;
    ui::ControlArray<ui::Label> lblLabels;
    ui::CommandButton cmdAdd{*this, "cmdAdd"};
    ui::CommandButton cmdDelete{*this, "cmdDelete"};
    ui::CommandButton cmdRefresh{*this, "cmdRefresh"};
    ui::CommandButton cmdUpdate{*this, "cmdUpdate"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

protected:
    void Form_Load() override {
        Data1.SetDatabaseName(databaseFolder_ + "QUORVAL.MDB");
        const ui::Display& screen = ui::Screen();
        // Centres the form; for example a 1000-wide screen and a 400-wide form give a left edge of
        // 300.
        Move((screen.Width() - Width()) / 2, (screen.Height() - Height()) / 2);
    }

private:
    // Runs one handler step. A vb::RuntimeError becomes an ErrorBox titled with the procedure
    // name, for example "Rotina cmdUpdate_Click", and the form stays in its current state.
    void Trapped(std::string_view procedure, const std::function<void()>& step) {
        try {
            step();
        } catch (const vb::RuntimeError& error) {
            ui::ErrorBox(error, procedure);
        }
    }

    std::string databaseFolder_;
};

class RegisterWindowTest : public DataTest {
protected:
    RegisterWindowTest() {
        db::Database database = db::Database::Open(DatabasePath());
        db::TableDef table("CONVENIOS");
        db::FieldDef name = table.CreateField("CONVENIO", db::FieldType::Text);
        name.size = 30;
        // A required, unique CONVENIO lets the tests provoke both a missing-value refusal and a
        // duplicate-key refusal.
        name.required = true;
        table.AppendField(name);
        db::FieldDef benefit = table.CreateField("BENEFICIO", db::FieldType::Text);
        benefit.size = 50;
        benefit.allowZeroLength = true;
        table.AppendField(benefit);
        db::IndexDef byName = table.CreateIndex("IndiceConvenio");
        byName.fields = {"CONVENIO"};
        byName.primary = true;
        byName.unique = true;
        table.AppendIndex(byName);
        database.AppendTableDef(table);
        database.Execute("INSERT INTO CONVENIOS (CONVENIO, BENEFICIO) VALUES (?, ?)", {"PARTICULAR", "NENHUM"});

        // Set before Show so that the first test can see Reposition restore the default pointer.
        ui::Screen().SetMousePointer(ui::vbHourglass);
        window.Show();
    }

    // Reads the names back through a fresh connection, so only what was really written is seen.
    std::vector<std::string> StoredNames() const {
        db::Database database = db::Database::Open(DatabasePath());
        db::Recordset rows = database.OpenRecordset("CONVENIOS");
        std::vector<std::string> names;
        for (; !rows.Eof(); rows.MoveNext()) names.push_back(vb::CStr(rows.Value("CONVENIO")));
        return names;
    }

    // Focuses the box, selects everything (1000 exceeds any column width), then types key by key,
    // so MaxLength applies just as it does for a user.
    void Type(ui::TextBox& box, const std::string& text) {
        window.UserFocus(box);
        box.SetSelStart(0);
        box.SetSelLength(1000);
        window.TypeText(text);
    }

    CadastroPadrao window{
        "Convênios", "CONVENIOS", "C:\\", {{"CONVENIO", 30, "Convênio:"}, {"BENEFICIO", 50, "Benefício:"}}};
};

TEST_F(RegisterWindowTest, OpensOnTheFirstRowCentredWithItsPositionInTheCaption) {
    EXPECT_EQ(window.Data1.Caption(), "Record: 1");
    EXPECT_EQ(window.txtFields[0].Text(), "PARTICULAR");
    EXPECT_EQ(window.txtFields[1].Text(), "NENHUM");
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
    EXPECT_EQ(window.Left(), (ui::Screen().Width() - window.Width()) / 2);
}

TEST_F(RegisterWindowTest, ANewRowSavedStaysCurrent) {
    window.cmdAdd.UserClick();
    EXPECT_EQ(window.txtFields[0].Text(), "");
    Type(window.txtFields[0], "AMIGOS DO PET");
    Type(window.txtFields[1], "10% NAS CONSULTAS");
    window.cmdUpdate.UserClick();
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"AMIGOS DO PET", "PARTICULAR"}));
    EXPECT_EQ(window.txtFields[0].Text(), "AMIGOS DO PET");
    // The saved row stays current, so the caption shows its position and not the first row's.
    EXPECT_EQ(window.Data1.Caption(), "Record: 2");
}

TEST_F(RegisterWindowTest, ARefusedSaveShowsTheBoxAndKeepsTheTypedRow) {
    window.cmdAdd.UserClick();
    Type(window.txtFields[0], "PARTICULAR");
    dialogs.ExpectMessage("Aviso: " + EngineText(db::err::DuplicateKey))
        .WithTitle("Rotina cmdUpdate_Click")
        .WithStyle(ui::vbCritical);
    window.cmdUpdate.UserClick();
    EXPECT_EQ(window.txtFields[0].Text(), "PARTICULAR");
    // After the refused update, the row is still being added and keeps its typed text, so
    // correcting the name and saving again works.
    EXPECT_EQ(window.Data1.Recordset().GetEditMode(), db::EditMode::Add);

    // Corrected, the same row saves.
    Type(window.txtFields[0], "PARTICULAR 2");
    window.cmdUpdate.UserClick();
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"PARTICULAR", "PARTICULAR 2"}));
}

TEST_F(RegisterWindowTest, AWriteRefusedOnTheNavigationBarShowsTheDataErrorBox) {
    window.cmdAdd.UserClick();
    dialogs.ExpectMessage("Data error event hit err:" + db::DescribeError(db::err::RequiredField, "CONVENIOS.CONVENIO"))
        .WithStyle(ui::vbOKOnly);
    Type(window.txtFields[1], "SEM NOME");
    // A move with the required name empty is refused through Data1.Error; the typed benefit stays
    // in its box and nothing is stored.
    window.Data1.UserMove(ui::vbDataActionMoveFirst);
    EXPECT_EQ(window.txtFields[1].Text(), "SEM NOME");
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"PARTICULAR"}));
}

TEST_F(RegisterWindowTest, AtualizarDropsEditsAndFecharWritesThem) {
    Type(window.txtFields[1], "DESCONTO");
    window.cmdRefresh.UserClick();
    EXPECT_EQ(window.txtFields[1].Text(), "NENHUM");

    Type(window.txtFields[1], "DESCONTO");
    // Closing writes the pending benefit, unlike Atualizar above, which reloaded NENHUM.
    window.cmdClose.UserClick();
    EXPECT_FALSE(window.IsLoaded());
    db::Database database = db::Database::Open(DatabasePath());
    EXPECT_EQ(database.OpenRecordset("CONVENIOS").Value("BENEFICIO"), vb::Variant("DESCONTO"));
}

TEST_F(RegisterWindowTest, TypingStopsAtTheColumnsWidth) {
    Type(window.txtFields[0], std::string(40, 'X'));
    EXPECT_EQ(window.txtFields[0].Text(), std::string(30, 'X'));
}

}  // namespace
