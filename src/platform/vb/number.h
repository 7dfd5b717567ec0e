#pragma once

#include "platform/vb/variant.h"

#include <optional>
#include <string>
#include <string_view>

namespace vb {

// Number functions of the old runtime.

// The old Val: reads a number written with a decimal point, ignoring blanks, tabs and line
// feeds anywhere, and stops at the first other character ("1,5" is 1, "12 34 abc" is 1234).
// Takes "&H" and "&O" prefixes; an empty or unreadable text is 0.
double Val(std::string_view text);

// The old Str: the number with a decimal point and a leading blank when not negative.
// For a Single, use Str(Variant), which keeps its 7 significant digits.
std::string Str(double number);

// A text read as a number under the workstation's (Brazilian) settings, as the old CDbl and
// IsNumeric read it: blanks around, a sign before or after, "R$", parentheses for a negative
// amount, "." between thousands (anywhere in the whole part, as the old parser allowed), ","
// before the decimals, an exponent, "&H"/"&O" numbers. "1.234,50" is 1234.5; "1.5" is 15;
// "(5,00)" and "5-" are -5. Nothing when the text is not a number.
std::optional<double> ParseNumber(std::string_view text);
// The same reading as an amount, at four decimals (half to even), as CCur takes a text: the
// money a user types or a box shows. Nothing when the text is not a number; error 6 beyond
// the Currency range.
std::optional<Currency> ParseCurrency(std::string_view text);

// Shortest text of a number with `digits` significant digits and the given decimal mark;
// exponent form for very large or small values ("1E+20", "1E-05"), as the old runtime
// printed them. 15 digits for Double, 7 for Single.
std::string NumberText(double number, char decimalMark, int digits = 15);

double Int(double number);  // largest whole number not above
double Fix(double number);  // whole part, towards zero
// Half to even at `decimals` places: Round(2.5) = 2, Round(3.5) = 4, Round(0.125, 2) = 0.12.
// Negative decimals are error 5.
double Round(double number, int decimals = 0);
double Abs(double number);
int Sgn(double number);

}  // namespace vb
