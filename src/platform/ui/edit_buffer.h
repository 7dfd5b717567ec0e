#pragma once

#include <string>
#include <string_view>

namespace ui {

// The text, caret and selection of an editable box (text box, editable combo box). Positions
// and lengths count characters.
class EditBuffer {
public:
    const std::string& Text() const { return text_; }
    int Length() const;
    // New text, caret at the start.
    void Assign(std::string text);
    // New text in place of the user's edit (a handler cut or reformatted it as it was typed):
    // the caret keeps its place in the text before it when that stayed, else its distance from
    // the end, so that it stands after what the user typed.
    void Rewrite(std::string text);

    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    // Clamped to the text.
    void Select(int start, int length);
    std::string SelText() const;

    // Puts `insert` in place of the selection; the caret follows it.
    void ReplaceSelection(std::string_view insert);
    // The selection, or else the character before (Backspace) or after (Delete) the caret.
    // False when there was nothing to delete.
    bool Backspace();
    bool Delete();

private:
    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
};

}  // namespace ui
