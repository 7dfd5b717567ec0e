#pragma once

#include "platform/db/database.h"
#include "platform/db/tabledef.h"
#include "platform/vb/variant.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace schema {

// Boolean 1, Integer (16-bit) 3, Long 4, Currency 5, Single 6, Double 7, Date 8, Text 10,
// Memo 12: the engine's own type numbers.
using FieldType = db::FieldType;

// One field as the creation makes it. A property that is not set keeps the engine's
// default: not required, empty text refused, no default value. A Text field of size 0
// takes the engine's default size.
struct FieldSpec {
    std::string name;
    FieldType type = FieldType::Text;
    int size = 0;
    bool required = false;
    bool allowZeroLength = false;
    vb::Variant defaultValue;  // Empty when none
    bool autoIncrement = false;

    [[nodiscard]] FieldSpec Required() const;
    [[nodiscard]] FieldSpec AllowZeroLength() const;
    [[nodiscard]] FieldSpec Default(vb::Variant value) const;

    friend bool operator==(const FieldSpec&, const FieldSpec&) = default;
};

// Field makers, one per type, so a table reads like its layout list.
FieldSpec Counter(std::string name);  // Long, auto-increment: 1 for the first row
FieldSpec Boolean(std::string name);
FieldSpec Integer(std::string name);
FieldSpec Long(std::string name);
FieldSpec Currency(std::string name);
FieldSpec Single(std::string name);
FieldSpec Double(std::string name);
FieldSpec DateTime(std::string name);
FieldSpec Text(std::string name, int size);
FieldSpec Memo(std::string name);

// An index; its fields are ascending, in the order given.
struct IndexSpec {
    std::string name;
    std::vector<std::string> fields;
    bool primary = false;
    bool unique = false;

    friend bool operator==(const IndexSpec&, const IndexSpec&) = default;
};

struct TableSpec {
    std::string name;
    std::vector<FieldSpec> fields;
    std::vector<IndexSpec> indexes;

    // The field of that name, matched without regard to case; null when absent.
    const FieldSpec* FindField(std::string_view fieldName) const;

    friend bool operator==(const TableSpec&, const TableSpec&) = default;
};

// Fields that a table's rows are looked up by without an index of the table's own (an owner's
// animals by CODPROP): indexed in the file only, for speed.
using LookupSpec = db::LookupIndex;

// The archive twin of a live table: the same fields and indexes under the name + "VELHO".
TableSpec ArchiveTwin(const TableSpec& live);

// The one row a table receives when its database is made: only the fields named are set.
struct SeedRow {
    std::string table;
    std::vector<std::pair<std::string, vb::Variant>> values;

    friend bool operator==(const SeedRow&, const SeedRow&) = default;
};

// Finds a table by name without regard to case; null when absent.
const TableSpec* FindTable(const std::vector<TableSpec>& tables, std::string_view name);

}  // namespace schema
