/*
 * Implements Format and the FormatNumber, FormatCurrency, FormatPercent and FormatDateTime
 * wrappers, which only build a mask and call Format. Format upper-cases the mask to recognise
 * named formats. It handles Null first, then the word pairs, General Number and General Date. Any
 * other name is replaced by its Brazilian mask, and the resulting mask goes to the date engine
 * when IsDateMask says so, or else to the number engine. NumberOf and DateOf read the value, and
 * when the value reads as neither a number nor a date its plain text is returned.
 */
#include "platform/vb/format.h"

#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/formatmask.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

#include <cmath>
#include <optional>

namespace vb {
namespace {

// Masks that stand for a named format under the Brazilian settings.
std::optional<std::string> NamedMask(const std::string& name) {
    // The quoted "R$ " is copied as it stands. Because the second section writes its own "-",
    // FormatNumberMask adds no further sign.
    if (name == "CURRENCY") return "\"R$ \"#,##0.00;-\"R$ \"#,##0.00";
    if (name == "FIXED") return "0.00";
    if (name == "STANDARD") return "#,##0.00";
    if (name == "PERCENT") return "0.00%";
    if (name == "LONG DATE") return "dddddd";
    if (name == "MEDIUM DATE") return "dd-mmm-yy";
    if (name == "SHORT DATE") return "ddddd";
    if (name == "LONG TIME") return "hh:mm:ss";
    if (name == "MEDIUM TIME") return "hh:mm AM/PM";
    if (name == "SHORT TIME") return "hh:mm";
    return std::nullopt;
}

// "Yes/No", "True/False", "On/Off": the words for a number that is not zero and for zero.
std::optional<std::pair<const char*, const char*>> NamedWords(const std::string& name) {
    if (name == "YES/NO") return std::pair{"Sim", "Não"};
    if (name == "TRUE/FALSE") return std::pair{"Verdadeiro", "Falso"};
    if (name == "ON/OFF") return std::pair{"Ativado", "Desativado"};
    return std::nullopt;
}

// Text is read through ParseNumber. Empty and Null give no number, and any other value goes
// through CDbl.
std::optional<double> NumberOf(const Variant& value) {
    if (const std::string* text = value.Get<std::string>()) return ParseNumber(*text);
    if (value.IsEmpty() || value.IsNull()) return std::nullopt;
    return CDbl(value);
}

// A Date is taken as it stands. A text is tried first as a date and then as a serial number. Any
// other non-empty, non-Null value goes through CDbl.
std::optional<Date> DateOf(const Variant& value) {
    if (const Date* date = value.Get<Date>()) return *date;
    std::optional<double> serial;
    if (const std::string* text = value.Get<std::string>()) {
        if (const auto date = ParseDate(*text)) return date;
        serial = ParseNumber(*text);
    } else if (!value.IsEmpty() && !value.IsNull()) {
        serial = CDbl(value);
    }
    if (!serial) return std::nullopt;
    // The negated range test also rejects NaN, since every comparison with NaN is false.
    if (!(*serial >= kFirstDateSerial && *serial <= kLastDateSerial)) return std::nullopt;
    return Date{*serial};
}

// The zero section is chosen only when the number is exactly 0. The negative section gets the
// magnitude with no added sign. Otherwise the first section is used, with "-" added unless every
// digit written is 0: -0.004 under "0.00" gives "0,00", not "-0,00".
std::string FormatNumberMask(double number, std::string_view mask) {
    const std::vector<std::string> sections = mask::Sections(mask);
    auto section = [&](std::size_t i) -> const std::string* {
        // An empty section, as in "0;;", counts as missing, so that case falls back to the first
        // section.
        return i < sections.size() && !sections[i].empty() ? &sections[i] : nullptr;
    };
    bool allZero = false;
    if (number == 0.0 && section(2)) return mask::FormatMagnitude(0.0, *section(2), allZero);
    if (number < 0.0 && section(1)) return mask::FormatMagnitude(-number, *section(1), allZero);
    // sections[0] always exists, because Sections starts with one section.
    const std::string text = mask::FormatMagnitude(std::fabs(number), sections[0], allZero);
    return number < 0.0 && !allZero ? "-" + text : text;
}

// The text a value shows when the mask cannot apply to it.
std::string Unformatted(const Variant& value) { return value.IsNull() ? std::string() : CStr(value); }

// A negative count, such as the -1 default, means the settings' 2 decimals.
int SettingsDecimals(int decimals) { return decimals < 0 ? 2 : decimals; }

// Zeros(2) gives ".00". Zeros(0) gives "", so no decimal point is written at all.
std::string Zeros(int decimals) {
    if (decimals <= 0) return {};
    return "." + std::string(static_cast<std::size_t>(decimals), '0');
}

}  // namespace

std::string Format(const Variant& value, std::string_view mask) {
    // An empty mask gives the value's plain text.
    if (mask.empty()) return Unformatted(value);

    const std::string name = UCase(mask);
    // Null is checked before any named format, so a named mask, which has a single section, gives
    // "" for Null. Only a mask with a fourth section formats Null, writing that section as zero.
    if (value.IsNull()) {
        const std::vector<std::string> sections = mask::Sections(mask);
        bool allZero = false;
        if (sections.size() <= 3) return {};
        return mask::FormatMagnitude(0.0, sections[3], allZero);
    }
    // Any number that is not zero, negatives included, gives the first word. A text that reads as
    // no number comes back unchanged.
    if (const auto words = NamedWords(name)) {
        const auto number = NumberOf(value);
        if (!number) return Unformatted(value);
        return *number != 0.0 ? words->first : words->second;
    }
    if (name == "GENERAL NUMBER") {
        const auto number = NumberOf(value);
        return number ? NumberText(*number, ',') : Unformatted(value);
    }
    if (name == "GENERAL DATE") {
        const auto date = DateOf(value);
        return date ? DateText(*date) : Unformatted(value);
    }
    // Names are matched without regard to case. An unknown name is kept as the mask in its own
    // case, because the case of AM/PM and a/p markers decides the case of what they write.
    const std::string named = NamedMask(name).value_or(std::string(mask));

    // "dd/mm/yyyy" goes to the date engine, while "0.00" holds a placeholder and goes to the
    // number engine.
    if (mask::IsDateMask(named)) {
        const auto date = DateOf(value);
        return date ? mask::FormatDate(*date, named) : Unformatted(value);
    }
    const auto number = NumberOf(value);
    return number ? FormatNumberMask(*number, named) : Unformatted(value);
}

std::string FormatNumber(const Variant& value, int decimals) {
    // FormatNumber(1234.5) builds "#,##0.00", which gives "1.234,50".
    return Format(value, "#,##0" + Zeros(SettingsDecimals(decimals)));
}

std::string FormatCurrency(const Variant& value, int decimals) {
    const std::string digits = "#,##0" + Zeros(SettingsDecimals(decimals));
    // Two sections, so a negative amount is written as "-R$ " followed by its magnitude.
    return Format(value, "\"R$ \"" + digits + ";-\"R$ \"" + digits);
}

std::string FormatPercent(const Variant& value, int decimals) {
    return Format(value, "#,##0" + Zeros(SettingsDecimals(decimals)) + "%");
}

std::string FormatDateTime(const Variant& value, DateFormat format) {
    switch (format) {
    case DateFormat::GeneralDate: return Format(value, "General Date");
    case DateFormat::LongDate: return Format(value, "Long Date");
    case DateFormat::ShortDate: return Format(value, "Short Date");
    case DateFormat::LongTime: return Format(value, "Long Time");
    case DateFormat::ShortTime: return Format(value, "Short Time");
    }
    // Reached only by a DateFormat value outside the five listed, such as one cast from an int.
    return Unformatted(value);
}

}  // namespace vb
