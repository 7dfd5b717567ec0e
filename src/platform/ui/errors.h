#pragma once

namespace ui {

// Error numbers that the old controls raised, with their Portuguese descriptions. Errors of the
// runtime itself (5, 53, ...) are vb::Raise's.
namespace err {
inline constexpr int ControlArrayElementMissing = 340;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int InvalidPropertyArrayIndex = 381;
inline constexpr int TextPropertyReadOnly = 383;
}  // namespace err

// Throws vb::RuntimeError with the number and its description.
[[noreturn]] void RaiseControlError(int number);
// Error 340 for the index that was asked for.
[[noreturn]] void RaiseMissingElement(int index);

}  // namespace ui
