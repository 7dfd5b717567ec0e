#pragma once

namespace print {

// Errors of the printer object, raised as vb::RuntimeError with the old numbers and their
// Portuguese descriptions, as the windows' "Aviso: " boxes show them.
namespace err {
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int InvalidPicture = 481;
inline constexpr int PrinterError = 482;
inline constexpr int NoPrinter = 484;
}  // namespace err

[[noreturn]] void Raise(int number);

}  // namespace print
