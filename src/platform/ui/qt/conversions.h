#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <string>
#include <string_view>

#include "platform/ui/style.h"

namespace ui::qt {

// Twips to screen pixels and back, at 15 twips a pixel.
int Pixels(int twips);
int Twips(int pixels);

QString ToQString(std::string_view utf8);
std::string ToUtf8(const QString& text);

// The model holds a multi-line box's line breaks as "\r\n"; the widgets hold "\n". Positions
// in the model count characters (code points), in the widgets UTF-16 units.
QString ToWidgetText(std::string_view modelText);
std::string ToModelText(const QString& widgetText);
int ToWidgetPosition(std::string_view modelText, int modelPosition);
int ToModelPosition(const QString& widgetText, int widgetPosition);

// A caption with its access key marked by "&" as a label shows it: "&&" is one "&".
QString WithoutAccessKey(std::string_view caption);

// A colour of the model (0x00BBGGRR, or a system colour) in the classic desktop's colours.
bool IsSystemColor(Color color);
QColor ToQColor(Color color);

// The model's font at 96 pixels an inch, in the faces that print::HostFamilies gives for it;
// the old dialog face as narrow as it was.
QFont ToQFont(const Font& font);

}  // namespace ui::qt
