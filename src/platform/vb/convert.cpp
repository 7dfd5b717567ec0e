/*
 * Converts Variant values to text, numbers, Currency, dates and booleans the way the old runtime
 * did, raising the Null, type-mismatch and overflow errors. CDbl dispatches over every alternative
 * with std::visit, and most other conversions go through it. CInt, CLng and CSng round and
 * range-check its result, while CCur, CDate, CBool and Str first take their own exact path for a
 * Currency, Date or text value. Text is read through ParseNumber, ParseDate and BoolFromText,
 * which accepts Portuguese and English words. CStr writes a decimal comma; Str writes a decimal
 * point with a leading blank for values that are not negative.
 */
#include "platform/vb/convert.h"

#include "platform/vb/currency.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace vb {
namespace {

// Writes a Currency with a decimal comma, no grouping and no trailing zeros: scaled 12345000 gives
// "1234,5", and scaled 10000 gives "1".
std::string CurrencyText(Currency value) {
    const std::int64_t scaled = value.scaled;
    // The magnitude is taken in unsigned arithmetic so that the most negative scaled value can be
    // negated without signed overflow.
    const std::uint64_t magnitude =
        scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    std::string text = std::to_string(magnitude / kCurrencyScale);
    // Adding the scale before formatting forces exactly four digits once the leading 1 is dropped:
    // remainder 500 becomes "10500", then "0500".
    std::string decimals = std::to_string(magnitude % kCurrencyScale + kCurrencyScale).substr(1);
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    if (!decimals.empty()) text += "," + decimals;
    return scaled < 0 ? "-" + text : text;
}

// Case and surrounding blanks are ignored. Any other word yields nothing, so the caller can try a
// number or raise.
std::optional<bool> BoolFromText(const std::string& text) {
    const std::string word = UCase(Trim(text));
    if (word == "VERDADEIRO" || word == "TRUE") return true;
    if (word == "FALSO" || word == "FALSE") return false;
    return std::nullopt;
}

double RequireNumber(const std::string& text) {
    if (const auto number = ParseNumber(text)) return *number;
    // A truth word reads as the runtime's booleans: true is -1, false is 0.
    if (const auto flag = BoolFromText(text)) return *flag ? -1.0 : 0.0;
    Raise(err::TypeMismatch);
}

template <typename Integer>
Integer RoundedInteger(const Variant& value) {
    // std::nearbyint rounds in the current rounding mode, which is half to even by default, so
    // 32767.5 becomes 32768 and CInt raises Overflow. The test is written negated so that a NaN,
    // which fails both comparisons, raises as well.
    const double number = std::nearbyint(CDbl(value));
    if (!(number >= std::numeric_limits<Integer>::min() && number <= std::numeric_limits<Integer>::max()))
        Raise(err::Overflow);
    return static_cast<Integer>(number);
}

}  // namespace

std::string CStr(const Variant& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Empty becomes the empty text and Null raises. A Single is written with 7 digits and
            // a Double with 15, both with a decimal comma. Any alternative not listed goes through
            // std::to_string.
            if constexpr (std::is_same_v<T, Empty>)
                return {};
            else if constexpr (std::is_same_v<T, Null>)
                Raise(err::InvalidUseOfNull);
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "Verdadeiro" : "Falso";
            else if constexpr (std::is_same_v<T, float>)
                return NumberText(v, ',', 7);
            else if constexpr (std::is_same_v<T, double>)
                return NumberText(v, ',', 15);
            else if constexpr (std::is_same_v<T, Currency>)
                return CurrencyText(v);
            else if constexpr (std::is_same_v<T, Date>)
                return DateText(v);
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else
                return std::to_string(v);
        },
        value.Value());
}

double CDbl(const Variant& value) {
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            // Empty counts as 0. A Date gives its serial unchanged, time fraction included. Text
            // goes through RequireNumber, so "Verdadeiro" gives -1.
            if constexpr (std::is_same_v<T, Empty>)
                return 0.0;
            else if constexpr (std::is_same_v<T, Null>)
                Raise(err::InvalidUseOfNull);
            else if constexpr (std::is_same_v<T, bool>)
                return v ? -1.0 : 0.0;
            else if constexpr (std::is_same_v<T, Currency>)
                return ToDouble(v);
            else if constexpr (std::is_same_v<T, Date>)
                return v.serial;
            else if constexpr (std::is_same_v<T, std::string>)
                return RequireNumber(v);
            else
                return static_cast<double>(v);
        },
        value.Value());
}

