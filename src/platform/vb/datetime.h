#pragma once

#include "platform/vb/variant.h"

#include <string>
#include <string_view>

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

// The span of the old Date: 01/01/100 to 31/12/9999 23:59:59.
inline constexpr double kFirstDateSerial = -657434.0;
inline constexpr double kLastDateSerial = 2958465.99999;

// Builds a Date from valid calendar fields (no overflow of months or days into the next unit).
Date DateFromParts(const DateParts& parts);

// The calendar fields of a Date, the time rounded to the second. The old serial counts a
// negative date's fraction away from zero: -1.25 is 29/12/1899 06:00.
DateParts SplitDate(Date date);

// Days of the week as the old runtime numbered them (Sunday = 1).
inline constexpr int Sunday = 1;
inline constexpr int Monday = 2;
inline constexpr int Tuesday = 3;
inline constexpr int Wednesday = 4;
inline constexpr int Thursday = 5;
inline constexpr int Friday = 6;
inline constexpr int Saturday = 7;

// The old serial keeps a negative date's time as a positive fraction (-1.25 is 29/12/1899
// 06:00); these turn it into a straight count of days and back, for arithmetic.
double LinearDays(Date date);
Date FromLinearDays(double days);

// DateSerial: months and days out of range carry into the next unit (month 13 is January of
// the next year, day 0 the last day of the month before); years 0-99 are 1930-2029.
// Error 5 when the result falls outside the years 100-9999.
Date DateSerial(int year, int month, int day);
// TimeSerial: seconds and minutes out of range carry as well; a time past 24 hours runs into
// the following days.
Date TimeSerial(int hour, int minute, int second);

// Intervals: "yyyy" years, "q" quarters, "m" months, "y" / "d" days, "w" weekdays (days in
// DateAdd, whole weeks in DateDiff, the weekday in DatePart), "ww" weeks, "h", "n", "s".
// Any other interval is error 5.

// Adds whole intervals (the number rounded half to even, as a Long); a month or year step
// keeps the day, or takes the month's last day when it has fewer ("31/01" + 1 month =
// "29/02" in a leap year). Error 5 outside the years 100-9999.
Date DateAdd(std::string_view interval, double number, Date date);
// How many interval boundaries lie between the two dates (negative when `to` is earlier):
// DateDiff("yyyy", 31/12/2007, 01/01/2008) = 1. "ww" counts the `firstDayOfWeek`s crossed.
long long DateDiff(std::string_view interval, Date from, Date to, int firstDayOfWeek = Sunday);
// One part of a date; "ww" counts weeks from the one holding 1 January.
int DatePart(std::string_view interval, Date date, int firstDayOfWeek = Sunday);

// 1 for `firstDayOfWeek`, counting on from it (with the default, Sunday = 1, Saturday = 7).
int Weekday(Date date, int firstDayOfWeek = Sunday);
int Year(Date date);
int Month(Date date);
int Day(Date date);
int Hour(Date date);
int Minute(Date date);
int Second(Date date);

// Portuguese names as the Brazilian settings give them: "março", "mar"; "sábado", "sáb".
std::string MonthName(int month, bool abbreviate = false);
std::string WeekdayName(int weekday, bool abbreviate = false, int firstDayOfWeek = Sunday);

}  // namespace vb
