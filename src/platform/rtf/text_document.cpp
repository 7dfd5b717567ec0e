/*
 * Converts between the rtf Document model and a QTextDocument, in both directions.
 * FillTextDocument turns each paragraph into a Qt block and inserts each run's text with its
 * character format. FromTextDocument walks the blocks and their fragments back into paragraphs and
 * runs, merging neighbours whose formats compare equal. Only paragraphs pass across; the footer
 * and page setup are neither written nor read here. Twip lengths are multiplied by pixelsPerTwip
 * going in and divided and rounded coming out, so both calls need the same factor for indents to
 * survive.
 */
#include "platform/rtf/text_document.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>

namespace rtf {
namespace {

QTextCharFormat ToQt(const CharFormat& format) {
    QTextCharFormat out;
    // An empty font name leaves the family unset, so the Qt document's default applies; FromQt
    // then finds no family and leaves the name empty.
    if (!format.font.empty()) out.setFontFamilies(QStringList{QString::fromStdString(format.font)});
    out.setFontPointSize(format.size);
    out.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    out.setFontItalic(format.italic);
    out.setFontUnderline(format.underline);
    // A run without a colour sets no foreground; FromQt tests hasProperty to tell "no colour" from
    // black, so such a run comes back without a colour.
    if (format.color) out.setForeground(QColor(format.color->red, format.color->green, format.color->blue));
    return out;
}

CharFormat FromQt(const QTextCharFormat& format) {
    CharFormat out;
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty()) out.font = families.front().toStdString();
    // A point size of 0 or less leaves out.size at its initial value.
    if (format.fontPointSize() > 0) out.size = format.fontPointSize();
    // Any weight at or above Bold (ExtraBold, Black) reads as bold; DemiBold and lighter do not.
    out.bold = format.fontWeight() >= QFont::Bold;
    out.italic = format.fontItalic();
    out.underline = format.fontUnderline();
    if (format.hasProperty(QTextFormat::ForegroundBrush)) {
        const QColor color = format.foreground().color();
        out.color = Color{static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                          static_cast<std::uint8_t>(color.blue())};
    }
    return out;
}

Qt::Alignment ToQt(Alignment alignment) {
    switch (alignment) {
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Justify: return Qt::AlignJustify;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

Alignment FromQt(Qt::Alignment alignment) {
    // Tested in this order, so a value with several horizontal bits takes the first match;
    // anything else, AlignLeft included, is Left.
    if (alignment & Qt::AlignHCenter) return Alignment::Center;
    if (alignment & Qt::AlignRight) return Alignment::Right;
    if (alignment & Qt::AlignJustify) return Alignment::Justify;
    return Alignment::Left;
}

// Example at 1/15: a leftIndent of 720 twips becomes a 48-pixel margin; every tab stop becomes a
// left tab.
QTextBlockFormat ToQt(const Paragraph& paragraph, double pixelsPerTwip) {
    QTextBlockFormat out;
    out.setAlignment(ToQt(paragraph.alignment));
    out.setLeftMargin(paragraph.leftIndent * pixelsPerTwip);
    out.setRightMargin(paragraph.rightIndent * pixelsPerTwip);
    out.setTextIndent(paragraph.firstLineIndent * pixelsPerTwip);
    QList<QTextOption::Tab> tabs;
    for (const int stop : paragraph.tabStops) tabs.append(QTextOption::Tab(stop * pixelsPerTwip, QTextOption::LeftTab));
    out.setTabPositions(tabs);
    return out;
}

// Rounds to the nearest twip, so a pixel value made from twips returns the same count: 48 px at
// 1/15 gives 720.
int ToTwips(double pixels, double pixelsPerTwip) { return static_cast<int>(std::lround(pixels / pixelsPerTwip)); }

}  // namespace

void FillTextDocument(const Document& document, QTextDocument& target, double pixelsPerTwip) {
    // clear() leaves one empty block; the first paragraph reuses it instead of inserting, so there
    // is exactly one block per paragraph and no empty first line.
    target.clear();
    QTextCursor cursor(&target);
    for (std::size_t i = 0; i < document.paragraphs.size(); ++i) {
        const Paragraph& paragraph = document.paragraphs[i];
        // The first run's format becomes the block's character format; a paragraph without runs
        // gets a default QTextCharFormat.
        const QTextCharFormat first = paragraph.runs.empty() ? QTextCharFormat{} : ToQt(paragraph.runs.front().format);
        if (i == 0) {
            cursor.setBlockFormat(ToQt(paragraph, pixelsPerTwip));
            cursor.setBlockCharFormat(first);
        } else {
            cursor.insertBlock(ToQt(paragraph, pixelsPerTwip), first);
        }
        for (const Run& run : paragraph.runs) {
            QString text = QString::fromStdString(run.text);
            // A '\v' in a run is a line break inside the paragraph; Qt's LineSeparator breaks the
            // line without starting a new block.
            text.replace(QChar('\v'), QChar::LineSeparator);
            cursor.insertText(text, ToQt(run.format));
        }
    }
}

Document FromTextDocument(const QTextDocument& source, double pixelsPerTwip) {
    Document document;
    // Cleared so that the result holds only paragraphs read from blocks, one per block.
    document.paragraphs.clear();
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        Paragraph paragraph;
        const QTextBlockFormat format = block.blockFormat();
        paragraph.alignment = FromQt(format.alignment());
        paragraph.leftIndent = ToTwips(format.leftMargin(), pixelsPerTwip);
        paragraph.rightIndent = ToTwips(format.rightMargin(), pixelsPerTwip);
        paragraph.firstLineIndent = ToTwips(format.textIndent(), pixelsPerTwip);
        for (const QTextOption::Tab& tab : format.tabPositions())
            paragraph.tabStops.push_back(ToTwips(tab.position, pixelsPerTwip));
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (!piece.isValid() || piece.text().isEmpty()) continue;
            QString text = piece.text();
            text.replace(QChar::LineSeparator, QChar('\v'));
            Run run{text.toStdString(), FromQt(piece.charFormat())};
            // Fragments whose converted formats are equal, for example ones differing only in
            // properties CharFormat does not hold, join into one run.
            if (!paragraph.runs.empty() && paragraph.runs.back().format == run.format)
                paragraph.runs.back().text += run.text;
            else
                paragraph.runs.push_back(std::move(run));
        }
        document.paragraphs.push_back(std::move(paragraph));
    }
    // Keeps at least one paragraph in the result even when no block was read.
    if (document.paragraphs.empty()) document.paragraphs.emplace_back();
    return document;
}

}  // namespace rtf
