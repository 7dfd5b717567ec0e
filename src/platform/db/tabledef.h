#pragma once

#include "platform/vb/variant.h"

#include <string>
#include <string_view>
#include <vector>

namespace db {

// Field types as the old engine numbered them.
//
// How each type is stored, and so how SQL criteria compare it:
// - Boolean: the integer -1 (true) or 0 (false); "= True", "= -1" and "<> 0" all test true.
// - Integer, Long: integers. Long with the auto-increment attribute is the table's row key.
// - Currency: a REAL rounded to 4 decimals; compared as a number.
// - Single, Double: REAL.
// - Date: ISO text "yyyy-mm-dd", with " hh:mm:ss" when it has a time of day; compared as
//   text, which orders as the dates do. LIKE sees it as the regional "dd/mm/yyyy[ hh:mm:ss]".
// - Text, Memo: text compared without regard to letter case, accented letters included
//   ("ção" = "ÇÃO"), ordered as a reader would.
enum class FieldType : int {
    Boolean = 1,
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Text = 10,
    Memo = 12,
};

// The attribute that makes a Long field count up by itself, from 1, never reusing a number.
inline constexpr int kAutoIncrField = 16;

// The size a Text field takes when none is set.
inline constexpr int kDefaultTextSize = 50;

struct FieldDef {
    std::string name;
    FieldType type = FieldType::Text;
    int size = 0;  // characters of a Text field; 0 takes the default
    int attributes = 0;
    bool required = false;
    bool allowZeroLength = false;
    vb::Variant defaultValue;  // Empty: no default

    bool IsAutoIncrement() const { return (attributes & kAutoIncrField) != 0; }
};

struct IndexDef {
    std::string name;
    std::vector<std::string> fields;  // each ascending
    bool primary = false;
    bool unique = false;
};

// A table definition, made field by field and index by index, then appended to a database
// in one step.
class TableDef {
public:
    explicit TableDef(std::string name);

    const std::string& Name() const { return name_; }

    FieldDef CreateField(std::string name, FieldType type) const;
    // Error 3191 when a field of that name is already there.
    void AppendField(FieldDef field);

    IndexDef CreateIndex(std::string name) const;
    // Error 3265 for a field the table lacks, 3283 for a second primary index.
    void AppendIndex(IndexDef index);

    // Fields in creation order.
    const std::vector<FieldDef>& Fields() const { return fields_; }
    const std::vector<IndexDef>& Indexes() const { return indexes_; }

    // Looked up without regard to case; error 3265 when absent.
    const FieldDef& Field(std::string_view name) const;
    const FieldDef* FindField(std::string_view name) const;
    const IndexDef* PrimaryIndex() const;
    const FieldDef* AutoIncrementField() const;

private:
    std::string name_;
    std::vector<FieldDef> fields_;
    std::vector<IndexDef> indexes_;
};

// Names of tables, fields and indexes match without regard to case.
bool SameName(std::string_view a, std::string_view b);

}  // namespace db
