#pragma once

#include "platform/vb/variant.h"

#include <optional>
#include <string>
#include <string_view>

namespace vb {

// Dates as text under the workstation's (Brazilian) settings: short date dd/mm/yyyy,
// time hh:mm:ss.

// A typed date read as leniently as the old runtime read it: day, month, year in that order
// with "/", "-" or blanks between ("15/3/08", "15-03-2008", "1/2" of the current year,
// "03/2008" as the 1st of the month, "15 mar 2008", "15 de março de 2008"); a date that is
// impossible in that order but possible as month/day is taken so ("12/31/2008"); year first
// when it has 3 or 4 digits or is above 31 ("2008-03-15"). Two-digit years are 1930-2029;
// "29/02/26" is not a date. A time may follow or stand alone ("14:30", "2:30:15 PM",
// "1 am"). Years 100-9999 only.
std::optional<Date> ParseDate(std::string_view text);

// The date part, or the time part, of a typed date; error 13 when the text is not a date.
Date DateValue(std::string_view text);
Date TimeValue(std::string_view text);

// The old conversion of a date to text: "dd/mm/yyyy" at midnight, "hh:mm:ss" on day 0
// (30/12/1899, midnight included), otherwise both with a blank between.
std::string DateText(Date date);

// Only the date part, always "dd/mm/yyyy" (the system's short date).
std::string ShortDate(Date date);

}  // namespace vb
