#pragma once

#include "platform/vb/variant.h"

#include <string>
#include <string_view>

namespace vb {

// The old Format function under the workstation's (Brazilian) settings: decimal comma,
// thousands dot, Portuguese month and weekday names.
//
// Number masks: "0" digit or zero, "#" digit or nothing, "." the decimal comma, "," between
// digit placeholders groups thousands (before the decimal point it divides by 1,000 instead),
// "%" multiplies by 100; up to four sections "positive;negative;zero;Null". Decimals are
// rounded half away from zero on the number's 15 significant digits, as the old Format did.
// Date masks: d dd ddd dddd ddddd dddddd, w ww, m mm mmm mmmm (minutes after h), q, y yy
// yyyy, h hh, n nn, s ss, AM/PM am/pm A/P a/p AMPM, c, ":" and "/".
// Everywhere: "quoted text" and \x are written as they stand, other characters too.
// Named formats: "General Number", "Currency", "Fixed", "Standard", "Percent", "Yes/No",
// "True/False", "On/Off", "General Date", "Long Date", "Medium Date", "Short Date",
// "Long Time", "Medium Time", "Short Time".
//
// A text is formatted as the number or date it reads as, and given back unchanged when it
// reads as neither; a number under a date mask is taken as a date. Null gives "" (or the
// fourth section); no mask gives the value's plain text.
std::string Format(const Variant& value, std::string_view mask = {});

// Fixed decimals with thousands grouped ("1.234,50"); -1 decimals means the settings' 2.
std::string FormatNumber(const Variant& value, int decimals = -1);
// "R$ 1.234,50", "-R$ 1.234,50".
std::string FormatCurrency(const Variant& value, int decimals = -1);
// "12,50%".
std::string FormatPercent(const Variant& value, int decimals = -1);

enum class DateFormat { GeneralDate = 0, LongDate = 1, ShortDate = 2, LongTime = 3, ShortTime = 4 };
std::string FormatDateTime(const Variant& value, DateFormat format = DateFormat::GeneralDate);

}  // namespace vb
