#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rtf {

// A rich-text document as the rich-text box holds it: paragraphs of runs of formatted text.
// Text is UTF-8; a tab is '\t' and a line break inside a paragraph is '\v'.

struct Color {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

struct CharFormat {
    std::string font;  // empty: the reader's default font
    double size = 12;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<Color> color;  // none: the reader's automatic colour

    friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

struct Run {
    std::string text;
    CharFormat format;
    friend bool operator==(const Run&, const Run&) = default;
};

enum class Alignment { Left, Center, Right, Justify };

struct Paragraph {
    std::vector<Run> runs;
    Alignment alignment = Alignment::Left;
    std::vector<int> tabStops;  // twips from the left indent
    int leftIndent = 0;         // twips
    int rightIndent = 0;
    int firstLineIndent = 0;

    std::string Text() const;
    friend bool operator==(const Paragraph&, const Paragraph&) = default;
};

// Paper and margins that a document may declare, in twips.
struct PageSetup {
    std::optional<int> paperWidth, paperHeight;
    std::optional<int> marginLeft, marginRight, marginTop, marginBottom;
    friend bool operator==(const PageSetup&, const PageSetup&) = default;
};

// A document always holds at least one paragraph; "\par" ends one and starts the next.
struct Document {
    std::vector<Paragraph> paragraphs{Paragraph{}};
    std::vector<Paragraph> footer;
    PageSetup page;

    friend bool operator==(const Document&, const Document&) = default;
};

// The text as the rich-text box gives it: paragraphs joined by CR LF, a line break inside a
// paragraph also as CR LF, tabs kept.
std::string ToPlainText(const Document& document);

// One paragraph per line of `text` (CR LF, CR or LF), every run in `format`.
Document FromPlainText(std::string_view text, const CharFormat& format = {});

}  // namespace rtf
