/*
 * Converts values between the runtime's variants and what SQLite stores for each field type.
 * Coerce brings an assigned value to the field's type, and Bind writes it into a statement
 * parameter in stored form. Read or ReadUntyped turns a result column back into a variant. Dates
 * travel as ISO text through IsoText and ParseIso. ColumnType and TypeOfColumn map field types to
 * declared column types and back: each name ColumnType declares maps back to the same field type.
 * Conversion and range failures raise engine errors.
 */
#include "platform/db/values.h"

#include "platform/db/engine_errors.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace db::detail {
namespace {

// Reads at most maxDigits decimal digits off the front of text, consuming them, and returns false
// when there are none. With a limit of 4, "20081-" leaves "1-" unread, and ParseIso's next
// Skip('-') then fails.
bool ReadInt(std::string_view& text, int maxDigits, int& value) {
    int digits = 0;
    value = 0;
    while (!text.empty() && digits < maxDigits && text.front() >= '0' && text.front() <= '9') {
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
        ++digits;
    }
    return digits > 0;
}

bool Skip(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

// Years below 100 are refused, so a two-digit year never passes as ISO. February is listed with 29
// days and the leap test trims it: 2008-02-29 passes, 2007-02-29 does not, 1900 is not a leap year
// and 2000 is.
bool ValidParts(const vb::DateParts& p) {
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (p.year < 100 || p.year > 9999 || p.month < 1 || p.month > 12 || p.day < 1) return false;
    const bool leap = (p.year % 4 == 0 && p.year % 100 != 0) || p.year % 400 == 0;
    if (p.day > kDays[p.month - 1] || (p.month == 2 && p.day == 29 && !leap)) return false;
    return p.hour < 24 && p.minute < 60 && p.second < 60;
}

// Takes hh:mm with an optional :ss. A colon after the minutes with no digits fails the whole time.
bool ReadTime(std::string_view& text, vb::DateParts& parts) {
    if (!ReadInt(text, 2, parts.hour) || !Skip(text, ':') || !ReadInt(text, 2, parts.minute)) return false;
    if (Skip(text, ':') && !ReadInt(text, 2, parts.second)) return false;
    return true;
}

// Turns any variant into a number as the runtime does. True is -1, Currency is divided back by
// 10000, and a Date gives its serial. Text must parse as a number. Every other alternative raises
// a conversion error.
double AsDouble(const vb::Variant& value) {
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                return v ? -1.0 : 0.0;
            else if constexpr (std::is_arithmetic_v<T>)
                return static_cast<double>(v);
            else if constexpr (std::is_same_v<T, vb::Currency>)
                return static_cast<double>(v.scaled) / 10000.0;
            else if constexpr (std::is_same_v<T, vb::Date>)
                return v.serial;
            else if constexpr (std::is_same_v<T, std::string>) {
                const auto number = vb::ParseNumber(v);
                if (!number) Raise(err::ConversionError);
                return *number;
            } else {
                Raise(err::ConversionError);
            }
        },
        value.Value());
}

// Rounds in the current rounding mode, which by default sends ties to even (2.5 gives 2, 3.5 gives
// 4). It raises an overflow when the result leaves [low, high]. The negated test also catches NaN,
// since NaN fails every comparison.
std::int64_t Whole(double value, double low, double high) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= low && rounded <= high)) Raise(err::NumericOverflow);
    return static_cast<std::int64_t>(rounded);
}

// Dates pass straight through, and text must parse with vb::ParseDate. Any other value is read as
// a serial number through AsDouble, so True becomes serial -1.
vb::Date AsDate(const vb::Variant& value) {
    if (const auto* date = value.Get<vb::Date>()) return *date;
    if (const auto* text = value.Get<std::string>()) {
        if (auto date = vb::ParseDate(*text)) return *date;
        Raise(err::ConversionError);
    }
    return vb::Date{AsDouble(value)};
}

}  // namespace

