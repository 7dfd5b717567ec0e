/*
 * Pins down numeric text conversion and arithmetic. Val reads a leading number with '.' as the
 * point, while ParseNumber and ParseCurrency read whole Brazilian-formatted texts or give nullopt.
 * It also covers the text from Str and NumberText and the rounding helpers. Currency is an int64
 * count of ten-thousandths whose operations are exact and raise runtime errors on overflow or a
 * zero divisor.
 */
#include "platform/vb/currency.h"
#include "platform/vb/number.h"

#include "platform/vb/raised.h"

#include <gtest/gtest.h>

namespace {

// Val skips spaces, tabs and line feeds anywhere but stops at any other character, a carriage
// return included. It ignores the locale, so "1,5" is 1. It takes 'd' as an exponent like 'e'.
// "&H" text that fits in 16 bits is read as signed, so FFFF is -1, while 10000 stays 65536.
TEST(Number, ValReadsOnlyWhatTheOldValRead) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"12", 12},
        {"  12  ", 12},
        {"1,5", 1},
        {"1.5", 1.5},
        {"1.234,50", 1.234},
        {"12 34 abc", 1234},
        {"\t1\n2", 12},
        {"-3.25", -3.25},
        {"+7", 7},
        {"- 7", -7},
        {".5", 0.5},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"2d2", 200},
        {"1e", 1},
        {"12abc34", 12},
        {"1.2.3", 1.2},
        {"&HFF", 255},
        {"&HFFFF", -1},
        {"&H10000", 65536},
        {"&O17", 15},
        {"R$ 5", 0},
        {"007", 7},
        {"3,00", 3},
        {"\r1", 0},
        {"24 and 57", 24},
        {"    1615 198th Street N.E.", 1615198},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::Val(c.text), c.value) << c.text;
}

// Here '.' is a group mark that is dropped, so "1.5" is 15, and a point after the comma fails. The
// whole text must be used. A minus may lead or trail and parentheses also mean negative, but two
// signs of negation together fail.
TEST(Number, ParseNumberReadsBrazilianText) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1.234,50", 1234.5},
        {"1234,5", 1234.5},
        {"0,00", 0.0},
        {"  12  ", 12.0},
        {"-3,25", -3.25},
        {"R$ 1.000,00", 1000.0},
        {"1.5", 15.0},
        {",5", 0.5},
        {"1,5e2", 150.0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"abc", std::nullopt},
        {"1,2,3", std::nullopt},
        {"12a", std::nullopt},
        {"1,234.5", std::nullopt},
        {"-", std::nullopt},
        {"5-", -5.0},
        {"(5,00)", -5.0},
        {"( R$ 5 )", -5.0},
        {"-R$ 1.234,50", -1234.5},
        {"R$ -2", -2.0},
        {"+3", 3.0},
        {"&H1F", 31.0},
        {"&HFFFF", -1.0},
        {"&O17", 15.0},
        {"(-5)", std::nullopt},
        {"(5", std::nullopt},
        {"-5-", std::nullopt},
        {"&H", std::nullopt},
        {"&O8", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::ParseNumber(c.text), c.value) << c.text;
}

// scaled counts ten-thousandths, so "1.234,50" is 12345000 and "0,1234" is 1234.
TEST(Number, ParseCurrencyKeepsFourDecimalsExactly) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> scaled;
    };
    const Case cases[] = {
        {"1.234,50", 12345000}, {"0,1", 1000},         {" 37,5    ", 375000}, {"0,1234", 1234},
        {"-2,5", -25000},       {"abc", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<vb::Currency> amount = vb::ParseCurrency(c.text);
        ASSERT_EQ(amount.has_value(), c.scaled.has_value()) << c.text;
        if (amount) {
            EXPECT_EQ(amount->scaled, *c.scaled) << c.text;
        }
    }
    // Text that parses but does not fit raises Overflow rather than giving nullopt.
    EXPECT_EQ(RaisedError([] { vb::ParseCurrency("1e300"); }), vb::err::Overflow);
}

// Str puts a space where a minus would go and always uses '.'. It prints few enough digits that
// 0.1 + 0.2 shows as 0.3.
TEST(Number, StrAndNumberText) {
    EXPECT_EQ(vb::Str(12), " 12");
    EXPECT_EQ(vb::Str(-12), "-12");
    EXPECT_EQ(vb::Str(1.5), " 1.5");
    EXPECT_EQ(vb::Str(0), " 0");
    EXPECT_EQ(vb::Str(0.1 + 0.2), " 0.3");
    EXPECT_EQ(vb::Str(1234567.89), " 1234567.89");
    EXPECT_EQ(vb::Str(12.50), " 12.5");
    EXPECT_EQ(vb::Str(100.00), " 100");
    EXPECT_EQ(vb::Str(318.14), " 318.14");
    EXPECT_EQ(vb::NumberText(1234.5, ','), "1234,5");
    // Very large or small values take exponent form with a signed two-digit exponent, yet a
    // 15-digit integer stays fixed. The last argument sets the significant digits, and 7 hides the
    // binary error of 1.1f.
    EXPECT_EQ(vb::NumberText(1e20, ','), "1E+20");
    EXPECT_EQ(vb::NumberText(0.00001, ','), "1E-05");
    EXPECT_EQ(vb::NumberText(2.5e-7, ','), "2,5E-07");
    EXPECT_EQ(vb::NumberText(123456789012345.0, ','), "123456789012345");
    EXPECT_EQ(vb::NumberText(1.1f, ',', 7), "1,1");
}

