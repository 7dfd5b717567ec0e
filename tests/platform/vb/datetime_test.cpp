/*
 * Checks the date serial behind vb::Date and the calendar functions built on it. A serial counts
 * days from 30 Dec 1899, with the fraction as the time of day, and the tests cover 1 Jan 100 to 31
 * Dec 9999. DateSerial and TimeSerial carry overflowing parts into the next unit. DateAdd,
 * DateDiff and DatePart take an interval letter. Weekdays and their Portuguese names start the
 * week on Sunday unless another first day is passed.
 */
#include "platform/vb/datetime.h"

#include "platform/vb/raised.h"

#include <gtest/gtest.h>

namespace {

TEST(DateCore, SerialsOfKnownDates) {
    struct Case {
        vb::DateParts parts;
        double serial;
    };
    // Before the base date the fraction still counts forward from midnight: -1.25 is day -1, 29
    // Dec, plus a quarter day, 06:00. Also, 1 Jan 1900 is 2 because day 0 is 30 Dec 1899.
    const Case cases[] = {
        {{1899, 12, 30}, 0.0},
        {{1900, 1, 1}, 2.0},
        {{2008, 3, 15}, 39522.0},
        {{1111, 11, 11}, -287861.0},
        {{100, 1, 1}, -657434.0},
        {{9999, 12, 31}, 2958465.0},
        {{2026, 12, 12, 18, 0, 0}, 46368.75},
        {{1899, 12, 29, 6, 0, 0}, -1.25},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(vb::DateFromParts(c.parts).serial, c.serial) << c.parts.year;
        // Each case is also split back, so parts and serial must agree in both directions.
        EXPECT_EQ(vb::SplitDate(vb::Date{c.serial}), c.parts) << c.serial;
    }
}

}  // namespace