// Midnight drops the time part. 15 March 2008 stores as "2008-03-15", and the same day at 14:05
// stores as "2008-03-15 14:05:00".
std::string IsoText(vb::Date date) {
    const vb::DateParts p = vb::SplitDate(date);
    char buffer[32];
    if (p.hour == 0 && p.minute == 0 && p.second == 0)
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", p.year, p.month, p.day);
    else
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                      p.second);
    return buffer;
}

// Accepts what IsoText writes, and also a 'T' before the time, a time without seconds and
// one-digit months or days ("2008-3-5"). Trailing text or an impossible date gives nullopt.
std::optional<vb::Date> ParseIso(std::string_view text) {
    vb::DateParts parts;
    if (!ReadInt(text, 4, parts.year) || !Skip(text, '-') || !ReadInt(text, 2, parts.month) || !Skip(text, '-') ||
        !ReadInt(text, 2, parts.day))
        return std::nullopt;
    if ((Skip(text, ' ') || Skip(text, 'T')) && !ReadTime(text, parts)) return std::nullopt;
    if (!text.empty() || !ValidParts(parts)) return std::nullopt;
    return vb::DateFromParts(parts);
}

std::string RegionalText(vb::Date date) { return vb::DateText(date); }

// Single and Double differ only in their declared names, REAL and DOUBLE. Those names are what let
// TypeOfColumn tell the two apart again.
std::string ColumnType(const FieldDef& field) {
    switch (field.type) {
    case FieldType::Boolean: return "BIT";
    case FieldType::Integer: return "SMALLINT";
    // An auto-increment Long becomes SQLite's rowid alias with AUTOINCREMENT, which keeps numbers
    // from being reused after deletes.
    case FieldType::Long: return field.IsAutoIncrement() ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "INTEGER";
    case FieldType::Currency: return "CURRENCY";
    case FieldType::Single: return "REAL";
    case FieldType::Double: return "DOUBLE";
    case FieldType::Date: return "DATETIME";
    // Text is compared and sorted through the VBTEXT collation, which must be registered on the
    // connection before such a column is compared.
    case FieldType::Text: return "VARCHAR(" + std::to_string(field.size) + ") COLLATE VBTEXT";
    case FieldType::Memo: return "TEXT COLLATE VBTEXT";
    }
    return "TEXT";
}

// A null declared type, as an expression's column has, gives nullopt. The match ignores case.
// INTEGER, VARCHAR and TEXT match by prefix, so the row-key, size and collation parts that
// ColumnType adds still map back.
std::optional<FieldType> TypeOfColumn(const char* declared) {
    if (!declared) return std::nullopt;
    const std::string type = vb::UCase(declared);
    if (type == "BIT") return FieldType::Boolean;
    if (type == "SMALLINT") return FieldType::Integer;
    if (type.starts_with("INTEGER")) return FieldType::Long;
    if (type == "CURRENCY") return FieldType::Currency;
    if (type == "REAL") return FieldType::Single;
    if (type == "DOUBLE") return FieldType::Double;
    if (type == "DATETIME") return FieldType::Date;
    if (type.starts_with("VARCHAR")) return FieldType::Text;
    if (type.starts_with("TEXT")) return FieldType::Memo;
    return std::nullopt;
}

