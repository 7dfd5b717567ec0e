/*
 * Reads and writes numbers the way the old runtime's Val, Str, CDbl and CCur did, and holds its
 * rounding functions. Val and ParseNumber both scan their input into a plain C-form text (sign,
 * digits, '.', 'e' exponent) and hand it to strtod. Val stops quietly at the first unreadable
 * character and takes '.' as the decimal point; ParseNumber must consume the whole text and reads
 * Brazilian marks. Both send "&H"/"&O" digits to RadixValue. NumberText formats with printf's %G
 * and swaps in the decimal mark, and Str builds on it.
 */
#include "platform/vb/number.h"

#include "platform/vb/currency.h"
#include "platform/vb/errors.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vb {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a "&H"/"&O" run, taken as a signed 16-bit number when it fits in 16 bits and
// as a signed 32-bit one otherwise, as the old Val did.
double RadixValue(const std::string& digits, int radix) {
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        if (digit < 0 || digit >= radix) break;
        // Each step keeps only the low 32 bits, so long runs wrap instead of overflowing; reading
        // stops at the first character that is not a digit of the radix.
        value = (value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit)) & 0xFFFFFFFFu;
    }
    // Example: "FFFF" is 65535, which fits 16 bits, so it reads as the int16 -1; "10000" is 65536
    // and reads as the int32 65536; "FFFFFFFF" reads as -1.
    if (value <= 0xFFFF) return static_cast<double>(static_cast<std::int16_t>(value));
    return static_cast<double>(static_cast<std::int32_t>(value));
}

}  // namespace

double Val(std::string_view text) {
    // Blanks are dropped before anything else, so they may split digits: "1 2.5" reads as 12.5.
    std::string kept;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n') kept += c;

    // More than two characters are needed, so "&H" alone falls through to the decimal reading and
    // gives 0, since '&' is no digit.
    if (kept.size() > 2 && kept[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(kept[1])));
        if (kind == 'H') return RadixValue(kept.substr(2), 16);
        if (kind == 'O') return RadixValue(kept.substr(2), 8);
    }

    std::size_t i = 0;
    std::string number;
    if (i < kept.size() && (kept[i] == '-' || kept[i] == '+')) number += kept[i++];
    bool digits = false;
    while (i < kept.size() && IsDigit(kept[i])) {
        number += kept[i++];
        digits = true;
    }
    if (i < kept.size() && kept[i] == '.') {
        number += kept[i++];
        while (i < kept.size() && IsDigit(kept[i])) {
            number += kept[i++];
            digits = true;
        }
    }
    // A text with no digit, such as "." or "-", reads as 0.
    if (!digits) return 0.0;
    // Both 'E' and 'D' introduce an exponent, written as 'e' for strtod; an exponent without
    // digits is left off, so "3E" and "3E+" read as 3.
    if (i < kept.size() && (kept[i] == 'e' || kept[i] == 'E' || kept[i] == 'd' || kept[i] == 'D')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < kept.size() && (kept[j] == '-' || kept[j] == '+')) exponent += kept[j++];
        const std::size_t firstDigit = j;
        while (j < kept.size() && IsDigit(kept[j])) exponent += kept[j++];
        if (j > firstDigit) number += exponent;
    }
    return std::strtod(number.c_str(), nullptr);
}

std::string NumberText(double number, char decimalMark, int digits) {
    // Negative zero compares equal to 0.0 and also gives "0".
    if (number == 0.0) return "0";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, number);
    std::string text = buffer;
    // %G keeps trailing zeros out of the plain form but not out of the exponent form's mantissa.
    const std::size_t e = text.find('E');
    if (e != std::string::npos && text.find('.') != std::string::npos) {
        // Walks back from before 'E' over zeros and then a bare point: "1.50E+20" becomes
        // "1.5E+20", "1.00E+20" becomes "1E+20".
        std::size_t last = e - 1;
        while (text[last] == '0') --last;
        if (text[last] == '.') --last;
        text.erase(last + 1, e - last - 1);
    }
    for (char& c : text)
        if (c == '.') c = decimalMark;
    return text;
}

std::string Str(double number) {
    const std::string text = NumberText(number, '.');
    // Non-negative numbers, zero too, get a blank in the sign's place: Str(3) is " 3", Str(-3) is
    // "-3".
    return number < 0 ? text : " " + text;
}

