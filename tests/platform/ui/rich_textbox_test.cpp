/*
 * Tests the rich-text box: plain and RTF text, formatting applied to the selection, paragraph
 * splitting and joining, files, printing, binding to a Memo field, and keyboard editing. RichForm
 * counts RichTextBox1's Change events, and the fixture points box at that control. Format getters
 * return nothing when the selection mixes values, and an empty selection reads the character
 * before the caret.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "data_fixture.h"
#include "platform/print/gui_app.h"
#include "platform/print/recording_printer.h"
#include "platform/rtf/writer.h"
#include "platform/ui/buttons.h"
#include "platform/ui/data_control.h"
#include "platform/ui/form.h"
#include "platform/ui/rich_textbox.h"
#include "platform/vb/errors.h"

namespace {

// A form with two rich boxes and a button, with a counter for RichTextBox1's Change events.
class RichForm : public ui::Form {
public:
    RichForm() : Form("frmTelaRece") {
        RichTextBox1.Change = [this] { ++changes; };
    }

    int changes = 0;
    ui::RichTextBox RichTextBox1{*this, "RichTextBox1"};
    ui::RichTextBox RichTextBox2{*this, "RichTextBox2"};
    ui::CommandButton CmdOk{*this, "CmdOk"};
};

class RichTextBoxTest : public UiTest {
protected:
    // Sets the start before the length, so the length is measured from the new start.
    void Select(int start, int length) {
        box.SetSelStart(start);
        box.SetSelLength(length);
    }

    // Reads the raw bytes of a file from the host folder behind drive C, for comparison with what
    // the box wrote.
    std::string HostFile(const std::string& name) const {
        std::ifstream in(root.Drive('C') / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    RichForm form;
    ui::RichTextBox& box = form.RichTextBox1;
};

// SetText fires Change once, and RTF copied from one box to another comes back unchanged.
TEST_F(RichTextBoxTest, TextAndRtfTextRoundTrip) {
    box.SetText("Amoxicilina 250 mg\r\nUso oral");
    EXPECT_EQ(box.Text(), "Amoxicilina 250 mg\r\nUso oral");
    EXPECT_EQ(form.changes, 1);
    EXPECT_TRUE(box.TextRTF().starts_with("{\\rtf"));

    form.RichTextBox2.SetTextRTF(box.TextRTF());
    EXPECT_EQ(form.RichTextBox2.TextRTF(), box.TextRTF());
    // Text that is not RTF is taken as plain text.
    form.RichTextBox2.SetTextRTF("sem formato");
    EXPECT_EQ(form.RichTextBox2.Text(), "sem formato");
}

TEST_F(RichTextBoxTest, FormattingActsOnTheSelectionAndReadsMixedAsNothing) {
    box.SetText("negrito normal");
    Select(0, 7);
    EXPECT_EQ(box.SelText(), "negrito");
    box.SetSelBold(true);
    box.SetSelFontName("Arial");
    box.SetSelFontSize(14);
    EXPECT_EQ(box.SelBold(), true);
    EXPECT_EQ(box.SelFontSize(), 14);
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 7);

    Select(0, 14);
    // Over "negrito normal", the bold and font name differ, so they read as nullopt; italic is
    // false throughout, so it reads as false.
    EXPECT_EQ(box.SelBold(), std::nullopt);
    EXPECT_EQ(box.SelFontName(), std::nullopt);
    EXPECT_EQ(box.SelItalic(), false);
    box.SetSelUnderline(true);
    box.SetSelColor(ui::vbRed);
    EXPECT_EQ(box.SelUnderline(), true);
    EXPECT_EQ(box.SelColor(), ui::vbRed);

    // The bold range splits the paragraph into two runs at character 7.
    const auto& runs = box.Document().paragraphs.at(0).runs;
    ASSERT_EQ(runs.size(), 2U);
    EXPECT_EQ(runs[0].text, "negrito");
    EXPECT_TRUE(runs[0].format.bold);
    EXPECT_FALSE(runs[1].format.bold);

    // The caret reads the format of the character before it.
    Select(3, 0);
    // An empty selection at 3 reads the bold of the character at 2, inside "negrito".
    EXPECT_EQ(box.SelBold(), true);
}

TEST_F(RichTextBoxTest, SelTextReplacesTheSelectionAndStartsParagraphsAtLineBreaks) {
    box.SetText("linha um\r\nlinha dois");
    Select(8, 2);  // the CR LF between the paragraphs
    EXPECT_EQ(box.SelText(), "\r\n");
    box.SetSelText(" e ");
    EXPECT_EQ(box.Text(), "linha um e linha dois");
    EXPECT_EQ(box.Document().paragraphs.size(), 1U);
    // The caret ends after the inserted text: 8 + 3 = 11.
    EXPECT_EQ(box.SelStart(), 11);

    Select(0, 5);
    box.SetSelBold(true);
    Select(2, 0);
    // The inserted text takes the format of the character before the caret, so the new second
    // paragraph starts bold; the caret goes to 2 + 4 = 6.
    box.SetSelText("X\r\nY");
    EXPECT_EQ(box.Text(), "liX\r\nYnha um e linha dois");
    ASSERT_EQ(box.Document().paragraphs.size(), 2U);
    EXPECT_TRUE(box.Document().paragraphs[1].runs.front().format.bold);
    EXPECT_EQ(box.SelStart(), 6);
}

TEST_F(RichTextBoxTest, AlignmentGoesToEveryParagraphTheSelectionTouches) {
    box.SetText("um\r\ndois\r\ntres");
    // Characters 1 to 4 cover the end of "um", its CR LF and the start of "dois", so paragraphs 0
    // and 1 are centred while 2 stays left.
    Select(1, 4);
    box.SetSelAlignment(rtf::Alignment::Center);
    const auto& paragraphs = box.Document().paragraphs;
    EXPECT_EQ(paragraphs[0].alignment, rtf::Alignment::Center);
    EXPECT_EQ(paragraphs[1].alignment, rtf::Alignment::Center);
    EXPECT_EQ(paragraphs[2].alignment, rtf::Alignment::Left);
    Select(0, 12);
    EXPECT_EQ(box.SelAlignment(), std::nullopt);
}

TEST_F(RichTextBoxTest, FilesLoadAndSaveAsRtfOrAsWindowsText) {
    box.SetText("Observação");
    Select(0, 3);
    box.SetSelItalic(true);
    box.SaveFile("C:\\receita.rtf");
    EXPECT_EQ(HostFile("receita.rtf"), box.TextRTF());
    // Loading under the upper-case name still finds the saved file.
    form.RichTextBox2.LoadFile("C:\\RECEITA.RTF");
    EXPECT_EQ(form.RichTextBox2.TextRTF(), box.TextRTF());

    box.SaveFile("C:\\receita.txt", ui::rtfText);
    // Plain-text saving writes one byte per accented letter, and loading it back restores the same
    // string.
    EXPECT_EQ(HostFile("receita.txt"), "Observa\xE7\xE3o");
    form.RichTextBox2.LoadFile("C:\\receita.txt", ui::rtfText);
    EXPECT_EQ(form.RichTextBox2.Text(), "Observação");

    // A missing file raises a runtime error with the FileNotFound number and does not load
    // anything.
    try {
        box.LoadFile("C:\\falta.rtf");
        ADD_FAILURE() << "a missing file loaded";
    } catch (const vb::RuntimeError& error) {
        EXPECT_EQ(error.Number(), vb::err::FileNotFound);
    }
}

TEST_F(RichTextBoxTest, SelPrintPrintsTheSelectionOrElseTheWholeText) {
    EnsureGuiApplication();
    print::RecordingPrinter printer;
    box.SetText("primeira\r\nsegunda\r\nterceira");
    box.SelPrint(printer);
    // Start 10 skips "primeira" (8 characters) and its CR LF, so 7 characters select "segunda".
    Select(10, 7);
    box.SelPrint(printer);
    const std::vector<print::RecordedJob> jobs = printer.Printed();
    ASSERT_EQ(jobs.size(), 2U);
    const auto printed = [&](std::size_t job) {
        // Each job's first call on its first page holds the printed document, converted here to
        // plain text.
        return rtf::ToPlainText(std::get<print::RichTextCall>(jobs[job].pages.at(0).calls.at(0)).document);
    };
    EXPECT_EQ(printed(0), "primeira\r\nsegunda\r\nterceira");
    EXPECT_EQ(printed(1), "segunda");
}

// A prescriptions' table whose text is a Memo field bound to a rich-text box.
class BoundRichTextTest : public DataTest {
protected:
    BoundRichTextTest() {
        db::Database database = db::Database::Open(DatabasePath());
        db::TableDef table("RECEITAS");
        db::FieldDef name = table.CreateField("RECNOME", db::FieldType::Text);
        name.size = 28;
        table.AppendField(name);
        db::FieldDef text = table.CreateField("RECTEXTO", db::FieldType::Memo);
        text.allowZeroLength = true;
        table.AppendField(text);
        database.AppendTableDef(table);
        database.Execute("INSERT INTO RECEITAS (RECNOME, RECTEXTO) VALUES (?, ?)", {"BRANCO", "texto simples"});
        // The second row's memo is Null, which the bound box shows as empty text.
        database.Execute("INSERT INTO RECEITAS (RECNOME, RECTEXTO) VALUES (?, ?)", {"OUTRA", vb::Null{}});
    }
};

TEST_F(BoundRichTextTest, TheMemoFieldHoldsTheBoxsRtfText) {
    ui::Form form("frmTelaRece");
    ui::DataControl data(form, "Data1");
    ui::RichTextBox box(form, "RichTextBox1");
    data.SetDatabaseName(DatabasePath());
    data.SetRecordSource("RECEITAS");
    box.SetDataSource(&data);
    box.SetDataField("RECTEXTO");
    form.Load();
    EXPECT_EQ(box.Text(), "texto simples");
    EXPECT_FALSE(box.DataChanged());

    // The selection starts at 0, so the first five characters become bold and the box holds
    // formatted text.
    box.SetSelLength(5);
    box.SetSelBold(true);
    const std::string rtfText = box.TextRTF();
    // Moving to the next row writes the box's RTF into the first row's memo.
    data.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(box.Text(), "");

    db::Database database = db::Database::Open(DatabasePath());
    db::Recordset stored =
        database.OpenRecordset("SELECT * FROM RECEITAS WHERE RECNOME = ?", db::RecordsetType::Dynaset, {"BRANCO"});
    EXPECT_EQ(stored.Value("RECTEXTO"), vb::Variant(rtfText));
    form.Unload();
}

TEST_F(RichTextBoxTest, EnterBelongsToTheBoxNotToTheDefaultButton) {
    int clicks = 0;
    form.CmdOk.SetDefault(true);
    form.CmdOk.Click = [&] { ++clicks; };
    form.Show();
    box.SetFocus();
    // Return is sent to the focused rich box, so the default button's Click never runs.
    form.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(clicks, 0);
}

TEST_F(RichTextBoxTest, TypingReplacesTheSelectionAfterKeyPressMayRewriteOrDropTheKey) {
    box.KeyPress = [](int& key) {
        if (key == 'x') key = 'X';
        // Setting the key to 0 drops it, so of "xq" only "X" is typed.
        if (key == 'q') key = 0;
    };
    form.Show();
    box.SetFocus();
    box.SetTextRTF(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 Dose: {\b 2 ml}\par})");
    Select(6, 1);
    form.changes = 0;
    form.TypeText("xq");
    // The typed "X" replaces the selected "2" and keeps its bold, and Change fires once because
    // the dropped key changes nothing.
    EXPECT_EQ(box.Text().substr(0, 9), "Dose: X m");
    EXPECT_EQ(box.SelStart(), 7);
    EXPECT_EQ(box.SelLength(), 0);
    EXPECT_EQ(box.SelBold(), std::optional<bool>(true));
    EXPECT_EQ(form.changes, 1);
}

TEST_F(RichTextBoxTest, EnterBackspaceAndDeleteEditParagraphs) {
    form.Show();
    box.SetFocus();
    box.SetText("ab");
    Select(1, 0);
    // Return inserts CR LF and starts a second paragraph, leaving the caret after the break at 3.
    form.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(box.Text(), "a\r\nb");
    EXPECT_EQ(box.Document().paragraphs.size(), 2U);
    EXPECT_EQ(box.SelStart(), 3);
    // Backspace at the start of a paragraph removes the whole CR LF and joins the paragraphs
    // again.
    form.PressKey(ui::vbKeyBack);
    EXPECT_EQ(box.Text(), "ab");
    EXPECT_EQ(box.SelStart(), 1);
    form.PressKey(ui::vbKeyDelete);
    EXPECT_EQ(box.Text(), "a");
    // Delete at the end of the text changes nothing; Backspace over a selection removes just that
    // selection.
    form.PressKey(ui::vbKeyDelete);
    Select(0, 1);
    form.PressKey(ui::vbKeyBack);
    EXPECT_EQ(box.Text(), "");
    box.SetText("ab");
    // A locked box ignores both typed characters and Backspace.
    box.SetLocked(true);
    form.TypeText("z");
    form.PressKey(ui::vbKeyBack);
    EXPECT_EQ(box.Text(), "ab");
}

}  // namespace
