/*
 * Reads RTF into a Document. Parse checks for "{\rtf" after leading whitespace, then a Reader
 * walks the text one character or control word at a time. Each '{' saves the current State and
 * each '}' restores it. Control words change that state or add text, and text goes to the body,
 * the footer, the font table or the colour table according to the destination. Font and colour
 * tables fill maps that appendText looks up for every character. Groups deeper than the limit are
 * only counted, and reading stops at the brace that closes the outer group.
 */
#include "platform/rtf/reader.h"

#include "platform/vb/codec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace rtf {
namespace {

// Deep enough for any real document; what lies deeper is skipped, which keeps the saved
// states of a hostile file few.
constexpr int kMaxDepth = 200;
// Longest control word the format allows; longer runs of letters are still consumed.
constexpr std::size_t kMaxWordLength = 32;

// Skip drops all text and control words until the group that set it closes and the saved state
// comes back.
enum class Destination { Body, Footer, FontTable, ColorTable, Skip };

// The paragraph properties in force; they are copied onto a paragraph only when it closes.
struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    std::vector<int> tabStops;
    int leftIndent = 0, rightIndent = 0, firstLineIndent = 0;
};

// Saved on '{' and restored on '}', so bold, font, destination and so on set inside a group end
// with it.
struct State {
    Destination destination = Destination::Body;
    CharFormat format;
    int fontNumber = -1;  // -1: the document's default font
    int colorNumber = 0;  // 0: automatic
    ParagraphFormat paragraph;
    int unicodeSkip = 1;
};

