#pragma once

// How values of each field type are held in the database file (see tabledef.h).

#include "platform/db/tabledef.h"
#include "platform/vb/variant.h"

#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;
struct sqlite3_value;

namespace db::detail {

// "yyyy-mm-dd", with " hh:mm:ss" when the date has a time of day.
std::string IsoText(vb::Date date);
std::optional<vb::Date> ParseIso(std::string_view text);
// The regional text, as the old runtime wrote a date: "dd/mm/yyyy", " hh:mm:ss" after it
// when there is a time of day, the time alone on day 0.
std::string RegionalText(vb::Date date);

// The SQL column type a field is declared with (collation and row key included), and the
// field type back from a declared column type (nothing for an expression's column).
std::string ColumnType(const FieldDef& field);
std::optional<FieldType> TypeOfColumn(const char* declared);

// The value converted to what a field of `type` holds; Null and Empty give Null (false for a
// Boolean, which is never without a value). Error 3421
// when it cannot be converted, 3349 when a number is out of the field's range.
vb::Variant Coerce(FieldType type, const vb::Variant& value);

// Binds a value in its stored form (a parameter of a statement or criteria).
void Bind(sqlite3_stmt* statement, int index, const vb::Variant& value);

// A stored value read back as the field's type.
vb::Variant Read(sqlite3_stmt* statement, int column, FieldType type);
// A value of a column whose type is not known (the result of an expression).
vb::Variant ReadUntyped(sqlite3_stmt* statement, int column);

}  // namespace db::detail
