/*
 * Serialises a Document to RTF, and escapes loose text for RTF. The Writer's constructor first
 * gathers every distinct font name and colour from the body and footer runs, in first-seen order.
 * Write then emits the header, font and colour tables, page setup, the footer group and the body.
 * writeFormat finds a run's \f and \cf index by searching those same lists, so they must be
 * gathered from every run that is written. Run text goes through AppendText, which keeps the
 * output ASCII; Escape keeps its output UTF-8.
 */
#include "platform/rtf/writer.h"

#include "platform/vb/codec.h"
#include "platform/vb/text.h"

#include <algorithm>
#include <cmath>

namespace rtf {
namespace {

// \uN takes a signed 16-bit number; characters past the basic plane go as a surrogate pair.
void AppendUnicode(std::string& out, char32_t cp) {
    const auto append = [&out](unsigned unit) {
        out += "\\u" + std::to_string(unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit)) + '?';
    };
    if (cp > 0xFFFF) {
        append(0xD800 + ((cp - 0x10000) >> 10));
        append(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
        append(cp);
    }
}

void AppendHexByte(std::string& out, int byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += "\\'";
    // Two lowercase hex digits, so 0xE9 becomes \'e9; the masks keep each index within the 16
    // digits.
    out += kDigits[(byte >> 4) & 0xF];
    out += kDigits[byte & 0xF];
}

// Text of a run or a font name, as ASCII.
void AppendText(std::string& out, std::string_view text) {
    // Works on the code points vb::ToU32 yields, so a multi-byte character is written once.
    const std::u32string characters = vb::ToU32(text);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t cp = characters[i];
        if (cp == U'\\' || cp == U'{' || cp == U'}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == U'\t') {
            out += "\\tab ";
        } else if (cp == U'\v' || cp == U'\n' || cp == U'\r') {
            // A CR LF pair makes one \line; a lone CR, a lone LF or a '\v' make one each.
            if (cp == U'\r' && i + 1 < characters.size() && characters[i + 1] == U'\n') ++i;
            out += "\\line ";
        } else if (cp < 0x20) {
            continue;
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (const int byte = vb::Cp1252FromCodePoint(cp); byte >= 0) {
            AppendHexByte(out, byte);
        } else {
            AppendUnicode(out, cp);
        }
    }
}

// The name a word processor knows a face by. The dialogs' bitmap face, which word processors
// no longer draw, is named as Arial, the face whose metrics the printer draws it in.
std::string_view FaceForReaders(std::string_view face) {
    for (const std::string_view bitmap : {"MS Sans Serif", "Microsoft Sans Serif"}) {
        // Both sides are lower-cased, so the face matches in any letter case.
        if (vb::LCase(face) == vb::LCase(bitmap)) return "Arial";
    }
    return face;
}

class Writer {
public:
    explicit Writer(const Document& document) : document_(document) {
        // Done before Write so that the tables are complete before any run refers to them.
        collect(document.paragraphs);
        collect(document.footer);
    }

    std::string Write() {
        // A run without a font name is written without \f; \deff then points past the font
        // table, so that a reader falls back on its own default as the run asks.
        const std::size_t defaultFont = anyDefaultFont_ ? fonts_.size() : 0;
        // Example: fonts Arial and Courier plus one run with no font give \deff2, one past f0 and
        // f1; with no such run, \deff0.
        out_ = "{\\rtf1\\ansi\\ansicpg1252\\deff" + std::to_string(defaultFont);
        if (!fonts_.empty()) {
            out_ += "{\\fonttbl";
            for (std::size_t i = 0; i < fonts_.size(); ++i) {
                // \fnil names no font family and \fcharset0 the ANSI set; only the written name
                // goes through FaceForReaders, and fonts_ keeps the original for the lookups in
                // writeFormat.
                out_ += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 ";
                AppendText(out_, FaceForReaders(fonts_[i]));
                out_ += ";}";
            }
            out_ += '}';
        }
        if (!colors_.empty()) {
            // The leading ';' makes an empty entry 0, the reader's default colour, so colors_[k]
            // is \cf(k+1).
            out_ += "{\\colortbl ;";
            for (const Color& color : colors_) {
                out_ += "\\red" + std::to_string(color.red) + "\\green" + std::to_string(color.green) + "\\blue" +
                        std::to_string(color.blue) + ';';
            }
            out_ += '}';
        }
        out_ += "\r\n";
        writePage(document_.page);
        if (!document_.footer.empty()) {
            out_ += "{\\footer";
            writeParagraphs(document_.footer);
            // writeParagraphs puts \par only between paragraphs, so this \par ends the footer's
            // last one; the body's last paragraph is closed only by the final brace.
            out_ += "\\par}\r\n";
        }
        writeParagraphs(document_.paragraphs);
        out_ += "}\r\n";
        // out_ is moved out, so Write gives the text once per Writer; the free Write builds a new
        // Writer each time.
        return std::move(out_);
    }

private:
    // A run without a font only sets the flag; repeats are skipped, and first-seen order fixes the
    // \f and \cf numbers.
    void collect(const std::vector<Paragraph>& paragraphs) {
        for (const Paragraph& paragraph : paragraphs) {
            for (const Run& run : paragraph.runs) {
                if (run.format.font.empty())
                    anyDefaultFont_ = true;
                else if (std::find(fonts_.begin(), fonts_.end(), run.format.font) == fonts_.end())
                    fonts_.push_back(run.format.font);
                if (run.format.color && std::find(colors_.begin(), colors_.end(), *run.format.color) == colors_.end())
                    colors_.push_back(*run.format.color);
            }
        }
    }

