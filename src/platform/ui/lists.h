#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/data_binding.h"
#include "platform/ui/edit_buffer.h"

namespace ui {

// The items of a list or combo box with their ItemData, and the selected one (ListIndex).
class ListControl : public VisualControl {
public:
    using VisualControl::VisualControl;

    int ListCount() const { return static_cast<int>(items_.size()); }
    // "" outside the list, as the old List(i) read.
    std::string List(int index) const;
    // Error 381 outside the list.
    void SetList(int index, std::string text);
    // At `index` (error 5 beyond ListCount), else at the end, or in order when Sorted.
    void AddItem(std::string item, std::optional<int> index = std::nullopt);
    // Error 5 outside the list. The selection follows its item, or is lost with it.
    void RemoveItem(int index);
    void Clear();
    // Where the last AddItem put its item; -1 before any.
    int NewIndex() const { return newIndex_; }
    std::int32_t ItemData(int index) const;
    void SetItemData(int index, std::int32_t data);
    // Items are kept in order, letter case and accents aside. Set it before filling.
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted) { sorted_ = sorted; }

    // -1: nothing selected.
    int ListIndex() const { return listIndex_; }
    // -1 .. ListCount - 1, else error 380. Every assignment raises Click, as the old boxes did.
    void SetListIndex(int index);

    // The user chose an item (a click on it, or in the drop-down list).
    virtual void UserSelect(int index);

protected:
    bool TakesFocus() const override { return true; }
    // Up and Down move the selection.
    void KeyAction(int keyCode, int shift) override;
    // The next item that begins with the typed character becomes the selection.
    void SelectByInitial(int keyAscii);
    // After the selection moved (before Click).
    virtual void SelectionMoved() {}
    void SetListIndexQuietly(int index) { listIndex_ = index; }
    // Index of the item equal to `text` (letter case aside), or -1.
    int FindExact(const std::string& text) const;
    // The selection marks of a multi-select list.
    bool Marked(int index) const { return items_[static_cast<std::size_t>(index)].marked; }
    void SetMarked(int index, bool marked) { items_[static_cast<std::size_t>(index)].marked = marked; }
    // Error 381 outside the list.
    void CheckIndex(int index) const;

private:
    struct Item {
        std::string text;
        std::int32_t data = 0;
        bool marked = false;
    };

    std::vector<Item> items_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    bool sorted_ = false;
};

class ListBox : public ListControl {
public:
    using ListControl::ListControl;

    enum class MultiSelectMode { None = 0, Simple = 1, Extended = 2 };

    std::string_view TypeName() const override { return "ListBox"; }
    vb::Variant DefaultValue() const override { return Text(); }

    // The selected item's text; "" when none.
    std::string Text() const { return List(ListIndex()); }
    MultiSelectMode MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(MultiSelectMode mode);
    // Error 381 outside the list. Without multi-select, Selected(i) is ListIndex == i.
    bool Selected(int index) const;
    // Marks or unmarks an item and raises Click; without multi-select, marking selects it.
    void SetSelected(int index, bool selected);
    int SelCount() const;

    // A click on an item: without multi-select it selects it; Simple toggles its mark;
    // Extended marks it alone.
    void UserSelect(int index) override;

protected:
    void CharTyped(int keyAscii) override { SelectByInitial(keyAscii); }

private:
    MultiSelectMode multiSelect_ = MultiSelectMode::None;
};

enum class ComboStyle { DropdownCombo = 0, SimpleCombo = 1, DropdownList = 2 };

// The combo box in its three styles. In the two editable ones, Text is free and typing raises
// Change; in the drop-down list, Text is always the selected item's (or ""). Clear empties the
// text in every style; losing the selection otherwise leaves an editable box's text alone.
// Bound to a field, its text is the field's; a drop-down list selects the item of that text.
class ComboBox : public ListControl, public BoundControl {
public:
    using ListControl::ListControl;

    std::string_view TypeName() const override { return "ComboBox"; }
    vb::Variant DefaultValue() const override { return Text(); }

    ComboStyle Style() const { return style_; }
    void SetStyle(ComboStyle style);

    const std::string& Text() const { return edit_.Text(); }
    // Editable styles: the text (Change when it differs); the selection becomes the item of
    // that text, if any, without Click. The caret goes as in a text box (TextBox::SetText). Drop-down list: selects the
    // item of that text (letter case aside), raising Click; a text that is not in the list is refused with error 383.
    void SetText(std::string text);

    int SelStart() const { return edit_.SelStart(); }
    void SetSelStart(int start);
    int SelLength() const { return edit_.SelLength(); }
    void SetSelLength(int length);
    std::string SelText() const { return edit_.SelText(); }

    std::function<void()> Change;

    // The backend reports an edit of the editable text that it made itself.
    void UserEdit(std::string text, int caret);
    using ListControl::UserSelect;
    // The backend reports the user's selection in the editable text.
    void UserSelect(int start, int length);

protected:
    void CharTyped(int keyAscii) override;
    void KeyAction(int keyCode, int shift) override;
    void SelectionMoved() override;
    vb::Variant FieldValue() const override { return Text(); }
    void ShowFieldValue(const vb::Variant& value) override;

private:
    bool Editable() const { return style_ != ComboStyle::DropdownList; }
    // The selection of an editable box follows its text to the item that reads the same.
    void SelectItemOfText();

    ComboStyle style_ = ComboStyle::DropdownCombo;
    EditBuffer edit_;
};

}  // namespace ui