// Destinations whose content is not text of the document.
bool IsSkippedDestination(std::string_view word) {
    // A linear search; each unknown destination word is compared with every entry.
    static constexpr std::array<std::string_view, 37> kSkipped = {"annotation",   "atnauthor",
                                                                  "atnid",        "bkmkend",
                                                                  "bkmkstart",    "colorschememapping",
                                                                  "comment",      "datastore",
                                                                  "do",           "fldinst",
                                                                  "footerf",      "footerl",
                                                                  "footerr",      "footnote",
                                                                  "generator",    "header",
                                                                  "headerf",      "headerl",
                                                                  "headerr",      "info",
                                                                  "latentstyles", "listoverridetable",
                                                                  "listtable",    "nonshppict",
                                                                  "object",       "pict",
                                                                  "pn",           "private",
                                                                  "revtbl",       "rsidtbl",
                                                                  "rxe",          "shp",
                                                                  "stylesheet",   "tc",
                                                                  "themedata",    "xe",
                                                                  "xmlnstbl"};
    return std::find(kSkipped.begin(), kSkipped.end(), word) != kSkipped.end();
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Returns -1 for anything that is not a hex digit, which ends a \' escape early.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Reader {
public:
    explicit Reader(std::string_view text) : in_(text) {}

    // Stops at the end of input or when finished_ is set. If the input ends without its closing
    // brace, the last paragraph still gets the paragraph format in force. Moving document_ out
    // makes each Reader good for one Read.
    Document Read() {
        document_.paragraphs.clear();
        document_.paragraphs.emplace_back();
        while (pos_ < in_.size() && !finished_) step();
        if (!finished_) closeParagraph(document_.paragraphs.back(), state_.paragraph);
        return std::move(document_);
    }

private:
    // Raw CR and LF in the source are layout, not text; line breaks come only from control words.
    void step() {
        const char c = in_[pos_];
        if (c == '{') {
            ++pos_;
            openGroup();
        } else if (c == '}') {
            ++pos_;
            closeGroup();
        } else if (c == '\\') {
            ++pos_;
            controlWord();
        } else if (c == '\r' || c == '\n') {
            ++pos_;
        } else {
            rawCharacter();
        }
    }

    void openGroup() {
        skipFallback_ = 0;
        if (overflowDepth_ > 0 || stack_.size() >= kMaxDepth) {
            ++overflowDepth_;
            return;
        }
        stack_.push_back(state_);
    }

    // Overflow groups unwind first, so a '}' inside them never pops a real saved state.
    void closeGroup() {
        skipFallback_ = 0;
        if (overflowDepth_ > 0) {
            --overflowDepth_;
            return;
        }
        if (stack_.empty()) {
            finished_ = true;  // a stray closing brace: the document ends here
            return;
        }
        // A font entry without a closing ';' is still committed when its group closes.
        if (state_.destination == Destination::FontTable) commitFont();
        // Only the outermost footer group finishes the footer: its last paragraph takes the format
        // in force, and a trailing empty paragraph left by a final \par is dropped.
        if (state_.destination == Destination::Footer && stack_.back().destination != Destination::Footer) {
            closeParagraph(current(), state_.paragraph);
            dropTrailingEmptyParagraph(document_.footer);
        }
        // One saved state means this brace closes the document's own group, so nothing after it is
        // read.
        if (stack_.size() == 1) {
            // The document's own closing brace: its paragraph format is the one in force now.
            closeParagraph(document_.paragraphs.back(), state_.paragraph);
            finished_ = true;
        }
        state_ = std::move(stack_.back());
        stack_.pop_back();
    }

    bool skipping() const { return overflowDepth_ > 0 || state_.destination == Destination::Skip; }

    // Reads the control word or symbol after a backslash.
    void controlWord() {
        // A backslash at the very end of the input is ignored.
        if (pos_ >= in_.size()) return;
        const char first = in_[pos_];
        if (!IsLetter(first)) {
            ++pos_;
            controlSymbol(first);
            return;
        }
        const std::size_t start = pos_;
        while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
        // Every letter is consumed, but only the first 32 are compared, so a 40-letter word is
        // matched by its first 32 letters.
        const std::string_view word = in_.substr(start, std::min(pos_ - start, kMaxWordLength));
        bool hasParameter = false;
        std::int64_t value = 0;
        bool negative = false;
        // A minus counts as a sign only when a digit follows; otherwise it stays in the input and
        // is read as text.
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && IsDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && IsDigit(in_[pos_])) {
            hasParameter = true;
            // The value stops growing at INT_MAX, so \fs99999999999 gives 2147483647, and the
            // negative form gives -2147483647. Clamping after each digit keeps value * 10 within
            // int64.
            value = std::min<std::int64_t>(value * 10 + (in_[pos_] - '0'), std::numeric_limits<int>::max());
            ++pos_;
        }
        // One space after a control word is its delimiter, not text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        const int parameter = static_cast<int>(negative ? -value : value);
        // \* applies only to the control word right after it and is cleared here whatever that
        // word is.
        const bool ignorable = ignorableNext_;
        ignorableNext_ = false;
        // \bin is handled before any skipping check, so its bytes are stepped over even inside
        // skipped groups. A missing or non-positive length skips nothing, and the length is cut to
        // what is left of the input.
        if (word == "bin") {
            // Raw binary data follows; never read it as text.
            pos_ += std::min<std::size_t>(hasParameter && parameter > 0 ? parameter : 0, in_.size() - pos_);
            return;
        }
        if (overflowDepth_ > 0 || skipping()) return;
        if (skipFallback_ > 0) {
            --skipFallback_;
            return;
        }
        // The rest of the group is skipped, including a known table word marked with \*.
        if (ignorable || IsSkippedDestination(word)) {
            state_.destination = Destination::Skip;
        } else if (word == "fonttbl") {
            state_.destination = Destination::FontTable;
            // Starting a font table resets the pending entry but keeps fonts_, so an entry with
            // the same number in a later table replaces the earlier one.
            fontNumber_ = 0;
            fontName_.clear();
        } else if (word == "colortbl") {
            state_.destination = Destination::ColorTable;
            colors_.clear();
            component_ = {};
            componentSeen_ = false;
        } else if (word == "footer") {
            state_.destination = Destination::Footer;
            // Each \footer replaces any earlier footer with one empty paragraph and starts it with
            // default paragraph properties.
            document_.footer.assign(1, Paragraph{});
            state_.paragraph = {};
        } else {
            propertyWord(word, hasParameter, parameter);
        }
    }

    void propertyWord(std::string_view word, bool hasParameter, int parameter) {
        CharFormat& format = state_.format;
        ParagraphFormat& paragraph = state_.paragraph;
        // A toggle is on when it has no parameter or a nonzero one: \b turns bold on and \b0 turns
        // it off.
        const bool on = !hasParameter || parameter != 0;
        // In the font table only \f matters: it numbers the name that follows.
        if (state_.destination == Destination::FontTable) {
            if (word == "f") fontNumber_ = parameter;
            return;
        }
        if (state_.destination == Destination::ColorTable) {
            // Components are clamped to 0..255. componentSeen_ marks an entry that has an explicit
            // colour.
            const int component = std::clamp(parameter, 0, 255);
            if (word == "red")
                component_.red = static_cast<std::uint8_t>(component);
            else if (word == "green")
                component_.green = static_cast<std::uint8_t>(component);
            else if (word == "blue")
                component_.blue = static_cast<std::uint8_t>(component);
            else
                return;
            componentSeen_ = true;
            return;
        }
        // Rows, pages and sections also end a paragraph, and table cells become tabs, so tables
        // come through as tab-separated lines.
        if (word == "par" || word == "row" || word == "page" || word == "sect") {
            newParagraph();
        } else if (word == "line") {
            appendText(U'\v');
        } else if (word == "tab" || word == "cell") {
            appendText(U'\t');
        } else if (word == "u") {
            unicodeCharacter(parameter);
        } else if (word == "uc") {
            state_.unicodeSkip = std::clamp(parameter, 0, 16);
        } else if (word == "b") {
            format.bold = on;
        } else if (word == "i") {
            format.italic = on;
        } else if (word == "ulnone") {
            format.underline = false;
        } else if (word.starts_with("ul") && word != "ulc") {
            format.underline = on;
        } else if (word == "plain") {
            // \plain also returns to the document's default font and the automatic colour.
            format = CharFormat{};
            state_.fontNumber = -1;
            state_.colorNumber = 0;
        } else if (word == "f") {
            state_.fontNumber = std::max(parameter, 0);
        } else if (word == "fs") {
            // Half-points, capped at 3276: \fs24 gives 12 pt, and the largest is 1638 pt. Zero and
            // negative sizes are ignored.
            if (parameter > 0) format.size = std::min(parameter, 3276) / 2.0;
        } else if (word == "cf") {
            state_.colorNumber = std::max(parameter, 0);
        } else if (word == "deff") {
            // The font for text with no \f in force. It is looked up at each character, so it
            // works even when it comes before the font table.
            defaultFont_ = std::max(parameter, 0);
        } else if (word == "pard") {
            paragraph = ParagraphFormat{};
        } else if (word == "ql") {
            paragraph.alignment = Alignment::Left;
        } else if (word == "qc") {
            paragraph.alignment = Alignment::Center;
        } else if (word == "qr") {
            paragraph.alignment = Alignment::Right;
        } else if (word == "qj") {
            paragraph.alignment = Alignment::Justify;
        } else if (word == "li") {
            paragraph.leftIndent = parameter;
        } else if (word == "ri") {
            paragraph.rightIndent = parameter;
        } else if (word == "fi") {
            paragraph.firstLineIndent = parameter;
        } else if (word == "tx") {
            // Tab stops build up until \pard, and at most 64 are kept.
            if (paragraph.tabStops.size() < 64) paragraph.tabStops.push_back(parameter);
        } else if (word == "paperw") {
            // Page sizes and margins are stored as given, without range checks.
            document_.page.paperWidth = parameter;
        } else if (word == "paperh") {
            document_.page.paperHeight = parameter;
        } else if (word == "margl") {
            document_.page.marginLeft = parameter;
        } else if (word == "margr") {
            document_.page.marginRight = parameter;
        } else if (word == "margt") {
            document_.page.marginTop = parameter;
        } else if (word == "margb") {
            document_.page.marginBottom = parameter;
        } else if (word == "emdash") {
            appendText(U'\u2014');
        } else if (word == "endash") {
            appendText(U'\u2013');
        } else if (word == "bullet") {
            appendText(U'\u2022');
        } else if (word == "lquote") {
            appendText(U'\u2018');
        } else if (word == "rquote") {
            appendText(U'\u2019');
        } else if (word == "ldblquote") {
            appendText(U'\u201C');
        } else if (word == "rdblquote") {
            appendText(U'\u201D');
        }
    }

    void controlSymbol(char symbol) {
        // Marks the next control word's destination to be skipped.
        if (symbol == '*') {
            ignorableNext_ = true;
            return;
        }
        // \'4a yields byte 0x4A through the code-page mapping. With one hex digit, as in \'4z,
        // that digit is consumed and nothing is emitted.
        if (symbol == '\'') {
            // Two hex digits make a Windows-1252 byte; a broken escape is dropped with the
            // digits it has.
            int byte = 0;
            int digits = 0;
            while (digits < 2 && pos_ < in_.size() && HexValue(in_[pos_]) >= 0) {
                byte = byte * 16 + HexValue(in_[pos_]);
                ++pos_;
                ++digits;
            }
            if (digits == 2) character(vb::CodePointFromCp1252(static_cast<unsigned char>(byte)));
            return;
        }
        // A backslash before a raw line break is a paragraph break, unless it is taken as a
        // fallback character.
        if (symbol == '\r' || symbol == '\n') {
            if (!consumeFallback() && !skipping() && overflowDepth_ == 0) newParagraph();
            return;
        }
        // \\, \{ and \} give themselves, \~ a non-breaking space and \_ a non-breaking hyphen. Any
        // other symbol emits nothing but still uses up one fallback character.
        const char32_t text = symbol == '\\' || symbol == '{' || symbol == '}' ? char32_t(symbol)
                              : symbol == '~'                                  ? U'\u00A0'
                              : symbol == '_'                                  ? U'\u2011'
                                                                               : 0;
        if (text == 0) {
            consumeFallback();
            return;
        }
        character(text);
    }

    void unicodeCharacter(int parameter) {
        char32_t cp = static_cast<char32_t>(parameter < 0 ? parameter + 65536 : parameter);
        if (cp > 0xFFFF) cp = 0xFFFD;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            highSurrogate_ = cp;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            appendText(highSurrogate_ != 0 ? 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (cp - 0xDC00) : U'\uFFFD');
            highSurrogate_ = 0;
        } else if (cp != 0) {
            appendText(cp);
        }
        // The next unicodeSkip characters, whether raw, escaped or control words, are the fallback
        // and are dropped.
        skipFallback_ = state_.unicodeSkip;
    }

    // A character of the fallback that follows \u is dropped; true when it was.
    bool consumeFallback() {
        if (skipFallback_ == 0) return false;
        --skipFallback_;
        return true;
    }

    // ASCII control characters other than tab are dropped. A byte of 0x80 or above is decoded as
    // UTF-8 when its sequence yields exactly one code point; otherwise that single byte is read as
    // Windows-1252. This lets input mix UTF-8 with the older code page.
    void rawCharacter() {
        const auto lead = static_cast<unsigned char>(in_[pos_]);
        if (lead < 0x80) {
            ++pos_;
            if (lead == '\t')
                character(U'\t');
            else if (lead >= 0x20)
                character(lead);
            return;
        }
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length > 0 && pos_ + length <= in_.size()) {
            const std::u32string decoded = vb::ToU32(in_.substr(pos_, length));
            if (decoded.size() == 1) {
                pos_ += length;
                character(decoded.front());
                return;
            }
        }
        ++pos_;
        character(vb::CodePointFromCp1252(lead));
    }

    void character(char32_t cp) {
        if (overflowDepth_ > 0 || consumeFallback()) return;
        switch (state_.destination) {
        case Destination::Skip: return;
        case Destination::FontTable:
            // A ';' ends a font entry. Other characters build the name, spaces included, and
            // commitFont trims them.
            if (cp == U';')
                commitFont();
            else
                vb::AppendUtf8(fontName_, cp);
            return;
        case Destination::ColorTable:
            if (cp == U';') {
                // Each ';' closes an entry. An entry with no components, like the usual empty
                // first one, is nullopt, the automatic colour.
                colors_.push_back(componentSeen_ ? std::optional<Color>(component_) : std::nullopt);
                component_ = {};
                componentSeen_ = false;
            }
            return;
        case Destination::Body:
        case Destination::Footer: appendText(cp); return;
        }
    }

    // Spaces are trimmed from both ends. An empty or all-space name commits nothing and leaves any
    // earlier name for that number in place.
    void commitFont() {
        const auto first = fontName_.find_first_not_of(' ');
        if (first != std::string::npos) {
            fonts_[fontNumber_] = fontName_.substr(first, fontName_.find_last_not_of(' ') - first + 1);
        }
        fontName_.clear();
    }

    std::vector<Paragraph>& target() {
        return state_.destination == Destination::Footer ? document_.footer : document_.paragraphs;
    }

    // The paragraph text goes to. A footer group may have left its list empty while an outer
    // one still writes to it (a footer inside another destination).
    Paragraph& current() {
        // The footer list can be empty when an outer footer group still writes to it, so a
        // paragraph is added before returning back().
        std::vector<Paragraph>& paragraphs = target();
        if (paragraphs.empty()) paragraphs.emplace_back();
        return paragraphs.back();
    }

    // The run's format resolves the font number through fonts_ (the group's \f, else \deff) and
    // the colour index through colors_. The index must be 1..size-1, so \cf0 or an index past the
    // table leaves the colour automatic. Characters with an equal format join the last run: "\b
    // ab\b0 c" gives a bold run "ab" and a plain run "c".
    void appendText(char32_t cp) {
        if (skipping() || state_.destination == Destination::FontTable || state_.destination == Destination::ColorTable)
            return;
        // Tabs and line breaks come from their control words; other control characters
        // (a stray \'0d, \u10) are not text.
        if (cp < 0x20 && cp != U'\t' && cp != U'\v') return;
        CharFormat format = state_.format;
        const int font = state_.fontNumber >= 0 ? state_.fontNumber : defaultFont_;
        if (const auto found = fonts_.find(font); found != fonts_.end()) format.font = found->second;
        if (state_.colorNumber > 0 && static_cast<std::size_t>(state_.colorNumber) < colors_.size())
            format.color = colors_[state_.colorNumber];
        std::vector<Run>& runs = current().runs;
        if (runs.empty() || !(runs.back().format == format)) runs.push_back(Run{{}, std::move(format)});
        vb::AppendUtf8(runs.back().text, cp);
    }

    // The paragraph takes the format in force at its \par, so a \qc given after the text but
    // before \par still centres it.
    void newParagraph() {
        if (skipping()) return;
        closeParagraph(current(), state_.paragraph);
        target().emplace_back();
    }

    static void closeParagraph(Paragraph& paragraph, const ParagraphFormat& format) {
        paragraph.alignment = format.alignment;
        paragraph.tabStops = format.tabStops;
        paragraph.leftIndent = format.leftIndent;
        paragraph.rightIndent = format.rightIndent;
        paragraph.firstLineIndent = format.firstLineIndent;
    }

    // Only a last paragraph with no runs is removed; empty paragraphs before it stay.
    static void dropTrailingEmptyParagraph(std::vector<Paragraph>& paragraphs) {
        if (!paragraphs.empty() && paragraphs.back().runs.empty()) paragraphs.pop_back();
    }

    // A view only: the text given to the constructor must outlive the Reader.
    std::string_view in_;
    std::size_t pos_ = 0;
    bool finished_ = false;
    Document document_;
    State state_;
    std::vector<State> stack_;
    // The number of groups opened past kMaxDepth and not yet closed.
    int overflowDepth_ = 0;
    bool ignorableNext_ = false;
    int skipFallback_ = 0;
    char32_t highSurrogate_ = 0;

    // Font number to name, kept across font tables and looked up for every character.
    std::map<int, std::string> fonts_;
    int defaultFont_ = 0;
    int fontNumber_ = 0;
    std::string fontName_;

    // Indexed by \cf; nullopt entries mean automatic colour.
    std::vector<std::optional<Color>> colors_;
    Color component_;
    bool componentSeen_ = false;
};

}  // namespace

// Leading whitespace is allowed. The prefix is case-sensitive, and nothing after "{\rtf" is
// checked.
bool LooksLikeRtf(std::string_view text) {
    const auto start = text.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && text.substr(start).starts_with("{\\rtf");
}

Document Parse(std::string_view text) {
    if (!LooksLikeRtf(text)) throw ParseError("O texto não é um documento RTF.");
    const auto start = text.find_first_not_of(" \t\r\n");
    // The Reader starts at the '{', so its first step opens the document group, and anything after
    // the matching '}' is never read.
    return Reader(text.substr(start)).Read();
}

}  // namespace rtf
