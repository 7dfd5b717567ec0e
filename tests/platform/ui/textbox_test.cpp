/*
 * Drives a text box on a small form through code, simulated typing and edits reported by the
 * backend, then checks the events raised and the text, caret and selection left behind. EditForm
 * logs each Change, KeyDown, KeyPress and KeyUp of Text1 into an EventLog. Before each test,
 * TextBoxTest shows the form and empties the log, so a test sees only its own events. Take returns
 * the log and also clears it. Several tests replace Text1's handlers to rewrite or drop keys and
 * text, some of them from inside a running handler.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/textbox.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"
#include "ui_fixture.h"

namespace {

using Events = std::vector<std::string>;

// Only Text1 gets handlers here; Text2 has none and is a second box for a handler to write into.
class EditForm : public ui::Form {
public:
    EditForm() : Form("EditForm") {
        Text1.Change = [this] { log.Add("Text1_Change:" + Text1.Text()); };
        // KeyPress logs the character code, while KeyDown and KeyUp log the key code: typing d
        // gives 100 for the character and 68 for the key.
        Text1.KeyPress = [this](int& keyAscii) { log.Add("Text1_KeyPress:" + std::to_string(keyAscii)); };
        Text1.KeyDown = [this](int& keyCode, int) { log.Add("Text1_KeyDown:" + std::to_string(keyCode)); };
        Text1.KeyUp = [this](int& keyCode, int) { log.Add("Text1_KeyUp:" + std::to_string(keyCode)); };
    }

    EventLog log;
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
};

class TextBoxTest : public UiTest {
protected:
    TextBoxTest() {
        // Shows the form, then throws away whatever was logged while showing, so every test starts
        // with an empty log.
        form.Show();
        form.log.Take();
    }
    EditForm form;
};

TEST_F(TextBoxTest, ChangeIsRaisedByCodeAndByTypingButNotForTheSameText) {
    form.Text1.SetText("abc");
    // Setting a new text from code raises Change once; setting the same text again raises nothing.
    EXPECT_EQ(form.log.Take(), (Events{"Text1_Change:abc"}));
    form.Text1.SetText("abc");
    EXPECT_EQ(form.log.Take(), Events{});

    // The caret sits after the third character, so the typed d is appended, and Change falls
    // between KeyPress and KeyUp.
    form.Text1.SetSelStart(3);
    form.TypeText("d");
    EXPECT_EQ(form.log.Take(),
              (Events{"Text1_KeyDown:68", "Text1_KeyPress:100", "Text1_Change:abcd", "Text1_KeyUp:68"}));
}

TEST_F(TextBoxTest, TypingReplacesTheSelectionAndCountsCharacters) {
    // Positions count characters, not bytes: in ração, start 1 with length 3 selects açã even
    // though some of those letters take more than one byte.
    form.Text1.SetText("ração");
    form.Text1.SetSelStart(1);
    form.Text1.SetSelLength(3);
    EXPECT_EQ(form.Text1.SelText(), "açã");
    form.TypeText("é");
    EXPECT_EQ(form.Text1.Text(), "réo");
    EXPECT_EQ(form.Text1.SelStart(), 2);

    // Backspace removes the character before the caret (é); Delete removes the one after it (o).
    form.PressKey(ui::vbKeyBack);
    EXPECT_EQ(form.Text1.Text(), "ro");
    form.PressKey(ui::vbKeyDelete);
    EXPECT_EQ(form.Text1.Text(), "r");
    // A start past the end is clamped to the length, 1; a negative start raises a runtime error.
    form.Text1.SetSelStart(99);
    EXPECT_EQ(form.Text1.SelStart(), 1);
    EXPECT_THROW(form.Text1.SetSelStart(-1), vb::RuntimeError);
}

TEST_F(TextBoxTest, MaxLengthLimitsTypingOnly) {
    // MaxLength stops typing at three characters, but text set from code may exceed it.
    form.Text1.SetMaxLength(3);
    form.TypeText("abcd");
    EXPECT_EQ(form.Text1.Text(), "abc");
    form.Text1.SetText("longer than three");
    EXPECT_EQ(form.Text1.Text(), "longer than three");

    // Typing over a selection may stay within the limit.
    form.Text1.SetText("abc");
    form.Text1.SetSelStart(0);
    form.Text1.SetSelLength(1);
    // Replacing one selected character keeps the length at three, so the typed z is accepted.
    form.TypeText("z");
    EXPECT_EQ(form.Text1.Text(), "zbc");

    // A paste keeps only what fits.
    form.Text1.SetText("a");
    // The backend reports aXYZ with the caret at 4; with a limit of 3 only aXY is kept, and the
    // caret ends at 3, the end of what was kept.
    form.Text1.UserEdit("aXYZ", 4);
    EXPECT_EQ(form.Text1.Text(), "aXY");
    EXPECT_EQ(form.Text1.SelStart(), 3);
}

TEST_F(TextBoxTest, LockedKeepsItsTextButRaisesKeyEvents) {
    form.Text1.SetText("fixo");
    form.Text1.SetLocked(true);
    // Drops the Change raised by setting the text, so only key events are left to compare.
    form.log.Take();
    form.TypeText("x");
    form.PressKey(ui::vbKeyBack);
    EXPECT_EQ(form.Text1.Text(), "fixo");
    // A locked box still raises all three key events for each key, backspace included, but raises
    // no Change because its text never changes.
    EXPECT_EQ(form.log.Take(), (Events{"Text1_KeyDown:88", "Text1_KeyPress:120", "Text1_KeyUp:88", "Text1_KeyDown:8",
                                       "Text1_KeyPress:8", "Text1_KeyUp:8"}));
}

TEST_F(TextBoxTest, KeyPressRewritesOrDropsTheKey) {
    // Writing 0 into keyAscii drops the key; any other value written back is typed in place of the
    // original.
    form.Text1.KeyPress = [this](int& keyAscii) {
        if (keyAscii == '-')
            keyAscii = 0;
        else
            keyAscii = vb::Asc(vb::UCase(vb::Chr(keyAscii)));
    };
    form.TypeText("a-ção");
    EXPECT_EQ(form.Text1.Text(), "AÇÃO");
}

TEST_F(TextBoxTest, ANumberBoxTakesDigitsBackspaceAndItsOwnMarksOnly) {
    form.Text1.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
    // Of R$ 12,5a/-3x only 1, 2, the comma, 5 and 3 survive, giving 12,53.
    form.TypeText("R$ 12,5a/-3x");
    EXPECT_EQ(form.Text1.Text(), "12,53");
    form.PressKey(ui::vbKeyBack);
    EXPECT_EQ(form.Text1.Text(), "12,5");
    // With no marks given, the delete character, backspace and a digit still pass unchanged.
    for (const int passes : {ui::kDeleteCharacter, ui::vbKeyBack, int{'0'}}) {
        int key = passes;
        ui::KeepNumberKeys(key);
        EXPECT_EQ(key, passes);
    }
    int comma = ',';
    ui::KeepNumberKeys(comma);  // no other marks asked for
    EXPECT_EQ(comma, 0);
}

TEST_F(TextBoxTest, EnterAndEscapeTypeNothingInASingleLineBox) {
    form.Text1.SetText("x");
    form.Text1.SetSelStart(1);
    form.PressKey(ui::vbKeyReturn);
    form.PressKey(ui::vbKeyEscape);
    EXPECT_EQ(form.Text1.Text(), "x");

    form.Text1.SetMultiLine(true);
    // Once the box is multi-line, a typed newline is stored as a carriage return followed by a
    // line feed.
    form.TypeText("\ny");
    EXPECT_EQ(form.Text1.Text(), "x\r\ny");
}

TEST_F(TextBoxTest, ChangeHandlersMayReenter) {
    // An upper-casing handler sets the text again from inside its own Change.
    form.Text1.Change = [this] {
        form.log.Add("Change:" + form.Text1.Text());
        const std::string upper = vb::UCase(form.Text1.Text());
        // The comparison ends the recursion: the nested Change finds REX already upper-case and
        // does not set it again, so the log holds two entries, with the outer one first.
        if (upper != form.Text1.Text()) form.Text1.SetText(upper);
    };
    form.Text1.SetText("rex");
    EXPECT_EQ(form.Text1.Text(), "REX");
    EXPECT_EQ(form.log.Take(), (Events{"Change:rex", "Change:REX"}));
}

// Handlers that cut or rewrite the text as the user types it: what was typed stays in the
// order typed, and the caret stands after it.
TEST_F(TextBoxTest, AHandlerThatRewritesTheTypedTextLeavesTheCaretAfterIt) {
    using Rewrite = std::function<std::string(const std::string&)>;
    const Rewrite firstTen = [](const std::string& text) { return vb::Left(text, 10); };
    const Rewrite capitals = [](const std::string& text) { return vb::UCase(text); };
    // Formats exactly eleven characters as three groups of three plus two, joined by dots and a
    // hyphen; any other length passes through, so partly typed text stays as typed.
    const Rewrite cpf = [](const std::string& text) {
        if (vb::Len(text) != 11) return text;
        return vb::Mid(text, 1, 3) + "." + vb::Mid(text, 4, 3) + "." + vb::Mid(text, 7, 3) + "-" + vb::Mid(text, 10, 2);
    };
    const Rewrite digitsOnly = [](const std::string& text) {
        std::string digits;
        for (const char c : text)
            if (c >= '0' && c <= '9') digits += c;
        return digits;
    };
    struct Case {
        const char* name;
        Rewrite rewrite;
        int caretBefore;  // where the typing starts, in the text "0123456"; -1: an empty box
        const char* typed;
        const char* text;
        int caret;
    };
    // Worked case: from 0123456 with the caret at 2, typing abcdef grows the text past ten
    // characters, and each time firstTen cuts from the end; the result is 01abcdef23 with the
    // caret at 8, just after the typed f.
    const Case cases[] = {
        {"cut at the end", firstTen, -1, "basal milhos", "basal milh", 10},
        {"cut while typing in the middle", firstTen, 2, "abcdef", "01abcdef23", 8},
        {"upper-cased", capitals, -1, "rex", "REX", 3},
        {"upper-cased in the middle", capitals, 3, "ab", "012AB3456", 5},
        {"grown by its marks", cpf, -1, "12345678901", "123.456.789-01", 14},
        {"a character taken out", digitsOnly, 3, "a9", "01293456", 4},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        // Captures the current case by reference and replaces the handler on each pass, so every
        // rewrite is set from inside Change.
        form.Text1.Change = [&] { form.Text1.SetText(tried.rewrite(form.Text1.Text())); };
        // Every rewrite leaves both starting texts unchanged, so setting them under the new
        // handler has no effect on them.
        form.Text1.SetText(tried.caretBefore < 0 ? "" : "0123456");
        form.Text1.SetFocus();
        // A caretBefore of -1 marks the empty box, where typing starts at 0.
        form.Text1.SetSelStart(std::max(tried.caretBefore, 0));
        form.TypeText(tried.typed);
        EXPECT_EQ(form.Text1.Text(), tried.text);
        EXPECT_EQ(form.Text1.SelStart(), tried.caret);
        EXPECT_EQ(form.Text1.SelLength(), 0);
    }

    // So do an edit the backend made and a key handler; code, and a handler that sets another
    // box, put the caret at the start as ever.
    form.Text1.Change = [this] {
        form.Text1.SetText(vb::Left(form.Text1.Text(), 10));
        form.Text2.SetText(form.Text1.Text());
    };
    form.Text1.SetText("");
    // A backend edit of basal milhos with the caret at 12 is cut to ten characters, and the caret
    // follows to 10; Text2, set by code, keeps its caret at 0.
    form.Text1.UserEdit("basal milhos", 12);
    EXPECT_EQ(form.Text1.SelStart(), 10);
    EXPECT_EQ(form.Text2.Text(), "basal milh");
    EXPECT_EQ(form.Text2.SelStart(), 0);
    // Text set from a key handler is treated like typing: the caret lands at 5, the end of basal,
    // while the plain SetText that follows puts it at 0.
    form.Text1.KeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::vbKeyUp) form.Text1.SetText("basal");
    };
    form.PressKey(ui::vbKeyUp);
    EXPECT_EQ(form.Text1.SelStart(), 5);
    form.Text1.SetText("proteico");
    EXPECT_EQ(form.Text1.SelStart(), 0);
}

TEST_F(TextBoxTest, AHandlerMayRehookItselfWhileRunning) {
    // The handler replaces itself but still finishes its own body, so the first Change logs
    // first:a and the next Change runs the new handler.
    form.Text1.Change = [this] {
        form.Text1.Change = [this] { form.log.Add("second"); };
        form.log.Add("first:" + form.Text1.Text());
    };
    form.Text1.SetText("a");
    form.Text1.SetText("b");
    EXPECT_EQ(form.log.Take(), (Events{"first:a", "second"}));
}

TEST_F(TextBoxTest, PasswordCharHidesOnlyTheDisplay) {
    // The mask changes only what is displayed; Text and the default value still return the digits
    // that were typed.
    form.Text1.SetPasswordChar("*");
    form.TypeText("1234");
    EXPECT_EQ(form.Text1.Text(), "1234");
    EXPECT_EQ(form.Text1.DefaultValue(), vb::Variant("1234"));
}

TEST_F(TextBoxTest, EditsReportedByTheBackendRaiseChange) {
    // A backend edit raises Change and moves the caret to the reported position; the same text
    // with only a new caret raises no Change.
    form.Text1.UserEdit("colado", 6);
    EXPECT_EQ(form.log.Take(), (Events{"Text1_Change:colado"}));
    EXPECT_EQ(form.Text1.SelStart(), 6);
    form.Text1.UserEdit("colado", 2);
    EXPECT_EQ(form.log.Take(), Events{});
}

}  // namespace