std::optional<double> ParseNumber(std::string_view text) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    const auto skipCurrency = [&] {
        if (text.substr(i, 2) == "R$") {
            i += 2;
            skipBlanks();
        }
    };
    // A sign may be followed by blanks and "R$", so "- R$ 5" and "5 -R$" both read.
    const auto readSign = [&](bool& negative) {
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            negative = text[i++] == '-';
            skipBlanks();
            skipCurrency();
            return true;
        }
        return false;
    };

    // Accepted order: blanks, '(', "R$", sign, digits, blanks, "R$", trailing sign, ')'; a leading
    // sign rules out a trailing one.
    skipBlanks();
    const bool parenthesised = i < text.size() && text[i] == '(';
    if (parenthesised) {
        ++i;
        skipBlanks();
    }
    skipCurrency();
    bool negative = false;
    const bool leadingSign = readSign(negative);

    std::string number;
    // A radix number must be the whole text apart from trailing blanks; it cannot be parenthesised
    // or signed.
    if (i + 1 < text.size() && text[i] == '&' && !parenthesised && !leadingSign) {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
        const int radix = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
        std::size_t end = i + 2;
        while (end < text.size() && std::isxdigit(static_cast<unsigned char>(text[end]))) ++end;
        const std::string digits(text.substr(i + 2, end - i - 2));
        std::size_t rest = end;
        while (rest < text.size() && (text[rest] == ' ' || text[rest] == '\t')) ++rest;
        if (radix == 0 || digits.empty() || rest != text.size()) return std::nullopt;
        // The scan above took any hex digit, so octal digits are checked here: "&O18" gives
        // nothing.
        for (const char c : digits)
            if (radix == 8 && (c < '0' || c > '7')) return std::nullopt;
        return RadixValue(digits, radix);
    }

    bool digits = false;
    // A '.' is taken only after a digit and then dropped as a thousands mark: "1.234,50" builds
    // "1234.50"; ".5" has no digit before the point and gives nothing.
    while (i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && digits))) {
        if (text[i] != '.') {
            number += text[i];
            digits = true;
        }
        ++i;
    }
    // The ',' becomes '.' for strtod; digits may follow it alone, so ",5" is 0.5.
    if (i < text.size() && text[i] == ',') {
        number += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            number += text[i++];
            digits = true;
        }
    }
    if (!digits) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        number += 'e';
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
        const std::size_t firstDigit = i;
        while (i < text.size() && IsDigit(text[i])) number += text[i++];
        // An exponent with no digits makes the whole text unreadable, unlike in Val.
        if (i == firstDigit) return std::nullopt;
    }
    skipBlanks();
    skipCurrency();
    if (!leadingSign) readSign(negative);
    if (parenthesised) {
        // A sign inside parentheses is refused: "(-5)" gives nothing, "(5)" is -5.
        if (negative || i >= text.size() || text[i] != ')') return std::nullopt;
        negative = true;
        ++i;
        skipBlanks();
    }
    if (i != text.size()) return std::nullopt;
    const double value = std::strtod(number.c_str(), nullptr);
    // strtod gives infinity for values beyond the double range, such as "1e999", and those are
    // refused.
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<Currency> ParseCurrency(std::string_view text) {
    const std::optional<double> number = ParseNumber(text);
    if (!number) return std::nullopt;
    return CurrencyFromDouble(*number);
}

// Int(-2.5) is -3 and Fix(-2.5) is -2; the two differ only for negative non-whole numbers.
double Int(double number) { return std::floor(number); }
double Fix(double number) { return std::trunc(number); }

double Round(double number, int decimals) {
    if (decimals < 0) Raise(err::InvalidProcedureCall);
    const double scale = std::pow(10.0, decimals);
    // nearbyint rounds half to even under the default rounding mode: Round(1.25, 1) scales to
    // 12.5, rounds to 12 and gives 1.2.
    return std::nearbyint(number * scale) / scale;
}

double Abs(double number) { return std::fabs(number); }
// Each comparison is 0 or 1, so the difference is -1, 0 or 1; NaN gives 0.
int Sgn(double number) { return (number > 0) - (number < 0); }

}  // namespace vb
