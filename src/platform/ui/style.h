#pragma once

#include <cstdint>
#include <string>

namespace ui {

// Geometry is in twips everywhere; a screen pixel is 15 twips.
inline constexpr int kTwipsPerPixel = 15;

// A colour as the old platform held it: 0x00BBGGRR.
using Color = std::uint32_t;
constexpr Color RGB(int red, int green, int blue) {
    return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
inline constexpr Color vbBlack = 0x000000;
inline constexpr Color vbWhite = 0xFFFFFF;
inline constexpr Color vbRed = 0x0000FF;
inline constexpr Color vbBlue = 0xFF0000;
// System colours: the backend draws them in the desktop's own colours.
inline constexpr Color vbWindowBackground = 0x80000005;
inline constexpr Color vbWindowText = 0x80000008;
inline constexpr Color vbButtonFace = 0x8000000F;
inline constexpr Color vbButtonText = 0x80000012;

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const Font&, const Font&) = default;
};

enum class Alignment { Left = 0, Right = 1, Center = 2 };

// A form's border; a control's is None or FixedSingle.
enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };

enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

enum class StartUpPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3 };

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// The screen cursor.
enum MousePointer { vbDefault = 0, vbArrow = 1, vbHourglass = 11 };

// Form.Show's mode.
enum ShowMode { vbModeless = 0, vbModal = 1 };

// Why a form is being unloaded (QueryUnload's second argument).
enum UnloadMode { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2 };

// Check box values.
inline constexpr int vbUnchecked = 0;
inline constexpr int vbChecked = 1;
inline constexpr int vbGrayed = 2;

}  // namespace ui
