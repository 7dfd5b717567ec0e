#pragma once

#include <string>
#include <string_view>

namespace finance {

// Lets through digits, the characters of `outros`, Backspace and 127 (Ctrl+Backspace); every
// other key is dropped.
void FiltraTecla(int& keyAscii, std::string_view outros);

// An amount box's "#,##0.00" form; an empty text, or one that is not a number, stays as it is.
std::string FormaMonetaria(const std::string& texto);

// Whether the text reads as a date.
bool DataValida(const std::string& texto);

}  // namespace finance
