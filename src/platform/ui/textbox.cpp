/*
 * Carries out the text box's edits on one edit buffer, whether they come from code, from a data
 * binding, from the keys the control receives or from edits the backend made itself. Each user
 * path snapshots the text, changes the buffer and ends in EditDone. EditDone always marks the
 * selection changed; only when the text differs does it also mark the text changed, call NoteEdit
 * and raise Change. SetText and ShowFieldValue return early when the text is unchanged.
 */
#include "platform/ui/textbox.h"

#include <algorithm>

#include "platform/ui/keys.h"
#include "platform/vb/codec.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

namespace ui {

void TextBox::SetText(std::string text) {
    if (text == edit_.Text()) return;
    // Inside a handler of the user's own input, Rewrite keeps the caret where typing left it;
    // elsewhere Assign puts the caret at the start.
    if (TakingUserInput())
        edit_.Rewrite(std::move(text));
    else
        edit_.Assign(std::move(text));
    Changed(Property::Text);
    NoteEdit();
    RaiseEvent(Change);
}

void TextBox::ShowFieldValue(const vb::Variant& value) {
    std::string text = FieldText(value);
    // Filled runs before the comparison, so a field equal to the shown text still counts as
    // filled. Unlike SetText, no NoteEdit follows.
    Filled();
    if (text == edit_.Text()) return;
    edit_.Assign(std::move(text));
    Changed(Property::Text);
    RaiseEvent(Change);
}

void TextBox::SetMaxLength(int length) {
    // Zero is accepted and lifts the limit; only negative values raise.
    if (length < 0) vb::Raise(err::InvalidPropertyValue);
    maxLength_ = length;
    Changed(Property::Style);
}

void TextBox::SetMultiLine(bool multiLine) {
    multiLine_ = multiLine;
    Changed(Property::Style);
}

void TextBox::SetScrollBars(ui::ScrollBars scrollBars) {
    scrollBars_ = scrollBars;
    Changed(Property::Style);
}

void TextBox::SetLocked(bool locked) {
    locked_ = locked;
    Changed(Property::Style);
}

void TextBox::SetPasswordChar(std::string character) {
    passwordChar_ = std::move(character);
    Changed(Property::Style);
}

void TextBox::SetAlignment(ui::Alignment alignment) {
    alignment_ = alignment;
    Changed(Property::Style);
}

void TextBox::SetSelStart(int start) {
    if (start < 0) vb::Raise(err::InvalidPropertyValue);
    // Setting a new start collapses the selection to a bare caret.
    edit_.Select(start, 0);
    Changed(Property::Selection);
}

void TextBox::SetSelLength(int length) {
    if (length < 0) vb::Raise(err::InvalidPropertyValue);
    // Keeps the current start and changes only the length.
    edit_.Select(edit_.SelStart(), length);
    Changed(Property::Selection);
}

void TextBox::SetSelText(const std::string& text) {
    const std::string before = edit_.Text();
    edit_.ReplaceSelection(text);
    EditDone(before);
}

void TextBox::UserEdit(std::string text, int caret) {
    // The UserInput object lives until the method ends, spanning EditDone and any Change handler
    // it runs.
    const UserInput input(*this);
    const std::string before = edit_.Text();
    // A paste longer than MaxLength allows keeps only what fits, as typing does.
    const int excess = maxLength_ > 0 ? vb::Len(text) - std::max(maxLength_, vb::Len(before)) : 0;
    // The limit is MaxLength or the old length, whichever is larger. For example, with MaxLength
    // 5, old text "abc" and a pasted result "abXYZWc" with caret 6, the excess is 2; Left 4 plus
    // Mid from 7 gives "abXYc", and the caret moves to 4.
    if (excess > 0) {
        // The cut is capped at the caret, so it removes only characters just before the caret and
        // never goes past the start.
        const int cut = std::min(excess, caret);
        text = vb::Left(text, caret - cut) + vb::Mid(text, caret + 1);
        caret -= cut;
    }
    edit_.Assign(std::move(text));
    edit_.Select(caret, 0);
    EditDone(before);
}

void TextBox::UserSelect(int start, int length) {
    edit_.Select(start, length);
    Changed(Property::Selection);
}

void TextBox::CharTyped(int keyAscii) {
    // A locked box ignores typed characters completely: no Change and no selection update.
    if (locked_) return;
    const std::string before = edit_.Text();
    switch (keyAscii) {
    case vbKeyBack: edit_.Backspace(); break;
    case vbKeyReturn:
        // In a single-line box Return returns before EditDone, so nothing is reported.
        if (!multiLine_) return;
        TypeOver("\r\n");
        break;
    case vbKeyEscape: return;
    // Any other code is inserted as its Chr, subject to MaxLength in TypeOver.
    default: TypeOver(vb::Chr(keyAscii));
    }
    EditDone(before);
}

void TextBox::KeyAction(int keyCode, int /*shift*/) {
    // Only Delete is handled here; the shift state is ignored, and a locked box ignores Delete as
    // well.
    if (keyCode != vbKeyDelete || locked_) return;
    const std::string before = edit_.Text();
    edit_.Delete();
    EditDone(before);
}

void TextBox::TypeOver(std::string_view insert) {
    // Computes the length after the insert replaces the selection. With 5 characters, 2 of them
    // selected, and 1 inserted, the result is 4, which MaxLength 5 allows. Otherwise the insert is
    // dropped whole, so "\r\n" never goes in half.
    const int length = edit_.Length() - edit_.SelLength() + vb::Len(insert);
    if (maxLength_ > 0 && length > maxLength_) return;
    edit_.ReplaceSelection(insert);
}

void TextBox::EditDone(const std::string& before) {
    // Reported on every edit path, even when the text ends up the same.
    Changed(Property::Selection);
    if (edit_.Text() == before) return;
    Changed(Property::Text);
    NoteEdit();
    RaiseEvent(Change);
}

}  // namespace ui
