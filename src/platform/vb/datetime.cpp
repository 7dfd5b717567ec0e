/*
 * Converts between Date serials and calendar fields. A serial counts days from 30/12/1899 with the
 * time of day as a fraction, while the calendar arithmetic works in days from 01/01/1970;
 * kEpochOffset shifts between the two. For a negative serial the time fraction is subtracted, so
 * the serial's magnitude grows with the time of day.
 */
#include "platform/vb/datetime.h"

#include <cmath>
#include <cstdint>

namespace vb {
namespace {

// Days from 01/01/1970 in the proleptic Gregorian calendar (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March so that the leap day falls at the end of the year; January and
    // February belong to the year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

constexpr std::int64_t kEpochOffset = 25569;  // days from 30/12/1899 to 01/01/1970

}  // namespace

Date DateFromParts(const DateParts& p) {
    const std::int64_t days =
        DaysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day)) + kEpochOffset;
    const double time = (p.hour * 3600.0 + p.minute * 60.0 + p.second) / 86400.0;
    // For day -1 at 06:00 this gives -1.25, not -0.75, because the sign of the day count decides
    // the direction.
    return Date{days >= 0 ? static_cast<double>(days) + time : static_cast<double>(days) - time};
}

DateParts SplitDate(Date date) {
    // Truncation puts every serial between -1 and 1 on day 0: -0.5 and 0.5 both read as 30/12/1899
    // 12:00.
    double whole = std::trunc(date.serial);
    // The fraction's magnitude is rounded to whole seconds, so -1.25 yields 21600 seconds, which
    // is 06:00.
    double seconds = std::round(std::fabs(date.serial - whole) * 86400.0);
    // Rounding can reach a full day, as with a fraction of 0.999999. The day then moves one step
    // away from zero and the time restarts at 0.
    if (seconds >= 86400.0) {
        seconds -= 86400.0;
        whole += date.serial < 0 ? -1.0 : 1.0;
    }
    DateParts parts;
    CivilFromDays(static_cast<std::int64_t>(whole) - kEpochOffset, parts.year, parts.month, parts.day);
    const int secs = static_cast<int>(seconds);
    parts.hour = secs / 3600;
    parts.minute = secs % 3600 / 60;
    parts.second = secs % 60;
    return parts;
}

}  // namespace vb