// Int rounds down, Fix rounds toward zero and Round halves to even: 2.5 gives 2, 3.5 gives 4 and
// -2.5 gives -2.
TEST(Number, WholeParts) {
    struct Case {
        double x;
        double intPart;
        double fixPart;
        double rounded;
        int sign;
    };
    const Case cases[] = {
        {2.5, 2, 2, 2, 1},    {3.5, 3, 3, 4, 1}, {-2.5, -3, -2, -2, -1},        {-3.7, -4, -3, -4, -1},
        {0.4999, 0, 0, 0, 1}, {0, 0, 0, 0, 0},   {1234.5, 1234, 1234, 1234, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::Int(c.x), c.intPart) << c.x;
        EXPECT_EQ(vb::Fix(c.x), c.fixPart) << c.x;
        EXPECT_EQ(vb::Round(c.x), c.rounded) << c.x;
        EXPECT_EQ(vb::Sgn(c.x), c.sign) << c.x;
    }
    // Halves go to even at the digit asked for as well, so 0.125 becomes 0.12 and 0.375 becomes
    // 0.38.
    EXPECT_DOUBLE_EQ(vb::Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(vb::Round(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(vb::Round(1234.5678, 2), 1234.57);
    EXPECT_DOUBLE_EQ(vb::Abs(-2.5), 2.5);
    EXPECT_EQ(RaisedError([] { vb::Round(1.5, -1); }), vb::err::InvalidProcedureCall);
}

// Ten additions of 0,1 give exactly 1 because the amounts are whole ten-thousandths. Dividing two
// amounts yields a plain double.
TEST(Currency, ArithmeticIsExact) {
    using vb::Currency;
    const Currency a = vb::CurrencyFromDouble(0.1);
    Currency sum{};
    for (int i = 0; i < 10; ++i) sum += a;
    EXPECT_EQ(sum, vb::CurrencyFromUnits(1));
    EXPECT_EQ(vb::CurrencyFromDouble(1234.5) - vb::CurrencyFromDouble(0.5), vb::CurrencyFromUnits(1234));
    EXPECT_EQ(-vb::CurrencyFromDouble(2.5), vb::CurrencyFromDouble(-2.5));
    EXPECT_EQ(vb::CurrencyFromDouble(19.9) * 3, vb::CurrencyFromDouble(59.7));
    EXPECT_DOUBLE_EQ(vb::CurrencyFromUnits(10) / vb::CurrencyFromUnits(4), 2.5);
}

TEST(Currency, RoundsHalfToEvenAtFourDecimals) {
    struct Case {
        double value;
        std::int64_t scaled;
    };
    // 1.23456 is 12345,6 ten-thousandths and rounds to 12346. 9e14 gives 9e18, still below the
    // int64 limit.
    const Case cases[] = {
        {1.23456, 12346},
        {-1.23454, -12345},
        {0.12345678, 1235},
        {2.5, 25000},
        {900000000000000.0, 9000000000000000000},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::CurrencyFromDouble(c.value).scaled, c.scaled) << c.value;
    // 1,0001 × 1,0001 = 1,00020001 → 1,0002; 0,0003 × 0,5 = 0,00015 → 0,0002;
    // 0,0001 × 0,5 → 0
    EXPECT_EQ((vb::Currency{10001} * vb::Currency{10001}).scaled, 10002);
    EXPECT_EQ((vb::Currency{3} * vb::Currency{5000}).scaled, 2);
    EXPECT_EQ((vb::Currency{1} * vb::Currency{5000}).scaled, 0);
    // Ties go to even on negatives too, so -0,00015 becomes -0,0002.
    EXPECT_EQ((vb::Currency{-3} * vb::Currency{5000}).scaled, -2);
}

TEST(Currency, OutOfRangeIsOverflowAndZeroDivisorIsError11) {
    const vb::Currency max{INT64_MAX};
    EXPECT_EQ(RaisedError([&] { return max + vb::Currency{1}; }), vb::err::Overflow);
    EXPECT_EQ(RaisedError([&] { return max * vb::CurrencyFromUnits(2); }), vb::err::Overflow);
    // 1e15 would need 1e19 ten-thousandths, past the int64 limit.
    EXPECT_EQ(RaisedError([] { return vb::CurrencyFromDouble(1e15); }), vb::err::Overflow);
    EXPECT_EQ(RaisedError([] { return vb::CurrencyFromUnits(1) / vb::Currency{}; }), vb::err::DivisionByZero);
}

}  // namespace
