#pragma once

namespace print {

// Errors of the printer object, raised with vb::Raise as the windows' "Aviso: " boxes show
// them.
namespace err {
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int InvalidPicture = 481;
inline constexpr int PrinterError = 482;
inline constexpr int NoPrinter = 484;
}  // namespace err

}  // namespace print
