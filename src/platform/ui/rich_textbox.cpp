/*
 * Keeps a formatted document and a selection counted in plain-text positions. Every edit flattens
 * the document into one row of formatted cells, changes that row, and rebuilds paragraphs and runs
 * from it. CellAt and PositionOf translate between plain-text positions, where a paragraph end or
 * a line break counts two, and cell indexes. ParagraphOf tells which paragraph's settings a cell
 * falls under. Every new document goes through Replace, which stores it with a selection, signals
 * the backend and raises Change.
 */
#include "platform/ui/rich_textbox.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/fs/hostfile.h"
#include "platform/fs/paths.h"
#include "platform/print/printer.h"
#include "platform/rtf/reader.h"
#include "platform/rtf/writer.h"
#include "platform/ui/keys.h"
#include "platform/vb/codec.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

namespace ui {

namespace {

constexpr char32_t kParagraphEnd = U'\n';
constexpr char32_t kLineBreak = U'\v';

// The document as a row of characters, each with its format; a paragraph's end is a
// character too, and the paragraphs keep their own settings (their runs left empty).
struct Cell {
    char32_t character;
    rtf::CharFormat format;
};

struct Flat {
    std::vector<Cell> cells;
    std::vector<rtf::Paragraph> paragraphs;
};

// A paragraph end and a line break are CR LF in the plain text.
int Width(const Cell& cell) { return cell.character == kParagraphEnd || cell.character == kLineBreak ? 2 : 1; }

Flat Flatten(const rtf::Document& document) {
    Flat flat;
    for (std::size_t p = 0; p < document.paragraphs.size(); ++p) {
        const rtf::Paragraph& paragraph = document.paragraphs[p];
        rtf::Paragraph settings = paragraph;
        settings.runs.clear();
        flat.paragraphs.push_back(settings);
        rtf::CharFormat last;
        for (const rtf::Run& run : paragraph.runs) {
            for (const char32_t character : vb::ToU32(run.text)) flat.cells.push_back(Cell{character, run.format});
            last = run.format;
        }
        // Only paragraphs before the last get an end cell, so N paragraphs give N-1 ends, which
        // keeps the end cells matched to flat.paragraphs index by index. The end takes the format
        // of its paragraph's last run, or a default format when the paragraph has no runs.
        if (p + 1 < document.paragraphs.size()) flat.cells.push_back(Cell{kParagraphEnd, last});
    }
    return flat;
}

rtf::Document Rebuild(const Flat& flat, const rtf::Document& original) {
    rtf::Document document = original;
    document.paragraphs.clear();
    std::size_t paragraph = 0;
    // at throws when there are no paragraph settings. Each paragraph end moves to the next
    // settings entry, so the cells need exactly one end fewer than there are entries.
    document.paragraphs.push_back(flat.paragraphs.at(0));
    for (const Cell& cell : flat.cells) {
        if (cell.character == kParagraphEnd) {
            ++paragraph;
            document.paragraphs.push_back(flat.paragraphs.at(paragraph));
            continue;
        }
        auto& runs = document.paragraphs.back().runs;
        // Adjacent cells with equal formats share one run, and a new run starts at each change of
        // format.
        if (runs.empty() || !(runs.back().format == cell.format)) runs.push_back(rtf::Run{{}, cell.format});
        vb::AppendUtf8(runs.back().text, cell.character);
    }
    return document;
}

// The cell at a plain-text position; a position inside a CR LF counts as after it.
std::size_t CellAt(const Flat& flat, int position) {
    int reached = 0;
    std::size_t index = 0;
    while (index < flat.cells.size() && reached < position) reached += Width(flat.cells[index++]);
    return index;
}

int PositionOf(const Flat& flat, std::size_t cell) {
    int position = 0;
    for (std::size_t index = 0; index < cell && index < flat.cells.size(); ++index)
        position += Width(flat.cells[index]);
    return position;
}

std::size_t ParagraphOf(const Flat& flat, std::size_t cell) {
    // The number of paragraph end cells before `cell` is the index of its paragraph in
    // flat.paragraphs.
    return static_cast<std::size_t>(std::count_if(flat.cells.begin(),
                                                  flat.cells.begin() + static_cast<std::ptrdiff_t>(cell),
                                                  [](const Cell& c) { return c.character == kParagraphEnd; }));
}

rtf::Color ToRtfColor(Color color) {
    // Color keeps red in the low byte, then green, then blue: 0x00FF8000 gives red 0, green 128
    // and blue 255.
    return rtf::Color{static_cast<std::uint8_t>(color & 0xFF), static_cast<std::uint8_t>((color >> 8) & 0xFF),
                      static_cast<std::uint8_t>((color >> 16) & 0xFF)};
}

std::string ReadBytes(std::string_view path) {
    const auto host = fs::FindHostPath(path);
    // Raises FileNotFound when the path has no host file or names something other than a regular
    // file.
    if (!host || !std::filesystem::is_regular_file(*host)) vb::Raise(vb::err::FileNotFound);
    std::ifstream in(*host, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

RichTextBox::RichTextBox(Form& form, std::string name, std::optional<int> index)
    : VisualControl(form, std::move(name), index) {
    SetBackColor(vbWindowBackground);
    SetForeColor(vbWindowText);
}

std::string RichTextBox::Text() const { return rtf::ToPlainText(document_); }

void RichTextBox::SetText(std::string_view text) {
    const ui::Font& font = Font();
    // The whole text takes the box's font with no colour of its own, and Replace's default
    // selection puts the caret at 0.
    Replace(rtf::FromPlainText(text, rtf::CharFormat{font.name, font.size, font.bold, font.italic, font.underline, {}}),
            true);
}

std::string RichTextBox::TextRTF() const { return rtf::Write(document_); }

void RichTextBox::SetTextRTF(std::string_view text) {
    if (!rtf::LooksLikeRtf(text)) {
        SetText(text);
        return;
    }
    Replace(rtf::Parse(text), true);
}

void RichTextBox::SetLocked(bool locked) {
    locked_ = locked;
    Changed(Property::Style);
}

void RichTextBox::SetRightMargin(int twips) {
    if (twips < 0) vb::Raise(err::InvalidPropertyValue);
    rightMargin_ = twips;
    Changed(Property::Style);
}

void RichTextBox::SetSelStart(int start) {
    if (start < 0) vb::Raise(err::InvalidPropertyValue);
    const Flat flat = Flatten(document_);
    // A position inside a CR LF snaps to just after it (2 in a, CR LF, b becomes 3), and the
    // selection collapses to a caret.
    selStart_ = PositionOf(flat, CellAt(flat, start));
    selLength_ = 0;
    Changed(Property::Selection);
    RaiseEvent(SelChange);
}

void RichTextBox::SetSelLength(int length) {
    if (length < 0) vb::Raise(err::InvalidPropertyValue);
    const Flat flat = Flatten(document_);
    // The end is snapped relative to SelStart: with a, CR LF, b and SelStart 0, a length of 2 ends
    // inside the CR LF and becomes 3.
    selLength_ = PositionOf(flat, CellAt(flat, selStart_ + length)) - selStart_;
    Changed(Property::Selection);
    RaiseEvent(SelChange);
}

std::string RichTextBox::SelText() const {
    const Flat flat = Flatten(document_);
    std::string text;
    for (std::size_t i = CellAt(flat, selStart_); i < CellAt(flat, selStart_ + selLength_); ++i) {
        const char32_t character = flat.cells[i].character;
        // Both kinds of break come back as CR LF, so the text's length matches SelLength.
        if (character == kParagraphEnd || character == kLineBreak)
            text += "\r\n";
        else
            vb::AppendUtf8(text, character);
    }
    return text;
}

void RichTextBox::SetSelText(std::string_view text) {
    Flat flat = Flatten(document_);
    const std::size_t first = CellAt(flat, selStart_);
    const std::size_t last = CellAt(flat, selStart_ + selLength_);
    const ui::Font& font = Font();
    rtf::CharFormat format{font.name, font.size, font.bold, font.italic, font.underline, {}};
    // The new text takes the format of the first selected character unless that is a paragraph
    // end. Failing that, it takes the format of the character before the caret, then of the cell
    // at the caret, and with an empty document the box's Font.
    if (first < last && flat.cells[first].character != kParagraphEnd)
        format = flat.cells[first].format;
    else if (first > 0 && flat.cells[first - 1].character != kParagraphEnd)
        format = flat.cells[first - 1].format;
    else if (first < flat.cells.size())
        format = flat.cells[first].format;

    // Paragraph ends taken out merge their paragraph with the next.
    const std::size_t paragraph = ParagraphOf(flat, first);
    // Each paragraph end taken out drops the settings of the paragraph after it, so a merged
    // paragraph keeps the settings of the one the selection starts in.
    const std::size_t removedEnds = ParagraphOf(flat, last) - paragraph;
    flat.paragraphs.erase(flat.paragraphs.begin() + static_cast<std::ptrdiff_t>(paragraph + 1),
                          flat.paragraphs.begin() + static_cast<std::ptrdiff_t>(paragraph + 1 + removedEnds));
    flat.cells.erase(flat.cells.begin() + static_cast<std::ptrdiff_t>(first),
                     flat.cells.begin() + static_cast<std::ptrdiff_t>(last));

    std::vector<Cell> inserted;
    const std::u32string characters = vb::ToU32(text);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        char32_t character = characters[i];
        // CR LF collapses into one paragraph end, and a lone CR or LF also starts a paragraph.
        if (character == U'\r' && i + 1 < characters.size() && characters[i + 1] == U'\n') ++i;
        if (character == U'\r' || character == U'\n') {
            character = kParagraphEnd;
            // Each new paragraph copies the settings of the paragraph where the insertion starts,
            // which keeps flat.paragraphs one entry longer than the count of end cells.
            flat.paragraphs.insert(flat.paragraphs.begin() + static_cast<std::ptrdiff_t>(paragraph + 1),
                                   flat.paragraphs[paragraph]);
        }
        inserted.push_back(Cell{character, format});
    }
    flat.cells.insert(flat.cells.begin() + static_cast<std::ptrdiff_t>(first), inserted.begin(), inserted.end());
    // The caret lands after the inserted cells, in plain-text positions, with nothing selected.
    // SelChange follows even when the document came out unchanged.
    Replace(Rebuild(flat, document_), true, PositionOf(flat, first + inserted.size()));
    RaiseEvent(SelChange);
}

template <typename Read>
auto RichTextBox::Common(Read read) const -> std::optional<decltype(read(rtf::CharFormat{}))> {
    const Flat flat = Flatten(document_);
    const std::size_t first = CellAt(flat, selStart_);
    const std::size_t last = CellAt(flat, selStart_ + selLength_);
    std::optional<decltype(read(rtf::CharFormat{}))> common;
    bool seen = false;
    for (std::size_t i = first; i < last; ++i) {
        // Paragraph ends carry a format but show no text, so they never make a selection read as
        // mixed.
        if (flat.cells[i].character == kParagraphEnd) continue;
        const auto value = read(flat.cells[i].format);
        // The first differing value ends the scan, and mixed formatting reads as nullopt.
        if (seen && !(*common == value)) return std::nullopt;
        common = value;
        seen = true;
    }
    if (seen) return common;
    // The caret: the format of the character before it, or of the one after it.
    if (first > 0) return read(flat.cells[first - 1].format);
    if (first < flat.cells.size()) return read(flat.cells[first].format);
    const ui::Font& font = Font();
    return read(rtf::CharFormat{font.name, font.size, font.bold, font.italic, font.underline, {}});
}

template <typename Apply>
void RichTextBox::Format(Apply apply) {
    Flat flat = Flatten(document_);
    const std::size_t first = CellAt(flat, selStart_);
    const std::size_t last = CellAt(flat, selStart_ + selLength_);
    // Paragraph end cells inside the range are formatted too, and the selection stays as it was.
    for (std::size_t i = first; i < last; ++i) apply(flat.cells[i].format);
    Replace(Rebuild(flat, document_), true, selStart_, selLength_);
}

std::optional<bool> RichTextBox::SelBold() const {
    return Common([](const rtf::CharFormat& format) { return format.bold; });
}

void RichTextBox::SetSelBold(bool bold) {
    Format([bold](rtf::CharFormat& format) { format.bold = bold; });
}

std::optional<bool> RichTextBox::SelItalic() const {
    return Common([](const rtf::CharFormat& format) { return format.italic; });
}

void RichTextBox::SetSelItalic(bool italic) {
    Format([italic](rtf::CharFormat& format) { format.italic = italic; });
}

std::optional<bool> RichTextBox::SelUnderline() const {
    return Common([](const rtf::CharFormat& format) { return format.underline; });
}

void RichTextBox::SetSelUnderline(bool underline) {
    Format([underline](rtf::CharFormat& format) { format.underline = underline; });
}

std::optional<std::string> RichTextBox::SelFontName() const {
    return Common([](const rtf::CharFormat& format) { return format.font; });
}

void RichTextBox::SetSelFontName(const std::string& name) {
    Format([&name](rtf::CharFormat& format) { format.font = name; });
}

std::optional<double> RichTextBox::SelFontSize() const {
    return Common([](const rtf::CharFormat& format) { return format.size; });
}

void RichTextBox::SetSelFontSize(double points) {
    if (points <= 0) vb::Raise(err::InvalidPropertyValue);
    Format([points](rtf::CharFormat& format) { format.size = points; });
}

std::optional<Color> RichTextBox::SelColor() const {
    return Common([](const rtf::CharFormat& format) {
        const rtf::Color color = format.color.value_or(rtf::Color{});
        return RGB(color.red, color.green, color.blue);
    });
}

void RichTextBox::SetSelColor(Color color) {
    Format([color](rtf::CharFormat& format) { format.color = ToRtfColor(color); });
}

std::optional<rtf::Alignment> RichTextBox::SelAlignment() const {
    const Flat flat = Flatten(document_);
    const std::size_t first = ParagraphOf(flat, CellAt(flat, selStart_));
    const std::size_t last = ParagraphOf(flat, CellAt(flat, selStart_ + selLength_));
    // Every paragraph from the one holding the selection's start to the one holding its end must
    // share one alignment. A single paragraph gives its own.
    for (std::size_t p = first + 1; p <= last; ++p)
        if (flat.paragraphs[p].alignment != flat.paragraphs[first].alignment) return std::nullopt;
    return flat.paragraphs[first].alignment;
}

void RichTextBox::SetSelAlignment(rtf::Alignment alignment) {
    Flat flat = Flatten(document_);
    const std::size_t first = ParagraphOf(flat, CellAt(flat, selStart_));
    const std::size_t last = ParagraphOf(flat, CellAt(flat, selStart_ + selLength_));
    for (std::size_t p = first; p <= last; ++p) flat.paragraphs[p].alignment = alignment;
    Replace(Rebuild(flat, document_), true, selStart_, selLength_);
}

void RichTextBox::LoadFile(std::string_view path, int fileType) {
    const std::string bytes = ReadBytes(path);
    // RTF is parsed only when it is asked for and the bytes look like RTF. Otherwise the bytes are
    // decoded from Windows-1252 as plain text, and the caret goes to 0.
    if (fileType == rtfRTF && rtf::LooksLikeRtf(bytes))
        Replace(rtf::Parse(bytes), true);
    else
        SetText(vb::DecodeCp1252(bytes));
}

void RichTextBox::SaveFile(std::string_view path, int fileType) const {
    std::ofstream out(fs::TargetHostPath(path), std::ios::binary | std::ios::trunc);
    // The stream is checked after opening and again after writing, so a failed write also raises
    // PathFileAccessError.
    if (!out) vb::Raise(vb::err::PathFileAccessError);
    out << (fileType == rtfText ? vb::EncodeCp1252(Text()) : TextRTF());
    if (!out) vb::Raise(vb::err::PathFileAccessError);
}

void RichTextBox::SelPrint(print::Printer& printer) const {
    if (selLength_ == 0) {
        printer.PrintRichText(document_);
        return;
    }
    Flat flat = Flatten(document_);
    const std::size_t first = CellAt(flat, selStart_);
    const std::size_t last = CellAt(flat, selStart_ + selLength_);
    const std::size_t firstParagraph = ParagraphOf(flat, first);
    Flat selection;
    // Cells are sliced along with the settings from the start's paragraph through the end's
    // paragraph. The first paragraph end in the slice then moves Rebuild to the second settings
    // entry, which keeps the two aligned.
    selection.cells.assign(flat.cells.begin() + static_cast<std::ptrdiff_t>(first),
                           flat.cells.begin() + static_cast<std::ptrdiff_t>(last));
    selection.paragraphs.assign(flat.paragraphs.begin() + static_cast<std::ptrdiff_t>(firstParagraph),
                                flat.paragraphs.begin() + static_cast<std::ptrdiff_t>(ParagraphOf(flat, last) + 1));
    printer.PrintRichText(Rebuild(selection, document_));
}

void RichTextBox::UserEdit(rtf::Document document, int caret) {
    if (locked_) return;
    // A locked box ignores the backend's edit, and a negative caret becomes 0.
    Replace(std::move(document), true, std::max(caret, 0));
}

void RichTextBox::UserSelect(int start, int length) {
    // Negative values are clamped, but unlike SetSelStart the positions are not snapped to cell
    // boundaries.
    selStart_ = std::max(start, 0);
    selLength_ = std::max(length, 0);
    Changed(Property::Selection);
    RaiseEvent(SelChange);
}

void RichTextBox::CharTyped(int keyAscii) {
    if (locked_) return;
    switch (keyAscii) {
    case vbKeyBack: Erase(-1); break;
    // Enter goes through SetSelText, so it starts a new paragraph that copies the current
    // paragraph's settings.
    case vbKeyReturn: SetSelText("\r\n"); break;
    case vbKeyEscape: break;
    default: SetSelText(vb::Chr(keyAscii));
    }
}

void RichTextBox::KeyAction(int keyCode, int /*shift*/) {
    if (keyCode == vbKeyDelete && !locked_) Erase(+1);
}

void RichTextBox::Erase(int direction) {
    if (selLength_ == 0) {
        const Flat flat = Flatten(document_);
        const std::size_t caret = CellAt(flat, selStart_);
        // Backspace at the start and Delete at the end change nothing and raise no event.
        if (direction < 0 ? caret == 0 : caret >= flat.cells.size()) return;
        const std::size_t erased = direction < 0 ? caret - 1 : caret;
        selStart_ = PositionOf(flat, erased);
        // The cell beside the caret is selected. A paragraph end spans two positions, so one
        // Backspace removes the whole CR LF.
        selLength_ = PositionOf(flat, erased + 1) - selStart_;
    }
    SetSelText("");
}

void RichTextBox::ShowFieldValue(const vb::Variant& value) {
    const std::string text = FieldText(value);
    rtf::Document document;
    if (rtf::LooksLikeRtf(text)) {
        document = rtf::Parse(text);
    } else {
        const ui::Font& font = Font();
        document =
            rtf::FromPlainText(text, rtf::CharFormat{font.name, font.size, font.bold, font.italic, font.underline, {}});
    }
    // A field value is not an edit: Replace marks the field filled and does not note a change.
    Replace(std::move(document), false);
}

void RichTextBox::Replace(rtf::Document document, bool edited, int start, int length) {
    // Filled runs even when the document turns out unchanged.
    if (!edited) Filled();
    // An identical document returns here, so the selection stays where it was and no Change is
    // raised.
    if (document == document_) return;
    document_ = std::move(document);
    selStart_ = start;
    selLength_ = length;
    Changed(Property::Text);
    Changed(Property::Selection);
    if (edited) NoteEdit();
    RaiseEvent(Change);
}

}  // namespace ui
