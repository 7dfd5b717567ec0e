#pragma once

#include <string>
#include <string_view>

namespace clientrecord::documents {

// Outside text (a box of the window, a clinic setting) made safe to stand in an RTF line.
std::string Rtf(std::string_view texto);

// A clinic setting, trimmed and made safe for RTF.
std::string Clinica(std::string_view campo);

// The paragraph with a single bottom border that draws a rule across the page.
inline constexpr std::string_view kLinhaRegua =
    "\\pard\\plain \\widctlpar\\brdrb\\brdrs\\brdrw15\\brsp20 \\f4\\fs20\\lang1046 \\par \\pard \\widctlpar ";

}  // namespace clientrecord::documents
