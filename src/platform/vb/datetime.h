#pragma once

#include "platform/vb/variant.h"

namespace vb {

// A date broken into its calendar fields.
struct DateParts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const DateParts&, const DateParts&) = default;
};

// Builds a Date from valid calendar fields (no overflow of months or days into the next unit).
Date DateFromParts(const DateParts& parts);

// The calendar fields of a Date, the time rounded to the second. The old serial counts a
// negative date's fraction away from zero: -1.25 is 29/12/1899 06:00.
DateParts SplitDate(Date date);

}  // namespace vb
