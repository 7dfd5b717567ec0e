/*
 * Table-driven checks of vb::Format, its named formats and the FormatNumber family under Brazilian
 * conventions: '.' groups thousands, ',' marks decimals, and names and words are Portuguese. Each
 * case pairs a Variant value with a mask and the exact text expected. Strings that read as numbers
 * or dates are formatted as those.
 */
#include "platform/vb/format.h"

#include "platform/vb/currency.h"
#include "platform/vb/datetime.h"

#include <gtest/gtest.h>

namespace {

using vb::Variant;

vb::Date Day(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
    return vb::DateFromParts({y, m, d, hh, mm, ss});
}

struct Case {
    Variant value;
    const char* mask;
    const char* text;
};

// EXPECT_EQ does not stop the loop, so every case runs and each failure names its mask.
void ExpectAll(std::initializer_list<Case> cases) {
    for (const auto& c : cases) EXPECT_EQ(vb::Format(c.value, c.mask), c.text) << "mask " << c.mask;
}

// Rounding is half away from zero on the decimal value, so 0.125 gives 0,13. 2.675, whose nearest
// double lies just below the half, still gives 2,68. A result rounded to zero loses its sign, and
// 999.995 carries into a new group.
TEST(Format, AmountsWithThousandsAndTwoDecimals) {
    ExpectAll({
        {1234.5, "#,##0.00", "1.234,50"},
        {0.0, "#,##0.00", "0,00"},
        {5.0, "#,##0.00", "5,00"},
        {0.5, "#,##0.00", "0,50"},
        {-1234.5, "#,##0.00", "-1.234,50"},
        {1234567.891, "#,##0.00", "1.234.567,89"},
        {1e9, "#,##0.00", "1.000.000.000,00"},
        {2.675, "#,##0.00", "2,68"},
        {0.125, "#,##0.00", "0,13"},
        {1.005, "#,##0.00", "1,01"},
        {-0.004, "#,##0.00", "0,00"},
        {999.995, "#,##0.00", "1.000,00"},
        {12345.678, "##,##0.00", "12.345,68"},
        {12345.678, "###,##0.00", "12.345,68"},
        {Variant("1.234,5"), "#,##0.00", "1.234,50"},
        {Variant(" 37,5 "), "#,##0.00", "37,50"},
        {Variant(vb::CurrencyFromDouble(19.9)), "#,##0.00", "19,90"},
    });
}

// A '#' after the point is an optional digit. With "##0.0#" one decimal always shows and a second
// only when it is not zero, so 1.2 gives 1,2 and 1.256 gives 1,26.
TEST(Format, FixedAndOptionalDecimals) {
    ExpectAll({
        {12.5, "0.00", "12,50"},
        {1234.5, "0.00", "1234,50"},
        {-0.5, "0.00", "-0,50"},
        {3.14159, "##0.00", "3,14"},
        {1234.5, "##0.00", "1234,50"},
        {0.333, "#0.00", "0,33"},
        {66.666, "###0.00", "66,67"},
        {1.5, "#0.0", "1,5"},
        {0.04, "#0.0", "0,0"},
        {12.25, "#0.0", "12,3"},
        {1.0, "##0.0#", "1,0"},
        {1.25, "##0.0#", "1,25"},
        {1.2, "##0.0#", "1,2"},
        {1.256, "##0.0#", "1,26"},
        {2.0, "#,###,##0.0##", "2,0"},
        {1234.5678, "#,###,##0.0##", "1.234,568"},
        {1234.5678, "#,###,##0.0###", "1.234,5678"},
        {1234.56789, "#,###,##0.0###", "1.234,5679"},
        {0.1, "#,###,##0.0###", "0,1"},
    });
}

// A comma between zeros only turns grouping on, so "0,00" needs three digits and 5 gives 005. A
// trailing comma divides by a thousand, so 1234567 becomes 1.235. With one section a negative gets
// '-' before any literal text. Further sections serve negatives without a sign, then zero, then
// Null.
TEST(Format, WholeNumbersAndOtherSymbols) {
    ExpectAll({
        {7, "000", "007"},
        {1234, "000", "1234"},
        {7.5, "000", "008"},
        {42, "0000", "0042"},
        {0, "0", "0"},
        {2.5, "0", "3"},
        {5, "#", "5"},
        {0, "#", ""},
        {5, "0#", "05"},
        {5, "0,00", "005"},
        {1234.5, "0,00", "1.235"},
        {0.125, "0.0%", "12,5%"},
        {1234567, "#,##0,", "1.235"},
        {5, "0.##", "5,"},
        {5, "\"R$ \"#,##0.00", "R$ 5,00"},
        {-5, "\"R$ \"#,##0.00", "-R$ 5,00"},
        {5, "0.00 \\k\\g", "5,00 kg"},
        {5, "0.00;(0.00)", "5,00"},
        {-5, "0.00;(0.00)", "(5,00)"},
        {0, "0.00;(0.00);\"zero\"", "zero"},
        {Variant(vb::Null{}), "0.00;(0.00);\"zero\";\"nada\"", "nada"},
        {Variant(vb::Null{}), "0.00", ""},
        {Variant("abc"), "0.00", "abc"},
        {Variant(""), "#,##0.00", ""},
        {Variant(true), "0", "-1"},
    });
}

// Digits flow around literals set among the placeholders: "00-00" splits 1234 into 12-34, and
// "#3.33" puts 17 before a literal 3 and ",33". The decimal mark is printed even with no digits
// after it.
TEST(Format, PlaceholdersAndTextInTheOldOrder) {
    ExpectAll({
        {1, "#00000000", "00000001"},
        {1, "000###", "000001"},
        {1, "#00##00#0", "00000001"},
        {1, "1#####0000", "10001"},
        {1, "##abc", "1abc"},
        {100000, "#,###,###,###", "100.000"},
        {1, "0,000,000,000", "0.000.000.001"},
        {123456789, "#,#.#", "123.456.789,"},
        {123456789, "###, ###, ###", "123. 456. 789"},
        {1234, "00-00", "12-34"},
        {-1, "#;-#", "-1"},
        {1.23456789, "0#.0#0#0#0#0", "01,234567890"},
        {9.8, "#0.#0#0#0#0#", "9,80000000"},
        {0.00010705, "#0.##########", "0,00010705"},
        {17, "#000", "017"},
        {0.17, "#.00", ",17"},
        {17, "#3.33", "173,33"},
        {1.7, "#3", "23"},
        {9.9999999, "#0.000000", "10,000000"},
        {-0.1, ".#", "-,1"},
        {0.0049, "#.##", ","},
        {0.0995, "#.##", ",1"},
        {8.0995, "#.##", "8,1"},
        {0, "#.#", ","},
        {1, "00\\c\\o\\p\\y", "01copy"},
        {0, "\"pos\";\"neg\"", "pos"},
        {-1, "\"pos\";\"neg\";\"zero\"", "neg"},
    });
}

// 5 March 2008 falls in a leap year, so "y", the day of the year, is 31 + 29 + 5 = 65. "w" counts
// Sunday as 1, giving 4 for a Wednesday. In "39697,11" the fraction ,11 of a day is 158,4 minutes,
// hence 02:38.
TEST(Format, DatesAndTimes) {
    const vb::Date d = Day(2008, 3, 5, 14, 7, 9);
    ExpectAll({
        {d, "dd/mm/yyyy", "05/03/2008"},
        {d, "d/m/yy", "5/3/08"},
        {d, "d/mmm/yyyy", "5/mar/2008"},
        {Day(2008, 12, 25), "d/mmm/yyyy", "25/dez/2008"},
        {d, "mmmm", "março"},
        {d, "mmm", "mar"},
        {d, "dddd", "quarta-feira"},
        {Day(2008, 3, 15), "dddd", "sábado"},
        {Day(2008, 3, 15), "ddd", "sáb"},
        {d, "hh:mm", "14:07"},
        {d, "hh:mm:ss", "14:07:09"},
        {d, "h:m:s", "14:7:9"},
        {d, "hh:mm AM/PM", "02:07 PM"},
        {Day(2008, 3, 5, 0, 30, 0), "h:mm am/pm", "12:30 am"},
        {d, "dd/mm/yyyy hh:mm", "05/03/2008 14:07"},
        {d, "mmmm \"de\" yyyy", "março de 2008"},
        {d, "ddddd", "05/03/2008"},
        {d, "dddddd", "quarta-feira, 5 de março de 2008"},
        {d, "yyyymmdd", "20080305"},
        {d, "q", "1"},
        {d, "y", "65"},
        {d, "w", "4"},
        {Day(1111, 11, 11), "dd/mm/yyyy", "11/11/1111"},
        {Day(100, 1, 1), "dd/mm/yyyy", "01/01/0100"},
        {Variant("15/3/08"), "dd/mm/yyyy", "15/03/2008"},
        {Variant("não é data"), "dd/mm/yyyy", "não é data"},
        {39522.0, "dd/mm/yyyy", "15/03/2008"},
        {Variant("39697,11"), "hh:mm", "02:38"},
        {Variant("39697,11"), "mm-dd-yy", "09-06-08"},
    });
    // "m" is minutes only when an hour comes before it.
    const vb::Date t = Day(1900, 1, 1, 12, 36, 0);
    // "yyy" reads as "yy" then "y", that is year 00 and day of year 1, so 001. "A/P" switches to
    // the 12-hour clock, turning 17 into 05.
    ExpectAll({
        {t, "dd mm yyyy mm", "01 01 1900 01"},
        {t, "mm :mm:ss", "01 :01:00"},
        {t, "hh:mm :ss:mm", "12:36 :00:01"},
        {t, "hh:dd :mm:mm", "12:01 :01:01"},
        {t, "hh :mm:mm", "12 :36:01"},
        {t, "yyy", "001"},
        {Day(1900, 1, 1, 17, 24, 0), "hh:nn:ss A/P", "05:24:00 P"},
        {t, "Medium Time", "12:36 PM"},
    });
}

// Named formats match without regard to case, and Currency puts "R$ " after the minus sign.
TEST(Format, NamedFormats) {
    const vb::Date d = Day(2008, 3, 15, 14, 7, 9);
    ExpectAll({
        {1234.5, "Currency", "R$ 1.234,50"},
        {-1234.5, "Currency", "-R$ 1.234,50"},
        {1234.5, "Fixed", "1234,50"},
        {1234.5, "Standard", "1.234,50"},
        {0.125, "Percent", "12,50%"},
        {1234.5, "General Number", "1234,5"},
        {1, "Yes/No", "Sim"},
        {0, "Yes/No", "Não"},
        {-1, "True/False", "Verdadeiro"},
        {0, "On/Off", "Desativado"},
        {d, "Short Date", "15/03/2008"},
        {d, "Long Date", "sábado, 15 de março de 2008"},
        {d, "Medium Date", "15-mar-08"},
        {d, "Short Time", "14:07"},
        {d, "Long Time", "14:07:09"},
        {d, "General Date", "15/03/2008 14:07:09"},
        {d, "short date", "15/03/2008"},
    });
    // With no mask a number keeps its own digits and a date shows both date and time. FormatNumber
    // defaults to two decimals, and its second argument sets the count.
    EXPECT_EQ(vb::Format(1234.5), "1234,5");
    EXPECT_EQ(vb::Format(d), "15/03/2008 14:07:09");
    EXPECT_EQ(vb::Format(Variant(vb::Null{})), "");
    EXPECT_EQ(vb::FormatNumber(1234.567), "1.234,57");
    EXPECT_EQ(vb::FormatNumber(1234.567, 0), "1.235");
    EXPECT_EQ(vb::FormatCurrency(-5), "-R$ 5,00");
    EXPECT_EQ(vb::FormatPercent(0.5), "50,00%");
    EXPECT_EQ(vb::FormatDateTime(d, vb::DateFormat::ShortDate), "15/03/2008");
    EXPECT_EQ(vb::FormatDateTime(d, vb::DateFormat::LongTime), "14:07:09");
}

}  // namespace