    void writePage(const PageSetup& page) {
        const auto word = [this](const char* name, const std::optional<int>& value) {
            if (value) out_ += std::string("\\") + name + std::to_string(*value);
        };
        word("paperw", page.paperWidth);
        word("paperh", page.paperHeight);
        word("margl", page.marginLeft);
        word("margr", page.marginRight);
        word("margt", page.marginTop);
        word("margb", page.marginBottom);
        // The line break follows only when the page setup differs from a default-built PageSetup.
        if (page != PageSetup{}) out_ += "\r\n";
    }

    void writeParagraphs(const std::vector<Paragraph>& paragraphs) {
        for (std::size_t i = 0; i < paragraphs.size(); ++i) {
            if (i > 0) out_ += "\\par\r\n";
            writeParagraph(paragraphs[i]);
        }
    }

    void writeParagraph(const Paragraph& paragraph) {
        // \pard resets paragraph properties, so zero indents and left alignment can be left out.
        out_ += "\\pard";
        switch (paragraph.alignment) {
        case Alignment::Left: break;
        case Alignment::Center: out_ += "\\qc"; break;
        case Alignment::Right: out_ += "\\qr"; break;
        case Alignment::Justify: out_ += "\\qj"; break;
        }
        if (paragraph.leftIndent != 0) out_ += "\\li" + std::to_string(paragraph.leftIndent);
        if (paragraph.rightIndent != 0) out_ += "\\ri" + std::to_string(paragraph.rightIndent);
        if (paragraph.firstLineIndent != 0) out_ += "\\fi" + std::to_string(paragraph.firstLineIndent);
        for (const int stop : paragraph.tabStops) out_ += "\\tx" + std::to_string(stop);
        for (const Run& run : paragraph.runs) {
            // Empty runs are skipped, so their format is not written either.
            if (run.text.empty()) continue;
            writeFormat(run.format);
            // The space ends the last control word, so text starting with a letter or digit is not
            // read as part of it.
            out_ += ' ';
            AppendText(out_, run.text);
        }
    }

    void writeFormat(const CharFormat& format) {
        // \plain resets the character format, so attributes that are off need not be written.
        out_ += "\\plain";
        if (!format.font.empty()) {
            const auto index = std::find(fonts_.begin(), fonts_.end(), format.font) - fonts_.begin();
            out_ += "\\f" + std::to_string(index);
        }
        // \fs counts half points, clamped to 0.5..1638 points: 10.25 gives 20.5, which std::lround
        // rounds to 21; 0 gives \fs1 and 2000 gives \fs3276.
        out_ += "\\fs" + std::to_string(std::lround(std::clamp(format.size, 0.5, 1638.0) * 2));
        if (format.bold) out_ += "\\b";
        if (format.italic) out_ += "\\i";
        if (format.underline) out_ += "\\ul";
        if (format.color) {
            const auto index = std::find(colors_.begin(), colors_.end(), *format.color) - colors_.begin();
            out_ += "\\cf" + std::to_string(index + 1);
        }
    }

    const Document& document_;
    std::vector<std::string> fonts_;
    std::vector<Color> colors_;
    bool anyDefaultFont_ = false;
    std::string out_;
};

}  // namespace

std::string Write(const Document& document) { return Writer(document).Write(); }

// Unlike AppendText, tabs, line breaks, control characters and Windows-1252 characters pass
// through as UTF-8.
std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t cp : vb::ToU32(text)) {
        if (cp == U'\\' || cp == U'{' || cp == U'}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp >= 0x80 && vb::Cp1252FromCodePoint(cp) < 0) {
            AppendUnicode(out, cp);
        } else {
            vb::AppendUtf8(out, cp);
        }
    }
    return out;
}

}  // namespace rtf
