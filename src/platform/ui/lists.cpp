/*
 * ListControl keeps the items (text and a data number), listIndex_ as the selection (-1 for none)
 * and newIndex_ as the place of the last added item; changes are passed on through Changed, and
 * selection moves through SelectionMoved. ListBox adds marks for multiple selection on top of
 * ListIndex. ComboBox adds an edit buffer: an editable box keeps its own text and selects the item
 * that matches it exactly, while a list-only box shows the selected item's text and takes typed
 * characters as initials. Most user paths (UserSelect, UserEdit, CharTyped, KeyAction) end in the
 * same setters that code calls, so both raise the same events.
 */
#include "platform/ui/lists.h"

#include "platform/ui/keys.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

namespace ui {

// An index out of range gives "" instead of raising, so List(-1) reads as empty text when nothing
// is selected.
std::string ListControl::List(int index) const {
    if (index < 0 || index >= ListCount()) return {};
    return items_[static_cast<std::size_t>(index)].text;
}

void ListControl::CheckIndex(int index) const {
    if (index < 0 || index >= ListCount()) vb::Raise(err::InvalidPropertyArrayIndex);
}

void ListControl::SetList(int index, std::string text) {
    CheckIndex(index);
    items_[static_cast<std::size_t>(index)].text = std::move(text);
    Changed(Property::List);
    // Renaming the selected item runs SelectionMoved, so a combo box's text follows the new name.
    if (index == listIndex_) SelectionMoved();
}

void ListControl::AddItem(std::string item, std::optional<int> index) {
    int place = ListCount();
    // An explicit index may equal ListCount (append) and overrides sorting.
    if (index) {
        if (*index < 0 || *index > ListCount()) vb::Raise(vb::err::InvalidProcedureCall);
        place = *index;
    } else if (sorted_) {
        place = 0;
        while (place < ListCount() && vb::StrComp(List(place), item, vb::Compare::Text) <= 0) ++place;
    }
    items_.insert(items_.begin() + place, Item{std::move(item)});
    newIndex_ = place;
    // The selection index moves with its item, without SelectionMoved or Click.
    if (listIndex_ >= place) ++listIndex_;
    Changed(Property::List);
}

void ListControl::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) vb::Raise(vb::err::InvalidProcedureCall);
    items_.erase(items_.begin() + index);
    // Removing an item above the selection shifts the index, while removing the selected one
    // clears it through SelectionMoved; neither raises Click.
    if (index < listIndex_) {
        --listIndex_;
    } else if (index == listIndex_) {
        listIndex_ = -1;
        SelectionMoved();
    }
    Changed(Property::List);
}

void ListControl::Clear() {
    items_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    SelectionMoved();
    Changed(Property::List);
}

std::int32_t ListControl::ItemData(int index) const {
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)].data;
}

void ListControl::SetItemData(int index, std::int32_t data) {
    CheckIndex(index);
    items_[static_cast<std::size_t>(index)].data = data;
}

void ListControl::SetListIndex(int index) {
    // -1 clears the selection, and Click is raised on every call, even with an unchanged index.
    if (index < -1 || index >= ListCount()) vb::Raise(err::InvalidPropertyValue);
    listIndex_ = index;
    SelectionMoved();
    Changed(Property::ListIndex);
    RaiseEvent(Click);
}

void ListControl::UserSelect(int index) {
    // User picks outside the list are ignored rather than raised as errors.
    if (index >= 0 && index < ListCount()) SetListIndex(index);
}

void ListControl::KeyAction(int keyCode, int /*shift*/) {
    // With no selection, Down goes to item 0 and Up does nothing; neither key wraps.
    if (keyCode == vbKeyDown && listIndex_ < ListCount() - 1) SetListIndex(listIndex_ + 1);
    if (keyCode == vbKeyUp && listIndex_ > 0) SetListIndex(listIndex_ - 1);
}

void ListControl::SelectByInitial(int keyAscii) {
    const std::string initial = vb::UCase(vb::Chr(keyAscii));
    // The search starts after the selection and wraps. With 5 items and ListIndex 2 it tries 3, 4,
    // 0, 1, 2; with no selection it starts at 0, and an empty list is skipped.
    for (int step = 1; step <= ListCount(); ++step) {
        const int candidate = (listIndex_ + step) % ListCount();
        if (vb::UCase(vb::Left(List(candidate), 1)) == initial) {
            SetListIndex(candidate);
            return;
        }
    }
}

int ListControl::FindExact(const std::string& text) const {
    for (int index = 0; index < ListCount(); ++index)
        if (vb::StrComp(List(index), text, vb::Compare::Text) == 0) return index;
    return -1;
}

void ListBox::SetMultiSelect(MultiSelectMode mode) {
    multiSelect_ = mode;
    Changed(Property::Style);
}

bool ListBox::Selected(int index) const {
    CheckIndex(index);
    return multiSelect_ == MultiSelectMode::None ? index == ListIndex() : Marked(index);
}

void ListBox::SetSelected(int index, bool selected) {
    CheckIndex(index);
    if (multiSelect_ == MultiSelectMode::None) {
        // In single mode, clearing an item that is not selected does nothing.
        if (selected)
            SetListIndex(index);
        else if (index == ListIndex())
            SetListIndex(-1);
        return;
    }
    SetMarked(index, selected);
    // In multiple mode the item is marked and becomes ListIndex, and Click is raised here.
    SetListIndexQuietly(index);
    Changed(Property::List);
    RaiseEvent(Click);
}

