#pragma once

#include <functional>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/data_binding.h"
#include "platform/ui/edit_buffer.h"

namespace ui {

// The text box. Text is UTF-8; MaxLength, SelStart and SelLength count characters. A line
// break of a multi-line box is "\r\n", as the old one held it. Bound to a field, it shows
// the field as text.
class TextBox : public VisualControl, public BoundControl {
public:
    using VisualControl::VisualControl;

    std::string_view TypeName() const override { return "TextBox"; }
    vb::Variant DefaultValue() const override { return Text(); }

    const std::string& Text() const { return edit_.Text(); }
    // Raises Change when the text differs, whether the text comes from code, from a data
    // binding or from typing. The caret goes to the start; but a handler of the user's own
    // typing into the box (its KeyPress, or the Change of what was typed) that cuts or rewrites
    // the text leaves the caret after what was typed, so that the next key lands behind it.
    void SetText(std::string text);

    // 0: no limit. Limits typing only: code may set a longer text.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine);
    ui::ScrollBars ScrollBars() const { return scrollBars_; }
    void SetScrollBars(ui::ScrollBars scrollBars);
    // A locked box takes the focus and its key events but keeps its text against typing.
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);
    // Shown in place of every character; "" shows the text.
    const std::string& PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(std::string character);
    ui::Alignment Alignment() const { return alignment_; }
    void SetAlignment(ui::Alignment alignment);

    int SelStart() const { return edit_.SelStart(); }
    // Beyond the end: the end. Negative: error 380.
    void SetSelStart(int start);
    int SelLength() const { return edit_.SelLength(); }
    void SetSelLength(int length);
    std::string SelText() const { return edit_.SelText(); }
    // Replaces the selection (Change) and leaves the caret after the new text.
    void SetSelText(const std::string& text);

    std::function<void()> Change;

    // The backend reports an edit it made itself (paste, cut, drag), with the caret after it.
    void UserEdit(std::string text, int caret);
    // The backend reports the user's selection.
    void UserSelect(int start, int length);

protected:
    bool TakesFocus() const override { return true; }
    bool TakesReturnKey() const override { return multiLine_; }
    void CharTyped(int keyAscii) override;
    vb::Variant FieldValue() const override { return Text(); }
    void ShowFieldValue(const vb::Variant& value) override;
    void KeyAction(int keyCode, int shift) override;

private:
    // Types `insert` over the selection unless the box is locked or MaxLength forbids it.
    void TypeOver(std::string_view insert);
    void EditDone(const std::string& before);

    EditBuffer edit_;
    int maxLength_ = 0;
    bool multiLine_ = false;
    ui::ScrollBars scrollBars_ = ui::ScrollBars::None;
    bool locked_ = false;
    std::string passwordChar_;
    ui::Alignment alignment_ = ui::Alignment::Left;
};

}  // namespace ui