vb::Variant Coerce(FieldType type, const vb::Variant& value) {
    if (value.IsNull() || value.IsEmpty())
        return type == FieldType::Boolean ? vb::Variant(false) : vb::Variant(vb::Null{});
    switch (type) {
    case FieldType::Boolean: {
        if (const auto* b = value.Get<bool>()) return *b;
        return AsDouble(value) != 0.0;
    }
    // Integer and Long round to a whole number before the range check: 32767.4 stores as 32767,
    // while 32767.6 rounds to 32768 and overflows.
    case FieldType::Integer: return static_cast<std::int16_t>(Whole(AsDouble(value), -32768, 32767));
    case FieldType::Long: return static_cast<std::int32_t>(Whole(AsDouble(value), -2147483648.0, 2147483647.0));
    case FieldType::Currency: {
        if (const auto* c = value.Get<vb::Currency>()) return *c;
        // The value is scaled by 10000 before rounding, so it keeps 4 decimals: 1.23456 becomes
        // 12346, that is 1.2346. The bounds sit just inside the int64 range, so the cast cannot
        // overflow.
        return vb::Currency{static_cast<std::int64_t>(Whole(AsDouble(value) * 10000.0, -9.2e18, 9.2e18))};
    }
    case FieldType::Single: {
        const double d = AsDouble(value);
        // Finite values beyond the largest float overflow. Smaller ones are narrowed to float
        // precision.
        if (std::abs(d) > std::numeric_limits<float>::max()) Raise(err::NumericOverflow);
        return static_cast<float>(d);
    }
    case FieldType::Double: return AsDouble(value);
    case FieldType::Date: return AsDate(value);
    case FieldType::Text:
    case FieldType::Memo: return vb::CStr(value);
    }
    Raise(err::ConversionError);
}

void Bind(sqlite3_stmt* statement, int index, const vb::Variant& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, vb::Empty> || std::is_same_v<T, vb::Null>)
                sqlite3_bind_null(statement, index);
            else if constexpr (std::is_same_v<T, bool>)
                sqlite3_bind_int(statement, index, v ? -1 : 0);
            else if constexpr (std::is_integral_v<T>)
                sqlite3_bind_int64(statement, index, v);
            else if constexpr (std::is_floating_point_v<T>)
                sqlite3_bind_double(statement, index, static_cast<double>(v));
            else if constexpr (std::is_same_v<T, vb::Currency>) {
                // Whole Currency amounts bind as integers (scaled 30000 binds 3), others as REAL
                // (25000 binds 2.5). SQLITE_TRANSIENT makes SQLite copy the text, which the
                // temporary IsoText string needs.
                if (v.scaled % 10000 == 0)
                    sqlite3_bind_int64(statement, index, v.scaled / 10000);
                else
                    sqlite3_bind_double(statement, index, static_cast<double>(v.scaled) / 10000.0);
            } else if constexpr (std::is_same_v<T, vb::Date>)
                sqlite3_bind_text(statement, index, IsoText(v).c_str(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_text(statement, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        },
        value.Value());
}

// Integers that fit in 32 bits read as Long, and larger ones come back as Double, losing exactness
// past 2^53. Text and blobs both read as a string of their bytes.
vb::Variant ReadUntyped(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return vb::Null{};
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(statement, column);
        if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(v);
        return static_cast<double>(v);
    }
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
    }
}

// A NULL column reads as Null for every type, Boolean included. Every other value is fetched
// through SQLite's conversion to the field's storage form.
vb::Variant Read(sqlite3_stmt* statement, int column, FieldType type) {
    const int stored = sqlite3_column_type(statement, column);
    if (stored == SQLITE_NULL) return vb::Null{};
    switch (type) {
    case FieldType::Boolean: return sqlite3_column_int64(statement, column) != 0;
    case FieldType::Integer: return static_cast<std::int16_t>(sqlite3_column_int(statement, column));
    case FieldType::Long: return static_cast<std::int32_t>(sqlite3_column_int64(statement, column));
    // A Currency value is read as a REAL and rounded back to scaled units: a stored 2.5 becomes
    // 25000.
    case FieldType::Currency: return vb::Currency{std::llround(sqlite3_column_double(statement, column) * 10000.0)};
    case FieldType::Single: return static_cast<float>(sqlite3_column_double(statement, column));
    case FieldType::Double: return sqlite3_column_double(statement, column);
    case FieldType::Date: {
        // A Date stored as non-ISO text comes back as that text rather than raising. A numeric
        // value is taken as a serial number.
        if (stored == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            if (auto date = ParseIso(text)) return *date;
            return std::string(text);
        }
        return vb::Date{sqlite3_column_double(statement, column)};
    }
    case FieldType::Text:
    case FieldType::Memo: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
    }
    return ReadUntyped(statement, column);
}

}  // namespace db::detail
