/*
 * Checks how ParseDate reads typed text, giving no value when it refuses, and how dates are
 * written back. The clock is fixed, so dates typed without a year fall in 2026. Two-digit years up
 * to 29 go to the 2000s, and from 30 to the 1900s. A text holding only a time lands on 30 Dec
 * 1899.
 */
#include "platform/vb/datetext.h"

#include "platform/vb/clock.h"
#include "platform/vb/datetime.h"
#include "platform/vb/raised.h"

#include <gtest/gtest.h>

namespace {

vb::Date Day(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
    return vb::DateFromParts({y, m, d, hh, mm, ss});
}

TEST(DateText, TypedDatesAreReadLeniently) {
    const vb::ScopedClock clock(Day(2026, 12, 12, 9, 0, 0));
    struct Case {
        const char* text;
        vb::Date expected;
    };
    // Parts are reordered when day-month order cannot hold. 12/31/2008 is read month first. 30/2
    // and 2/30 have no 30 February, so 30 becomes the year 1930 and the day is 1. A leading 32 can
    // only be a year, and 14 only a day. 12 AM is midnight, 00:00 pm is noon, and 13:00 ignores
    // its AM.
    const Case cases[] = {
        {"15/03/2008", Day(2008, 3, 15)},
        {"15/3/08", Day(2008, 3, 15)},
        {" 5/3/2008 ", Day(2008, 3, 5)},
        {"15-03-2008", Day(2008, 3, 15)},
        {"15 03 2008", Day(2008, 3, 15)},
        {"1/1/29", Day(2029, 1, 1)},
        {"1/1/30", Day(1930, 1, 1)},
        {"31/12/99", Day(1999, 12, 31)},
        {"1/1/00", Day(2000, 1, 1)},
        {"11/11/1111", Day(1111, 11, 11)},
        {"1/1/100", Day(100, 1, 1)},
        {"31/12/9999", Day(9999, 12, 31)},
        {"1/2", Day(2026, 2, 1)},
        {"03/2008", Day(2008, 3, 1)},
        {"12/31/2008", Day(2008, 12, 31)},
        {"2008-03-15", Day(2008, 3, 15)},
        {"15/mar/2008", Day(2008, 3, 15)},
        {"15 de março de 2008", Day(2008, 3, 15)},
        {"15 MARÇO 2008", Day(2008, 3, 15)},
        {"15/03/2008 14:30", Day(2008, 3, 15, 14, 30, 0)},
        {"15/03/2008 14:30:15", Day(2008, 3, 15, 14, 30, 15)},
        {"14:30", Day(1899, 12, 30, 14, 30, 0)},
        {"2:30 PM", Day(1899, 12, 30, 14, 30, 0)},
        {"12:00 AM", Day(1899, 12, 30)},
        {"00:00 pm", Day(1899, 12, 30, 12, 0, 0)},
        {"13:00 AM", Day(1899, 12, 30, 13, 0, 0)},
        {"1 am", Day(1899, 12, 30, 1, 0, 0)},
        {"30/2", Day(1930, 2, 1)},
        {"2/30", Day(1930, 2, 1)},
        {"14 1", Day(2026, 1, 14)},
        {"1 14", Day(2026, 1, 14)},
        {"jan 35", Day(1935, 1, 1)},
        {"2 de janeiro, 1970", Day(1970, 1, 2)},
        {"32 2 3", Day(1932, 2, 3)},
        {"2 14 3", Day(2003, 2, 14)},
        {"2013-05-14 02:04:12", Day(2013, 5, 14, 2, 4, 12)},
    };
    for (const auto& c : cases) {
        const auto parsed = vb::ParseDate(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(DateText, ImpossibleDatesAreRefused) {
    const vb::ScopedClock clock(Day(2026, 12, 12));
    // Refused: impossible days such as 29/02/2007 or 29/02/26 (2026 is not a leap year), years
    // past 9999, a lone number, trailing text, dotted forms, a date followed by a bare hour, and
    // times out of range.
    for (const char* text :
         {"",           "  ",  "abc",         "30/02/2008", "29/02/2007", "32/01/2008",  "13/13/2008", "1/1/99999",
          "1/1/10000",  "15",  "15/03/2008x", "25:00",      "10:60",      "15/foo/2008", "1,5",        "15/03/2008 14",
          "15.03.2008", "1.5", "1.234",       "29/02/26",   "30/02/08",   "32 49",       "0 49",       "1 2 am",
          "0",          "True"})
        EXPECT_FALSE(vb::ParseDate(text)) << text;
    // 2008 is a leap year, so its 29 February is accepted.
    EXPECT_TRUE(vb::ParseDate("29/02/2008"));
}

TEST(DateText, DateValueAndTimeValueKeepOnePart) {
    EXPECT_EQ(vb::DateValue("15/03/2008 14:30"), Day(2008, 3, 15));
    EXPECT_EQ(vb::TimeValue("15/03/2008 14:30"), Day(1899, 12, 30, 14, 30, 0));
    EXPECT_EQ(RaisedError([] { vb::DateValue("31/02/2008"); }), vb::err::TypeMismatch);
}

TEST(DateText, WritesTheShortDateForm) {
    // ShortDate always writes a four-digit year and drops the time.
    EXPECT_EQ(vb::ShortDate(Day(2008, 3, 5, 14, 0, 0)), "05/03/2008");
    EXPECT_EQ(vb::ShortDate(Day(100, 1, 1)), "01/01/0100");
    EXPECT_EQ(vb::DateText(Day(2008, 3, 5)), "05/03/2008");
    // DateText omits a zero time and omits the date on 30 Dec 1899, but the serial -1.25 on 29 Dec
    // 1899 shows both parts.
    EXPECT_EQ(vb::DateText(Day(2008, 3, 5, 9, 5, 0)), "05/03/2008 09:05:00");
    EXPECT_EQ(vb::DateText(Day(1899, 12, 30, 9, 5, 0)), "09:05:00");
    EXPECT_EQ(vb::DateText(Day(1899, 12, 29, 6, 0, 0)), "29/12/1899 06:00:00");
}

}  // namespace
