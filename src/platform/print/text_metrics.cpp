/*
 * Measures text by turning a Font into a QFont whose pixels are twips and asking QFontMetricsF.
 * Every call builds fresh metrics from the font, and each one throws std::logic_error when no Qt
 * GUI application is running.
 */
#include "platform/print/text_metrics.h"

#include "platform/print/font_families.h"
#include "platform/print/qt_font.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>

#include <cmath>
#include <stdexcept>

namespace print {
namespace {

// The check throws before any QFont or metrics object is made.
QFontMetricsF Metrics(const Font& font) {
    if (QGuiApplication::instance() == nullptr)
        throw std::logic_error("Medir texto exige uma aplicação Qt (QGuiApplication) em execução.");
    return QFontMetricsF(ToQFont(font));
}

}  // namespace

QFont ToQFont(const Font& font) {
    QFont qt;
    qt.setFamilies(HostFamilies(font.name));
    // Twips are the pixels of the layout; a point is 20 twips.
    qt.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 20))));
    qt.setBold(font.bold);
    qt.setItalic(font.italic);
    qt.setUnderline(font.underline);
    qt.setStrikeOut(font.strikethrough);
    // With hinting and kerning off, a string's width depends only on its characters and the font
    // size.
    qt.setHintingPreference(QFont::PreferNoHinting);
    qt.setKerning(false);
    return qt;
}

double TextWidthTwips(const Font& font, std::string_view line) {
    // The explicit length lets a string_view that is not null-terminated, or that holds embedded
    // nulls, be converted whole.
    return Metrics(font).horizontalAdvance(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

double LineHeightTwips(const Font& font) { return Metrics(font).lineSpacing(); }

double AscentTwips(const Font& font) { return Metrics(font).ascent(); }

double AverageCharWidthTwips(const Font& font) { return Metrics(font).averageCharWidth(); }

}  // namespace print
