#pragma once

#include "platform/rtf/document.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace print {

// A colour as the old platform held it: a Long of the form &H00BBGGRR.
using Color = std::uint32_t;

constexpr Color Rgb(int red, int green, int blue) {
    return static_cast<Color>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
inline constexpr Color kBlack = 0;

struct Font {
    std::string name = "Arial";
    double size = 10;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    friend bool operator==(const Font&, const Font&) = default;
};

// What a drawing call leaves on a page. Positions come twice: in the scale units the caller
// used (x, y), and in twips from the top left of the printable area (left, top), where
// the device draws them.

// One line of printed text; its top left corner sits at the position.
struct TextCall {
    std::string text;
    double x = 0, y = 0;
    double left = 0, top = 0;
    double width = 0, height = 0;  // twips
    Font font;
    Color color = kBlack;
};

enum class Shape { Line, Box, FilledBox };

struct LineCall {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double left1 = 0, top1 = 0, left2 = 0, top2 = 0;
    Shape shape = Shape::Line;
    Color color = kBlack;
    int drawWidth = 1;  // printer dots
};

struct PictureCall {
    std::string path;
    double x = 0, y = 0, width = 0, height = 0;
    double left = 0, top = 0, widthTwips = 0, heightTwips = 0;
};

// A rich-text document printed as a job of its own.
struct RichTextCall {
    rtf::Document document;
};

using DrawingCall = std::variant<TextCall, LineCall, PictureCall, RichTextCall>;

}  // namespace print