std::int16_t CInt(const Variant& value) { return RoundedInteger<std::int16_t>(value); }
std::int32_t CLng(const Variant& value) { return RoundedInteger<std::int32_t>(value); }

float CSng(const Variant& value) {
    // The range is checked on the magnitude, so a value past the largest float in either direction
    // raises Overflow instead of becoming infinity.
    const double number = CDbl(value);
    if (std::fabs(number) > std::numeric_limits<float>::max()) Raise(err::Overflow);
    return static_cast<float>(number);
}

Currency CCur(const Variant& value) {
    // A Currency is returned as it is, because going through double would lose digits once the
    // scaled amount passes 2^53.
    if (const Currency* exact = value.Get<Currency>()) return *exact;
    return CurrencyFromDouble(CDbl(value));
}

Date CDate(const Variant& value) {
    if (const Date* date = value.Get<Date>()) return *date;
    // Text is read only as a date, never as a serial number. Text that is not a date raises
    // TypeMismatch.
    if (const std::string* text = value.Get<std::string>()) {
        if (const auto date = ParseDate(*text)) return *date;
        Raise(err::TypeMismatch);
    }
    const double serial = CDbl(value);
    // Other values become a serial through CDbl and must lie in the years 100-9999. The negated
    // test also rejects NaN.
    if (!(serial >= kFirstDateSerial && serial <= kLastDateSerial)) Raise(err::Overflow);
    return Date{serial};
}

bool CBool(const Variant& value) {
    // Text is tried as a truth word first and then as a number, so both "0" and "Falso" give
    // false; anything else raises.
    if (const std::string* text = value.Get<std::string>()) {
        if (const auto flag = BoolFromText(*text)) return *flag;
        if (const auto number = ParseNumber(*text)) return *number != 0.0;
        Raise(err::TypeMismatch);
    }
    // Other values are true when nonzero. Empty is false, and Null raises inside CDbl.
    return CDbl(value) != 0.0;
}

std::string Str(const Variant& value) {
    // A Single is written with a decimal point and 7 digits. A non-negative value gets a leading
    // blank where a minus sign would stand.
    if (const float* single = value.Get<float>()) {
        const std::string text = NumberText(*single, '.', 7);
        return *single < 0 ? text : " " + text;
    }
    if (const Currency* amount = value.Get<Currency>()) {
        std::string text = CurrencyText(*amount);
        // CurrencyText uses no grouping, so the only comma to swap is the decimal mark: scaled
        // 15000 gives " 1.5".
        for (char& c : text)
            if (c == ',') c = '.';
        return amount->scaled < 0 ? text : " " + text;
    }
    return Str(CDbl(value));
}

std::string TextOrEmpty(const Variant& value) { return value.IsNull() ? std::string() : CStr(value); }

std::optional<double> NumberOrNull(const Variant& value) {
    if (value.IsNull()) return std::nullopt;
    return CDbl(value);
}

bool IsNull(const Variant& value) { return value.IsNull(); }
bool IsEmpty(const Variant& value) { return value.IsEmpty(); }

bool IsNumeric(const Variant& value) {
    if (const std::string* text = value.Get<std::string>()) return ParseNumber(*text).has_value();
    // Any non-text value except Null and Date counts as numeric, Empty and Boolean included.
    return !value.IsNull() && value.Type() != VarType::Date;
}

bool IsDate(const Variant& value) {
    if (value.Get<Date>()) return true;
    // Numbers never count as dates here, even inside the date range; only a Date or text that
    // ParseDate accepts does.
    if (const std::string* text = value.Get<std::string>()) return ParseDate(*text).has_value();
    return false;
}

Variant operator&(const Variant& a, const Variant& b) {
    // The result is Null only when both sides are Null. A single Null side is read as the empty
    // text by Cat.
    if (a.IsNull() && b.IsNull()) return Null{};
    return Cat(a, b);
}

}  // namespace vb
