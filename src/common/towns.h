#pragma once

#include <string_view>

namespace common {

// The clinic's home town and the neighbouring town, written as the city boxes hold them (upper
// case). The city shortcut of the record windows switches between them, and each has holidays
// of its own; the second town has a telephone prefix of its own.
inline constexpr std::string_view kPrimeiraCidade = "CAMPINAS";
inline constexpr std::string_view kSegundaCidade = "VALINHOS";
inline constexpr std::string_view kPrefixoSegundaCidade = "(019 ) 3871-";

}  // namespace common
