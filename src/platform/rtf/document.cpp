/*
 * Converts between a Document and plain text in both directions; both work only on the body
 * paragraphs, and neither reads or writes the footer or page setup.
 */
#include "platform/rtf/document.h"

namespace rtf {

std::string Paragraph::Text() const {
    std::string text;
    for (const Run& run : runs) text += run.text;
    return text;
}

std::string ToPlainText(const Document& document) {
    std::string text;
    // Separators go only between paragraphs. Paragraphs "a" and "b\vc" give "a\r\nb\r\nc".
    for (std::size_t i = 0; i < document.paragraphs.size(); ++i) {
        if (i > 0) text += "\r\n";
        for (const char c : document.paragraphs[i].Text()) {
            if (c == '\v')
                text += "\r\n";
            else
                text += c;
        }
    }
    return text;
}

Document FromPlainText(std::string_view text, const CharFormat& format) {
    Document document;
    // The default paragraph is removed because the final endParagraph always adds one. Empty text
    // therefore gives one empty paragraph, and "a\r\n" gives "a" followed by an empty one.
    document.paragraphs.clear();
    std::string line;
    const auto endParagraph = [&] {
        Paragraph paragraph;
        // An empty line becomes a paragraph with no runs.
        if (!line.empty()) paragraph.runs.push_back(Run{line, format});
        document.paragraphs.push_back(std::move(paragraph));
        line.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // CR LF counts as one break; "\r\r" is two breaks and gives three paragraphs.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            endParagraph();
        } else {
            line += text[i];
        }
    }
    endParagraph();
    return document;
}

}  // namespace rtf