namespace {

using vb::Date;

Date Day(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) { return vb::DateFromParts({y, m, d, hh, mm, ss}); }

TEST(Calendar, DateSerialCarriesMonthsAndDays) {
    struct Case {
        int y, m, d;
        Date expected;
    };
    // A month past 12 or below 1 rolls the year, and day 0 is the last day of the month before.
    // Years 0 to 29 map to the 2000s and 30 to 99 to the 1900s. Worked: 2008, 14, -1 gives
    // February 2009, and day -1 is two days before 1 February, so 30 January.
    const Case cases[] = {
        {2008, 3, 15, Day(2008, 3, 15)},   {2008, 13, 1, Day(2009, 1, 1)},    {2008, 0, 1, Day(2007, 12, 1)},
        {2008, 3, 0, Day(2008, 2, 29)},    {2008, 2, 30, Day(2008, 3, 1)},    {2008, 1, 32, Day(2008, 2, 1)},
        {2008, -1, 1, Day(2007, 11, 1)},   {2008, 14, -1, Day(2009, 1, 30)},  {8, 3, 15, Day(2008, 3, 15)},
        {29, 1, 1, Day(2029, 1, 1)},       {30, 1, 1, Day(1930, 1, 1)},       {99, 12, 31, Day(1999, 12, 31)},
        {1111, 11, 11, Day(1111, 11, 11)}, {9999, 12, 31, Day(9999, 12, 31)}, {100, 1, 1, Day(100, 1, 1)},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::DateSerial(c.y, c.m, c.d), c.expected) << c.y << "-" << c.m << "-" << c.d;
    // A result outside 1 Jan 100 to 31 Dec 9999 raises an invalid procedure call.
    EXPECT_EQ(RaisedError([] { vb::DateSerial(9999, 12, 32); }), vb::err::InvalidProcedureCall);
    EXPECT_EQ(RaisedError([] { vb::DateSerial(100, 1, 0); }), vb::err::InvalidProcedureCall);
}

TEST(Calendar, TimeSerialCarries) {
    EXPECT_EQ(vb::TimeSerial(14, 30, 15), Day(1899, 12, 30, 14, 30, 15));
    // Negative minutes borrow from the hour, so 6 hours and -15 minutes is 5:45. Hours past 24 or
    // below 0 move the day away from 30 Dec 1899.
    EXPECT_EQ(vb::TimeSerial(12 - 6, -15, 0), Day(1899, 12, 30, 5, 45, 0));
    EXPECT_EQ(vb::TimeSerial(0, 90, 61), Day(1899, 12, 30, 1, 31, 1));
    EXPECT_EQ(vb::TimeSerial(25, 0, 0), Day(1899, 12, 31, 1, 0, 0));
    EXPECT_EQ(vb::TimeSerial(-6, 0, 0), Day(1899, 12, 29, 18, 0, 0));
}

TEST(Calendar, DateAdd) {
    struct Case {
        const char* interval;
        double number;
        Date from;
        Date expected;
    };
    // Interval letters match regardless of case, and a fractional day count of 1.9 or 2.5 adds two
    // days. y and w add days, while ww adds weeks. m, q and yyyy keep the day but clamp it to the
    // end of the target month, so 31 Jan 2008 plus one month is 29 Feb.
    const Case cases[] = {
        {"d", 30, Day(2008, 3, 15), Day(2008, 4, 14)},
        {"d", -1, Day(2008, 3, 1), Day(2008, 2, 29)},
        {"D", 1.9, Day(2008, 3, 1), Day(2008, 3, 3)},
        {"d", 2.5, Day(2008, 3, 1), Day(2008, 3, 3)},
        {"y", 1, Day(2008, 12, 31), Day(2009, 1, 1)},
        {"w", 2, Day(2008, 3, 15), Day(2008, 3, 17)},
        {"ww", 2, Day(2008, 3, 15), Day(2008, 3, 29)},
        {"m", 1, Day(2008, 1, 31), Day(2008, 2, 29)},
        {"m", 1, Day(2009, 1, 31), Day(2009, 2, 28)},
        {"m", -3, Day(2008, 5, 31), Day(2008, 2, 29)},
        {"m", 12, Day(2008, 3, 15, 10, 0, 0), Day(2009, 3, 15, 10, 0, 0)},
        {"q", 1, Day(2008, 11, 30), Day(2009, 2, 28)},
        {"yyyy", 1, Day(2008, 2, 29), Day(2009, 2, 28)},
        {"yyyy", -1, Day(2008, 3, 15), Day(2007, 3, 15)},
        {"h", 5, Day(2008, 3, 15, 22, 0, 0), Day(2008, 3, 16, 3, 0, 0)},
        {"n", -90, Day(2008, 3, 15, 1, 0, 0), Day(2008, 3, 14, 23, 30, 0)},
        {"s", 61, Day(2008, 3, 15, 23, 59, 59), Day(2008, 3, 16, 0, 1, 0)},
        {"d", 1, Day(1111, 11, 11), Day(1111, 11, 12)},
        {"h", 30, Day(1899, 12, 29, 6, 0, 0), Day(1899, 12, 30, 12, 0, 0)},
        {"d", 1, Day(1899, 12, 29, 6, 0, 0), Day(1899, 12, 30, 6, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::DateAdd(c.interval, c.number, c.from), c.expected)
            << c.interval << " " << c.number << " " << c.from.serial;
    constexpr int kInvalid = vb::err::InvalidProcedureCall;
    // An unknown interval, or a result past either end of the range, raises an invalid procedure
    // call.
    EXPECT_EQ(RaisedError([] { vb::DateAdd("x", 1, Day(2008, 1, 1)); }), kInvalid);
    EXPECT_EQ(RaisedError([] { vb::DateAdd("d", 1, Day(9999, 12, 31)); }), kInvalid);
    EXPECT_EQ(RaisedError([] { vb::DateAdd("yyyy", -1, Day(100, 6, 1)); }), kInvalid);
}

TEST(Calendar, DateDiffCountsBoundaries) {
    struct Case {
        const char* interval;
        Date from;
        Date to;
        long long expected;
    };
    // Boundaries crossed are counted, not whole spans: 31 Dec to 1 Jan is one year, and 23:00 to
    // 01:00 is one day. w counts whole weeks (13 days gives 1, 14 gives 2). ww counts week starts
    // crossed, Sunday by default, so Sunday 16 to Saturday 22 March gives 0.
    const Case cases[] = {
        {"yyyy", Day(2007, 12, 31), Day(2008, 1, 1), 1},
        {"yyyy", Day(2008, 1, 1), Day(2008, 12, 31), 0},
        {"yyyy", Day(2008, 3, 15), Day(2000, 6, 1), -8},
        {"q", Day(2008, 3, 31), Day(2008, 4, 1), 1},
        {"m", Day(2008, 1, 31), Day(2008, 2, 1), 1},
        {"m", Day(2007, 11, 15), Day(2008, 2, 14), 3},
        {"d", Day(2008, 3, 15, 23, 0, 0), Day(2008, 3, 16, 1, 0, 0), 1},
        {"d", Day(2008, 3, 15), Day(2008, 3, 1), -14},
        {"y", Day(2008, 1, 1), Day(2009, 1, 1), 366},
        {"d", Day(1111, 11, 11), Day(1111, 11, 21), 10},
        {"w", Day(2008, 3, 1), Day(2008, 3, 14), 1},
        {"w", Day(2008, 3, 1), Day(2008, 3, 15), 2},
        {"ww", Day(2008, 3, 15), Day(2008, 3, 16), 1},  // Saturday to Sunday
        {"ww", Day(2008, 3, 16), Day(2008, 3, 22), 0},
        {"h", Day(2008, 3, 15, 10, 59, 0), Day(2008, 3, 15, 11, 0, 0), 1},
        {"n", Day(2008, 3, 15, 10, 0, 59), Day(2008, 3, 15, 10, 1, 0), 1},
        {"s", Day(2008, 3, 15), Day(2008, 3, 16), 86400},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::DateDiff(c.interval, c.from, c.to), c.expected)
            << c.interval << " " << c.from.serial << " " << c.to.serial;
    // With Monday as the first day, Sunday 16 to Monday 17 crosses one week start.
    EXPECT_EQ(vb::DateDiff("ww", Day(2008, 3, 16), Day(2008, 3, 17), vb::Monday), 1);
}

TEST(Calendar, PartsAndWeekdays) {
    const Date d = Day(2008, 3, 15, 14, 30, 15);
    EXPECT_EQ(vb::Year(d), 2008);
    EXPECT_EQ(vb::Month(d), 3);
    EXPECT_EQ(vb::Day(d), 15);
    EXPECT_EQ(vb::Hour(d), 14);
    EXPECT_EQ(vb::Minute(d), 30);
    EXPECT_EQ(vb::Second(d), 15);
    EXPECT_EQ(vb::DatePart("q", d), 1);
    // Day of year in leap year 2008: 31 + 29 + 15 = 75.
    EXPECT_EQ(vb::DatePart("y", d), 75);
    EXPECT_EQ(vb::DatePart("w", d), vb::Saturday);
    // Week 1 ends on Saturday 5 January 2008, and Sunday the 6th starts week 2, which puts 31
    // December in week 53.
    EXPECT_EQ(vb::DatePart("ww", Day(2008, 1, 5)), 1);
    EXPECT_EQ(vb::DatePart("ww", Day(2008, 1, 6)), 2);
    EXPECT_EQ(vb::DatePart("ww", Day(2008, 12, 31)), 53);

    struct Case {
        Date date;
        int weekday;
    };
    const Case cases[] = {
        {Day(2008, 4, 6), vb::Sunday},     {Day(2008, 4, 5), vb::Saturday},          {Day(2026, 12, 12), vb::Saturday},
        {Day(1899, 12, 30), vb::Saturday}, {Day(1899, 12, 29, 6, 0, 0), vb::Friday}, {Day(1111, 11, 11), vb::Saturday},
        {Day(100, 1, 1), vb::Friday},      {Day(9999, 12, 31), vb::Friday},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Weekday(c.date), c.weekday) << c.date.serial;
    // With Monday as the first day, Sunday is day 7.
    EXPECT_EQ(vb::Weekday(Day(2008, 4, 6), vb::Monday), 7);
}

TEST(Calendar, PortugueseNames) {
    EXPECT_EQ(vb::MonthName(3), "março");
    EXPECT_EQ(vb::MonthName(3, true), "mar");
    EXPECT_EQ(vb::WeekdayName(7), "sábado");
    EXPECT_EQ(vb::WeekdayName(7, true), "sáb");
    // With Monday as the first day, day 1 is named segunda-feira.
    EXPECT_EQ(vb::WeekdayName(1, false, vb::Monday), "segunda-feira");
}

}  // namespace
