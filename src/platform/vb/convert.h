#pragma once

#include "platform/vb/variant.h"

#include <optional>
#include <string>

namespace vb {

// Conversions of the old runtime between Variant values, under the workstation's (Brazilian)
// settings. Null where a value is needed is error 94; a text that does not read as the type
// is error 13; a value out of the type's range is error 6.

// Numbers with a decimal comma ("1,5"), dates as "dd/mm/yyyy", True as "Verdadeiro".
std::string CStr(const Variant& value);
// Half to even: CInt(2.5) = 2, CInt(3.5) = 4.
std::int16_t CInt(const Variant& value);
std::int32_t CLng(const Variant& value);
float CSng(const Variant& value);
double CDbl(const Variant& value);
Currency CCur(const Variant& value);
Date CDate(const Variant& value);
bool CBool(const Variant& value);

// The old Str of any value: a Single with 7 digits, a Currency exactly, text read as a
// number; Null is error 94.
std::string Str(const Variant& value);

// A field's value as text with Null as the empty text, as the old `value & ""` read it.
std::string TextOrEmpty(const Variant& value);
// A field's value as a number (CDbl), nothing when it is Null: a field left empty.
std::optional<double> NumberOrNull(const Variant& value);

bool IsNull(const Variant& value);
bool IsEmpty(const Variant& value);
// True for numbers, Empty, and text that reads as a number ("1.234,50").
bool IsNumeric(const Variant& value);
// True for a Date and for text that reads as a date.
bool IsDate(const Variant& value);

// The & operator: each side as text, Null as "". Null & Null is Null.
Variant operator&(const Variant& a, const Variant& b);

// Joins any number of values as the & operator does, into text (Null gives "").
template <typename... Values>
std::string Cat(const Values&... values) {
    std::string out;
    ((out += (IsNull(values) ? std::string() : CStr(values))), ...);
    return out;
}

}  // namespace vb
