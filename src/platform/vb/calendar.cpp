/*
 * Implements date arithmetic: building dates from parts, adding and counting intervals, taking
 * parts apart, and naming months and weekdays in Portuguese. Serials keep the time as a fraction
 * counted away from zero, so negative dates are not continuous. The arithmetic therefore converts
 * to linear days, where time runs forward, and back again through FromLinearDays. CheckedDate
 * range-checks results to the years 100 up to 9999. A firstDayOfWeek of 1 means Sunday, because
 * linear day 1 was a Sunday.
 */
#include "platform/vb/datetime.h"

#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vb {
namespace {

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

// Codes are matched case-insensitively, so "YYYY" works; any other text raises
// InvalidProcedureCall.
Interval ParseInterval(std::string_view text) {
    const std::string name = LCase(text);
    if (name == "yyyy") return Interval::Year;
    if (name == "q") return Interval::Quarter;
    if (name == "m") return Interval::Month;
    if (name == "y") return Interval::DayOfYear;
    if (name == "d") return Interval::Day;
    if (name == "w") return Interval::Weekday;
    if (name == "ww") return Interval::Week;
    if (name == "h") return Interval::Hour;
    if (name == "n") return Interval::Minute;
    if (name == "s") return Interval::Second;
    Raise(err::InvalidProcedureCall);
}

void RequireWeekday(int firstDayOfWeek) {
    if (firstDayOfWeek < Sunday || firstDayOfWeek > Saturday) Raise(err::InvalidProcedureCall);
}

constexpr double kFirstLinear = -657434.0;  // 01/01/100
constexpr double kEndLinear = 2958466.0;    // 01/01/10000

Date CheckedDate(double linear) {
    // The range test is negated so that NaN also fails it and raises.
    if (!(linear >= kFirstLinear && linear < kEndLinear)) Raise(err::InvalidProcedureCall);
    return FromLinearDays(linear);
}

bool IsLeap(long long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(long long year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
}

// Rounds towards minus infinity, unlike C++ division. For example, FloorDiv(-7, 2) is -3 minus 1,
// giving -4.
long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Linear day of the 1st of a month, carrying months out of 1..12 into the years.
double FirstOfMonth(long long year, long long month) {
    // For year 2023 and month 14, months is 24289, so y is 2024 and m is 2. Month 0 of 2024 gives
    // December 2023.
    const long long months = year * 12 + (month - 1);
    const long long y = FloorDiv(months, 12);
    const int m = static_cast<int>(months - y * 12) + 1;
    return std::trunc(LinearDays(DateFromParts({static_cast<int>(y), m, 1})));
}

// Whole days and the seconds of the day, the time rounded to the second.
struct DayAndSeconds {
    double day;
    double seconds;
};

DayAndSeconds Split(Date date) {
    const double linear = LinearDays(date);
    double day = std::floor(linear);
    // Rounding can reach a whole day: linear 1.9999999 rounds to 86400 seconds and carries into
    // day 2 at 0 seconds.
    double seconds = std::round((linear - day) * 86400.0);
    if (seconds >= 86400.0) {
        day += 1.0;
        seconds -= 86400.0;
    }
    return {day, seconds};
}

// Day of the week counted from `firstDayOfWeek` = 1; linear day 1 (31/12/1899) was a Sunday.
int WeekdayOfLinear(double day, int firstDayOfWeek) {
    // With firstDayOfWeek 1, day 1 gives sundayBased 1 and a result of 1. Day 0 gives FloorDiv(-1,
    // 7) = -1 and sundayBased 7, a Saturday.
    const long long fromSunday = FloorDiv(static_cast<long long>(day) - 1, 7);
    const int sundayBased = static_cast<int>(static_cast<long long>(day) - 1 - fromSunday * 7) + 1;
    return (sundayBased - firstDayOfWeek + 7) % 7 + 1;
}

Date AddMonths(Date date, long long months) {
    const DateParts p = SplitDate(date);
    // Months are counted from year 0 so that negative counts borrow years through FloorDiv.
    const long long total = static_cast<long long>(p.year) * 12 + (p.month - 1) + months;
    const long long year = FloorDiv(total, 12);
    const int month = static_cast<int>(total - year * 12) + 1;
    if (year < 100 || year > 9999) Raise(err::InvalidProcedureCall);
    DateParts moved = p;
    moved.year = static_cast<int>(year);
    moved.month = month;
    // The day is clamped to the target month, so 31 January plus one month is 28 or 29 February.
    // The time parts are kept from p.
    moved.day = std::min(p.day, DaysInMonth(year, month));
    return DateFromParts(moved);
}

}  // namespace

double LinearDays(Date date) {
    // Mirrors the fraction of a negative serial so that time runs forward: -1.25 (day -1 at 06:00)
    // becomes -0.75.
    if (date.serial >= 0.0) return date.serial;
    const double whole = std::trunc(date.serial);
    return whole - (date.serial - whole);
}

Date FromLinearDays(double days) {
    // The inverse of LinearDays: -0.75 splits into whole -1 and fraction 0.25, giving -1.25 back.
    // A whole negative day is returned unchanged.
    if (days >= 0.0) return Date{days};
    const double whole = std::floor(days);
    const double fraction = days - whole;
    return Date{fraction == 0.0 ? whole : whole - fraction};
}

Date DateSerial(int year, int month, int day) {
    long long fullYear = year;
    // Years 0 to 29 become 2000 to 2029 and years 30 to 99 become 1930 to 1999; other years are
    // kept as given.
    if (year >= 0 && year < 30)
        fullYear += 2000;
    else if (year >= 30 && year < 100)
        fullYear += 1900;
    // The day is an offset from the 1st, so day 0 is the last day of the previous month; month 13
    // carries into the next year.
    return CheckedDate(FirstOfMonth(fullYear, month) + (day - 1));
}

Date TimeSerial(int hour, int minute, int second) {
    // Parts may be out of range. For example, TimeSerial(25, 0, 0) is 90000 seconds, which is day
    // 1 at 01:00.
    const double seconds = hour * 3600.0 + minute * 60.0 + second;
    return CheckedDate(seconds / 86400.0);
}

Date DateAdd(std::string_view interval, double number, Date date) {
    // Rounds to a whole count by nearbyint under the current rounding mode, so 2.5 gives 2 by
    // default.
    const auto count = static_cast<long long>(std::nearbyint(number));
    double secondsPerUnit = 1.0;
    switch (ParseInterval(interval)) {
    case Interval::Year: return AddMonths(date, count * 12);
    case Interval::Quarter: return AddMonths(date, count * 3);
    case Interval::Month: return AddMonths(date, count);
    case Interval::DayOfYear:
    case Interval::Day:
    case Interval::Weekday: return CheckedDate(LinearDays(date) + static_cast<double>(count));
    case Interval::Week: return CheckedDate(LinearDays(date) + 7.0 * static_cast<double>(count));
    case Interval::Hour: secondsPerUnit = 3600.0; break;
    case Interval::Minute: secondsPerUnit = 60.0; break;
    case Interval::Second: break;
    }
    // Hours, minutes and seconds are added as seconds of the day and carried into days. For
    // example, 23:00 plus 2 hours is 90000 seconds, which is 01:00 the next day.
    const DayAndSeconds at = Split(date);
    const double total = at.seconds + secondsPerUnit * static_cast<double>(count);
    const double days = std::floor(total / 86400.0);
    return CheckedDate(at.day + days + (total - days * 86400.0) / 86400.0);
}

long long DateDiff(std::string_view interval, Date from, Date to, int firstDayOfWeek) {
    RequireWeekday(firstDayOfWeek);
    const DateParts a = SplitDate(from);
    const DateParts b = SplitDate(to);
    const DayAndSeconds x = Split(from);
    const DayAndSeconds y = Split(to);
    const auto days = static_cast<long long>(y.day - x.day);
    const auto seconds = static_cast<long long>((y.day * 86400.0 + y.seconds) - (x.day * 86400.0 + x.seconds));
    const auto secondsOf = [](const DayAndSeconds& at) {
        return static_cast<long long>(at.day) * 86400 + static_cast<long long>(at.seconds);
    };
    // Counts the unit boundaries crossed rather than the elapsed time, so 10:59 to 11:01 is 1
    // hour.
    const auto boundaries = [&](long long unit) { return FloorDiv(secondsOf(y), unit) - FloorDiv(secondsOf(x), unit); };
    switch (ParseInterval(interval)) {
    // Year, quarter and month compare calendar parts only, so 31/12 to 1/1 of the next year is 1
    // year.
    case Interval::Year: return b.year - a.year;
    case Interval::Quarter: return (b.year * 4LL + (b.month - 1) / 3) - (a.year * 4LL + (a.month - 1) / 3);
    case Interval::Month: return (b.year * 12LL + b.month) - (a.year * 12LL + a.month);
    case Interval::DayOfYear:
    case Interval::Day: return days;
    case Interval::Weekday: return days / 7;
    case Interval::Week: {
        // Linear day `anchor` falls on `firstDayOfWeek`.
        const long long anchor = firstDayOfWeek;
        // Counts the firstDayOfWeek days in the span after from, up to and including to.
        return FloorDiv(static_cast<long long>(y.day) - anchor, 7) -
               FloorDiv(static_cast<long long>(x.day) - anchor, 7);
    }
    case Interval::Hour: return boundaries(3600);
    case Interval::Minute: return boundaries(60);
    case Interval::Second: return seconds;
    }
    return 0;
}

int DatePart(std::string_view interval, Date date, int firstDayOfWeek) {
    RequireWeekday(firstDayOfWeek);
    const DateParts p = SplitDate(date);
    const double day = Split(date).day;
    const double newYear = std::trunc(LinearDays(DateFromParts({p.year, 1, 1})));
    const int dayOfYear = static_cast<int>(day - newYear) + 1;
    switch (ParseInterval(interval)) {
    case Interval::Year: return p.year;
    case Interval::Quarter: return (p.month - 1) / 3 + 1;
    case Interval::Month: return p.month;
    case Interval::DayOfYear: return dayOfYear;
    case Interval::Day: return p.day;
    case Interval::Weekday: return WeekdayOfLinear(day, firstDayOfWeek);
    case Interval::Week: {
        // The offset is the number of days of the first week before 1 January. If 1 January is a
        // Wednesday and weeks start on Sunday, the offset is 3, so 5 January is week (4 + 3) / 7 +
        // 1 = 2.
        const int offset = WeekdayOfLinear(newYear, firstDayOfWeek) - 1;
        return (dayOfYear - 1 + offset) / 7 + 1;
    }
    case Interval::Hour: return p.hour;
    case Interval::Minute: return p.minute;
    case Interval::Second: return p.second;
    }
    return 0;
}

int Weekday(Date date, int firstDayOfWeek) {
    RequireWeekday(firstDayOfWeek);
    return WeekdayOfLinear(Split(date).day, firstDayOfWeek);
}

int Year(Date date) { return SplitDate(date).year; }
int Month(Date date) { return SplitDate(date).month; }
int Day(Date date) { return SplitDate(date).day; }
int Hour(Date date) { return SplitDate(date).hour; }
int Minute(Date date) { return SplitDate(date).minute; }
int Second(Date date) { return SplitDate(date).second; }

std::string MonthName(int month, bool abbreviate) {
    static const std::array<const char*, 12> kNames = {"janeiro",  "fevereiro", "março",    "abril",
                                                       "maio",     "junho",     "julho",    "agosto",
                                                       "setembro", "outubro",   "novembro", "dezembro"};
    if (month < 1 || month > 12) Raise(err::InvalidProcedureCall);
    const std::string name = kNames[month - 1];
    return abbreviate ? Left(name, 3) : name;
}

std::string WeekdayName(int weekday, bool abbreviate, int firstDayOfWeek) {
    static const std::array<const char*, 7> kNames = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                                      "quinta-feira", "sexta-feira",   "sábado"};
    RequireWeekday(firstDayOfWeek);
    if (weekday < 1 || weekday > 7) Raise(err::InvalidProcedureCall);
    // The index shifts with firstDayOfWeek: weekday 1 with firstDayOfWeek 2 gives kNames[1],
    // "segunda-feira".
    const std::string name = kNames[(weekday - 1 + firstDayOfWeek - 1) % 7];
    return abbreviate ? Left(name, 3) : name;
}

}  // namespace vb
