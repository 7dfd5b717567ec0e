#pragma once

namespace ui {

// Error numbers that the old controls raised, with their Portuguese descriptions. Errors of the
// runtime itself (5, 53, ...) are vb::Raise's.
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

// Throws vb::RuntimeError with the number and its description.
[[noreturn]] void RaiseControlError(int number);
// Error 340 for the index that was asked for.
[[noreturn]] void RaiseMissingElement(int index);

}  // namespace ui
