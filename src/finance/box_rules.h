#pragma once

#include <string>
#include <string_view>

namespace finance {

// An amount box's "#,##0.00" form; an empty text, or one that is not a number, stays as it is.
std::string FormaMonetaria(const std::string& texto);

// Whether the text reads as a date.
bool DataValida(const std::string& texto);

}  // namespace finance