int ListBox::SelCount() const {
    if (multiSelect_ == MultiSelectMode::None) return ListIndex() >= 0 ? 1 : 0;
    int count = 0;
    for (int index = 0; index < ListCount(); ++index) count += Marked(index) ? 1 : 0;
    return count;
}

void ListBox::UserSelect(int index) {
    if (index < 0 || index >= ListCount()) return;
    switch (multiSelect_) {
    case MultiSelectMode::None: SetListIndex(index); break;
    // Simple toggles the item's mark, while Extended clears every mark before marking the item.
    case MultiSelectMode::Simple: SetSelected(index, !Marked(index)); break;
    case MultiSelectMode::Extended:
        for (int other = 0; other < ListCount(); ++other) SetMarked(other, false);
        SetSelected(index, true);
        break;
    }
}

void ComboBox::SetStyle(ComboStyle style) {
    style_ = style;
    Changed(Property::Style);
}

void ComboBox::SetText(std::string text) {
    if (!Editable()) {
        const int index = FindExact(text);
        // A list-only box takes only the exact text of an item; any other text raises
        // TextPropertyReadOnly.
        if (index < 0) vb::Raise(err::TextPropertyReadOnly);
        SetListIndex(index);
        return;
    }
    if (text == edit_.Text()) return;
    if (TakingUserInput())
        edit_.Rewrite(std::move(text));
    else
        edit_.Assign(std::move(text));
    // The item with exactly this text becomes the selection, or none if no item matches.
    SelectItemOfText();
    Changed(Property::Text);
    NoteEdit();
    RaiseEvent(Change);
}

void ComboBox::ShowFieldValue(const vb::Variant& value) {
    std::string text = FieldText(value);
    if (!Editable()) {
        const int index = FindExact(text);
        // A list-only box raises Click only when the item changes and never raises Change; text
        // matching no item clears the selection.
        if (index == ListIndex()) {
            Filled();
            return;
        }
        SetListIndexQuietly(index);
        SelectionMoved();
        Changed(Property::ListIndex);
        Filled();
        RaiseEvent(Click);
        return;
    }
    Filled();
    if (text == edit_.Text()) return;
    edit_.Assign(std::move(text));
    SelectItemOfText();
    Changed(Property::Text);
    RaiseEvent(Change);
}

void ComboBox::SelectItemOfText() {
    const int index = FindExact(edit_.Text());
    // The index is set quietly so the item's text does not overwrite the edit buffer.
    if (index == ListIndex()) return;
    SetListIndexQuietly(index);
    Changed(Property::ListIndex);
}

void ComboBox::SetSelStart(int start) {
    if (start < 0) vb::Raise(err::InvalidPropertyValue);
    edit_.Select(start, 0);
    Changed(Property::Selection);
}

void ComboBox::SetSelLength(int length) {
    if (length < 0) vb::Raise(err::InvalidPropertyValue);
    // SelLength keeps the current SelStart.
    edit_.Select(edit_.SelStart(), length);
    Changed(Property::Selection);
}

void ComboBox::UserEdit(std::string text, int caret) {
    if (!Editable()) return;
    const UserInput input(*this);
    const std::string before = edit_.Text();
    edit_.Assign(std::move(text));
    edit_.Select(caret, 0);
    Changed(Property::Selection);
    // The caret is applied and notified even when the text is unchanged; Change runs only when the
    // text differs.
    if (edit_.Text() == before) return;
    SelectItemOfText();
    Changed(Property::Text);
    NoteEdit();
    RaiseEvent(Change);
}

void ComboBox::CharTyped(int keyAscii) {
    if (!Editable()) {
        SelectByInitial(keyAscii);
        return;
    }
    // An editable box ignores Enter and Esc; a list-only box treats every character as an initial.
    if (keyAscii == vbKeyReturn || keyAscii == vbKeyEscape) return;
    // The edit is made on a copy and passed through UserEdit, so the list match and Change happen
    // once.
    EditBuffer typed = edit_;
    if (keyAscii == vbKeyBack)
        typed.Backspace();
    else
        typed.ReplaceSelection(vb::Chr(keyAscii));
    UserEdit(typed.Text(), typed.SelStart());
}

void ComboBox::UserSelect(int start, int length) {
    if (!Editable()) return;
    edit_.Select(start, length);
    Changed(Property::Selection);
}

void ComboBox::KeyAction(int keyCode, int shift) {
    // Delete edits only an editable box; all other keys, and Delete on a list-only box, go to the
    // list's Up/Down handling.
    if (keyCode == vbKeyDelete && Editable()) {
        EditBuffer typed = edit_;
        typed.Delete();
        UserEdit(typed.Text(), typed.SelStart());
        return;
    }
    ListControl::KeyAction(keyCode, shift);
}

void ComboBox::SelectionMoved() {
    // An editable box keeps its text when it loses its selection but not its list.
    if (ListIndex() < 0 && Editable() && ListCount() > 0) return;
    const std::string before = edit_.Text();
    edit_.Assign(List(ListIndex()));
    Changed(Property::Text);
    // NoteEdit runs only when the shown text really changed.
    if (edit_.Text() != before) NoteEdit();
}

}  // namespace ui
