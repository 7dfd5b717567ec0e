#pragma once

#include "platform/print/drawing.h"

#include <string_view>

namespace print {

// Text measured in twips with the font's real metrics at one fixed resolution, so that the
// Qt printer and the recording printer lay text out alike, whatever device is attached.
// Needs a running Qt GUI application (QGuiApplication or QApplication).

// Width of one line of text.
double TextWidthTwips(const Font& font, std::string_view line);
// Height of a line including the font's leading: the step from one printed line to the next.
double LineHeightTwips(const Font& font);
// From the top of a line to its baseline.
double AscentTwips(const Font& font);
// The old print-zone unit: the font's average character width.
double AverageCharWidthTwips(const Font& font);

}  // namespace print
