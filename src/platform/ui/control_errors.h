#pragma once

namespace ui {

// Error numbers that the old controls raised; vb::Raise gives them their Portuguese
// descriptions.
namespace err {
inline constexpr int ControlArrayElementMissing = 340;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int InvalidPropertyArrayIndex = 381;
inline constexpr int TextPropertyReadOnly = 383;
inline constexpr int CancelSelected = 32755;
// The collections of the common controls (tabs, buttons, images).
inline constexpr int IndexOutOfBounds = 35600;
inline constexpr int ElementNotFound = 35601;
inline constexpr int KeyNotUnique = 35602;
}  // namespace err

// Error 340 for the index that was asked for.
[[noreturn]] void RaiseMissingElement(int index);

}  // namespace ui
