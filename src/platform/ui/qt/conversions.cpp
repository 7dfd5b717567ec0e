#include "platform/ui/qt/conversions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/print/font_families.h"
#include "platform/vb/codec.h"

namespace ui::qt {

namespace {

// The classic desktop scheme, by system colour index.
constexpr std::array<QRgb, 25> kSystemColors = {
    0xC0C0C0,  // scroll bars
    0x3A6EA5,  // desktop
    0x0A246A,  // active caption
    0x808080,  // inactive caption
    0xD4D0C8,  // menu bar
    0xFFFFFF,  // window background
    0x000000,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0xFFFFFF,  // caption text
    0xD4D0C8,  // active border
    0xD4D0C8,  // inactive border
    0x808080,  // application workspace
    0x0A246A,  // highlight
    0xFFFFFF,  // highlight text
    0xD4D0C8,  // button face
    0x808080,  // button shadow
    0x808080,  // grey text
    0x000000,  // button text
    0xD4D0C8,  // inactive caption text
    0xFFFFFF,  // button highlight
    0x404040,  // 3D dark shadow
    0xD4D0C8,  // 3D light
    0x000000,  // tool tip text
    0xFFFFE1,  // tool tip background
};

constexpr Color kSystemColorFlag = 0x80000000;

constexpr int kDialogFaceStretch = 90;

bool StartsLineBreak(std::u32string_view text, std::size_t at) {
    return text[at] == U'\r' && at + 1 < text.size() && text[at + 1] == U'\n';
}

}  // namespace

int Pixels(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel))); }

int Twips(int pixels) { return pixels * kTwipsPerPixel; }

QString ToQString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::string ToUtf8(const QString& text) { return text.toStdString(); }

QString ToWidgetText(std::string_view modelText) {
    QString text = ToQString(modelText);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string ToModelText(const QString& widgetText) {
    QString text = widgetText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ToUtf8(text);
}

int ToWidgetPosition(std::string_view modelText, int modelPosition) {
    const std::u32string text = vb::ToU32(modelText);
    int units = 0;
    std::size_t at = 0;
    for (int counted = 0; counted < modelPosition && at < text.size(); ++at, ++counted) {
        if (StartsLineBreak(text, at)) {
            ++at;
            ++counted;
        }
        units += text[at] > 0xFFFF ? 2 : 1;
    }
    return units;
}

int ToModelPosition(const QString& widgetText, int widgetPosition) {
    int characters = 0;
    for (int unit = 0; unit < widgetPosition && unit < widgetText.size(); ++unit) {
        const QChar character = widgetText.at(unit);
        if (character.isLowSurrogate()) continue;
        characters += character == QLatin1Char('\n') ? 2 : 1;
    }
    return characters;
}

QString WithoutAccessKey(std::string_view caption) {
    const QString text = ToQString(caption);
    QString shown;
    shown.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at) == QLatin1Char('&') && at + 1 < text.size()) ++at;
        shown.append(text.at(at));
    }
    return shown;
}

bool IsSystemColor(Color color) { return (color & kSystemColorFlag) != 0; }

QColor ToQColor(Color color) {
    if (IsSystemColor(color)) {
        const std::size_t index = color & 0xFF;
        return QColor::fromRgb(index < kSystemColors.size() ? kSystemColors[index] : 0x000000);
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

QFont ToQFont(const Font& font) {
    QFont qfont;
    qfont.setFamilies(print::HostFamilies(font.name));
    // The old dialog face was a narrow bitmap face (letters of 5.8 pixels on average at 8
    // points, Arial's 6.4) and the windows were laid out for it; its stand-in is drawn as
    // narrow, so captions keep the room around them that the layouts gave. Full hinting would
    // round the narrowed letters back to their whole-pixel widths.
    const QString name = ToQString(font.name).trimmed();
    if (name.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
        name.compare(QStringLiteral("Microsoft Sans Serif"), Qt::CaseInsensitive) == 0) {
        qfont.setStretch(kDialogFaceStretch);
        qfont.setHintingPreference(QFont::PreferVerticalHinting);
    }
    // Points to pixels at 96 an inch, the screen that 15 twips a pixel stands for.
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0))));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    return qfont;
}

}  // namespace ui::qt
