/*
 * Checks the VB-style conversions under Brazilian conventions: a comma as decimal mark, a dot
 * between thousands, day/month/year dates, and Portuguese words for true and false. Whole-number
 * conversions round half to even. Failures are compared by error number through RaisedError, which
 * gives 0 when nothing is raised. Str writes a dot decimal mark instead, and the & operator and
 * Cat read Null as empty text.
 */
#include "platform/vb/convert.h"

#include "platform/vb/currency.h"
#include "platform/vb/datetime.h"
#include "platform/vb/number.h"
#include "platform/vb/raised.h"

#include <gtest/gtest.h>

namespace {

using vb::Variant;

vb::Date Day(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
    return vb::DateFromParts({y, m, d, hh, mm, ss});
}

TEST(Convert, CStrWritesBrazilianText) {
    struct Case {
        Variant value;
        const char* text;
    };
    // The sum 0.1 + 0.2, which is not exactly 0.3 in binary, still writes 0,3. Currency drops
    // trailing zeros. A date with no time writes only the day, and a serial with no day part, 0.75
    // or even 0.0, writes only the time.
    const Case cases[] = {
        {Variant(), ""},
        {Variant(true), "Verdadeiro"},
        {Variant(false), "Falso"},
        {Variant(std::int16_t{-5}), "-5"},
        {Variant(123456), "123456"},
        {Variant(1234.5), "1234,5"},
        {Variant(0.1 + 0.2), "0,3"},
        {Variant(1.1f), "1,1"},
        {Variant(vb::CurrencyFromDouble(12.5)), "12,5"},
        {Variant(vb::CurrencyFromDouble(-0.0001)), "-0,0001"},
        {Variant(vb::CurrencyFromUnits(7)), "7"},
        {Variant(Day(2008, 3, 5)), "05/03/2008"},
        {Variant(Day(1111, 11, 11)), "11/11/1111"},
        {Variant(Day(2008, 3, 5, 14, 30, 5)), "05/03/2008 14:30:05"},
        {Variant(vb::Date{0.75}), "18:00:00"},
        {Variant(vb::Date{0.0}), "00:00:00"},
        {Variant("texto"), "texto"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::CStr(c.value), c.text) << c.text;
}

TEST(Convert, WholeNumbersRoundHalfToEven) {
    struct Case {
        Variant value;
        std::int32_t rounded;
    };
    // Halves go to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2). The text 1.234 reads as
    // 1234 because the dot separates thousands. True converts to -1. 15 Mar 2008 18:00 is serial
    // 39522.75, which rounds to 39523.
    const Case cases[] = {
        {Variant(2.5), 2},
        {Variant(3.5), 4},
        {Variant(-2.5), -2},
        {Variant(2.51), 3},
        {Variant("2,5"), 2},
        {Variant("1.234"), 1234},
        {Variant(" 7 "), 7},
        {Variant(true), -1},
        {Variant(), 0},
        {Variant(vb::CurrencyFromDouble(6.5)), 6},
        {Variant(Day(2008, 3, 15, 18, 0, 0)), 39523},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::CLng(c.value), c.rounded) << vb::CStr(c.value);
        // CInt is checked only where the rounded value fits in 16 bits.
        if (c.rounded >= -32768 && c.rounded <= 32767) {
            EXPECT_EQ(vb::CInt(c.value), c.rounded);
        }
    }
}

TEST(Convert, RangesAndMismatchesRaiseTheOldErrors) {
    // 32767.5 rounds to the even 32768 and overflows, while -32768.5 rounds to -32768, which fits,
    // so no error is raised.
    EXPECT_EQ(RaisedError([] { vb::CInt(32767.5); }), vb::err::Overflow);
    EXPECT_EQ(RaisedError([] { vb::CInt(-32768.5); }), 0);
    EXPECT_EQ(RaisedError([] { vb::CInt(40000); }), vb::err::Overflow);
    EXPECT_EQ(RaisedError([] { vb::CLng(3e9); }), vb::err::Overflow);
    EXPECT_EQ(RaisedError([] { vb::CSng(1e300); }), vb::err::Overflow);
    EXPECT_EQ(RaisedError([] { vb::CCur(1e300); }), vb::err::Overflow);
    // 3e6 lies beyond 2958465, the serial of 31 Dec 9999, so CDate overflows.
    EXPECT_EQ(RaisedError([] { vb::CDate(3e6); }), vb::err::Overflow);
    EXPECT_EQ(RaisedError([] { vb::CInt("abc"); }), vb::err::TypeMismatch);
    EXPECT_EQ(RaisedError([] { vb::CDbl(""); }), vb::err::TypeMismatch);
    EXPECT_EQ(RaisedError([] { vb::CDate("31/02/2008"); }), vb::err::TypeMismatch);
    EXPECT_EQ(RaisedError([] { vb::CBool("talvez"); }), vb::err::TypeMismatch);
    EXPECT_EQ(RaisedError([] { vb::CStr(vb::Null{}); }), vb::err::InvalidUseOfNull);
    EXPECT_EQ(RaisedError([] { vb::CLng(vb::Null{}); }), vb::err::InvalidUseOfNull);
}

TEST(Convert, OtherTypes) {
    EXPECT_DOUBLE_EQ(vb::CDbl("1.234,50"), 1234.5);
    EXPECT_DOUBLE_EQ(vb::CDbl(vb::CurrencyFromDouble(0.1)), 0.1);
    EXPECT_FLOAT_EQ(vb::CSng("2,5"), 2.5f);
    // Currency is held scaled by 10000: 1.234,5678 becomes 12345678, and 0.00005, half a unit,
    // rounds to the even 0.
    EXPECT_EQ(vb::CCur("1.234,5678").scaled, 12345678);
    EXPECT_EQ(vb::CCur(0.00005).scaled, 0);
    EXPECT_EQ(vb::CDate("15/03/2008"), Day(2008, 3, 15));
    EXPECT_EQ(vb::CDate(39522.5), Day(2008, 3, 15, 12, 0, 0));
    EXPECT_TRUE(vb::CBool("Verdadeiro"));
    EXPECT_FALSE(vb::CBool("falso"));
    // CBool matches its words regardless of case and treats any non-zero number, 0,5 included, as
    // true.
    EXPECT_TRUE(vb::CBool("0,5"));
    EXPECT_FALSE(vb::CBool(0));
    EXPECT_TRUE(vb::CBool(-1));
}

TEST(Convert, TypeTests) {
    EXPECT_TRUE(vb::IsNull(vb::Null{}));
    EXPECT_FALSE(vb::IsNull(""));
    EXPECT_TRUE(vb::IsEmpty(Variant()));
    EXPECT_FALSE(vb::IsEmpty(""));

    struct Case {
        Variant value;
        bool numeric;
        bool date;
    };
    // Empty counts as numeric, but Null and the empty string do not. 1/2 is a date (day and month
    // in the current year), but 30/02/2008 is not.
    const Case cases[] = {
        {Variant("1.234,50"), true, false},    {Variant("12"), true, false},
        {Variant(""), false, false},           {Variant("12x"), false, false},
        {Variant(vb::Null{}), false, false},   {Variant(), true, false},
        {Variant(3.5), true, false},           {Variant(Day(2008, 3, 15)), false, true},
        {Variant("15/03/2008"), false, true},  {Variant("1/2"), false, true},
        {Variant("30/02/2008"), false, false}, {Variant("11/11/1111"), false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::IsNumeric(c.value), c.numeric) << vb::Cat(c.value);
        EXPECT_EQ(vb::IsDate(c.value), c.date) << vb::Cat(c.value);
    }
}

TEST(Convert, StrOfAnyValue) {
    // Str puts a leading space before values that are not negative. Text is first read by the
    // Brazilian rules, so 1.234,5 is written as 1234.5.
    EXPECT_EQ(vb::Str(Variant(1.1f)), " 1.1");
    EXPECT_EQ(vb::Str(Variant(vb::CurrencyFromDouble(-1234.56))), "-1234.56");
    EXPECT_EQ(vb::Str(Variant(vb::CurrencyFromUnits(100))), " 100");
    EXPECT_EQ(vb::Str(Variant("1.234,5")), " 1234.5");
    EXPECT_EQ(RaisedError([] { vb::Str(Variant(vb::Null{})); }), vb::err::InvalidUseOfNull);
}

TEST(Convert, AmpersandTakesNullAsEmpty) {
    // & gives Null only when both sides are Null; otherwise Null joins as empty text, and numbers
    // are written as CStr writes them.
    EXPECT_EQ(Variant(vb::Null{}) & Variant("x"), Variant("x"));
    EXPECT_EQ(Variant("Total: ") & Variant(2.5), Variant("Total: 2,5"));
    EXPECT_TRUE((Variant(vb::Null{}) & Variant(vb::Null{})).IsNull());
    EXPECT_EQ(vb::Cat(Variant(vb::Null{})), "");
    EXPECT_EQ(vb::Cat(Variant("Rex"), Variant(" - "), Variant(vb::Null{}), Variant(3)), "Rex - 3");
}

TEST(Convert, AFieldLeftEmptyReadsAsNoTextAndNoNumber) {
    // Null becomes empty text or no number, but text that is not a number still raises a type
    // mismatch.
    EXPECT_EQ(vb::TextOrEmpty(Variant(vb::Null{})), "");
    EXPECT_EQ(vb::TextOrEmpty(Variant(2.5)), "2,5");
    EXPECT_EQ(vb::NumberOrNull(Variant(vb::Null{})), std::nullopt);
    EXPECT_EQ(vb::NumberOrNull(Variant("1.234,5")), 1234.5);
    EXPECT_EQ(RaisedError([] { vb::NumberOrNull(Variant("abc")); }), vb::err::TypeMismatch);
}

}  // namespace
