#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/rtf/document.h"
#include "platform/ui/control.h"
#include "platform/ui/data_binding.h"

namespace print {
class Printer;
}

namespace ui {

// LoadFile and SaveFile: the file holds RTF, or plain text in Windows-1252.
enum RichFileType : int { rtfRTF = 0, rtfText = 1 };

// The rich-text box: a formatted document with a selection. Text gives the plain text
// (paragraphs joined by CR LF), TextRTF the whole document as RTF. SelStart and SelLength
// count the characters of Text, a CR LF counting two. The selection's formatting reads as
// nullopt when the selection mixes values, as the old box read Null. Bound to a Memo field,
// the field holds the box's RTF text.
//
// For the backend: Text is raised for every change of the document (read Document()),
// Selection for the selection, Style for the right margin and Locked.
class RichTextBox : public VisualControl, public BoundControl {
public:
    RichTextBox(Form& form, std::string name, std::optional<int> index = std::nullopt);

    std::string_view TypeName() const override { return "RichTextBox"; }
    vb::Variant DefaultValue() const override { return Text(); }

    const rtf::Document& Document() const { return document_; }
    std::string Text() const;
    // Plain text in the box's Font; the caret goes to the start.
    void SetText(std::string_view text);
    std::string TextRTF() const;
    // A text that is not RTF is taken as plain text, as the old box took it.
    void SetTextRTF(std::string_view text);

    bool Locked() const { return locked_; }
    void SetLocked(bool locked);
    // The width at which lines wrap, in twips; 0 wraps at the box's edge.
    int RightMargin() const { return rightMargin_; }
    void SetRightMargin(int twips);

    int SelStart() const { return selStart_; }
    void SetSelStart(int start);
    int SelLength() const { return selLength_; }
    void SetSelLength(int length);
    std::string SelText() const;
    // Replaces the selection in the formatting of its first character (or of the one before
    // the caret); CR LF in the text starts new paragraphs. The caret follows the new text.
    void SetSelText(std::string_view text);

    std::optional<bool> SelBold() const;
    void SetSelBold(bool bold);
    std::optional<bool> SelItalic() const;
    void SetSelItalic(bool italic);
    std::optional<bool> SelUnderline() const;
    void SetSelUnderline(bool underline);
    std::optional<std::string> SelFontName() const;
    void SetSelFontName(const std::string& name);
    std::optional<double> SelFontSize() const;
    void SetSelFontSize(double points);
    // Without a colour of its own, text reads as black.
    std::optional<Color> SelColor() const;
    void SetSelColor(Color color);
    // Of the paragraphs the selection touches.
    std::optional<rtf::Alignment> SelAlignment() const;
    void SetSelAlignment(rtf::Alignment alignment);

    // Error 53 for a missing file.
    void LoadFile(std::string_view path, int fileType = rtfRTF);
    // Error 76 when the folder does not exist.
    void SaveFile(std::string_view path, int fileType = rtfRTF) const;
    // Prints the selection, or the whole document when nothing is selected, as a document of
    // its own.
    void SelPrint(print::Printer& printer) const;

    std::function<void()> Change;
    std::function<void()> SelChange;

    // The backend reports an edit the user made, with the caret after it.
    void UserEdit(rtf::Document document, int caret);
    void UserSelect(int start, int length);

protected:
    bool TakesFocus() const override { return true; }
    bool TakesReturnKey() const override { return true; }
    // Typing replaces the selection; Enter starts a paragraph.
    void CharTyped(int keyAscii) override;
    // Delete.
    void KeyAction(int keyCode, int shift) override;
    vb::Variant FieldValue() const override { return TextRTF(); }
    void ShowFieldValue(const vb::Variant& value) override;

private:
    // Backspace (-1) and Delete (+1): the selection, or else the character beside the caret.
    void Erase(int direction);
    // Replaces the document and puts the selection at `start` (plain-text positions);
    // `edited` marks the field changed. Raises Change when the document differs.
    void Replace(rtf::Document document, bool edited, int start = 0, int length = 0);
    template <typename Read>
    auto Common(Read read) const -> std::optional<decltype(read(rtf::CharFormat{}))>;
    template <typename Apply>
    void Format(Apply apply);

    rtf::Document document_;
    bool locked_ = false;
    int rightMargin_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
};

}  // namespace ui
