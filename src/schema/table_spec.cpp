/*
 * Builds field, index and table specs by value. The type makers such as Text and Counter start a
 * field, and the chained Required, AllowZeroLength and Default each return a modified copy.
 * TableSpec::FindField and FindTable share one case-insensitive search by name. ArchiveTwin copies
 * a whole table under a new name.
 */
#include "schema/table_spec.h"

#include <algorithm>

namespace schema {

namespace {

// Returns the first spec whose name matches, so when two entries differ only in case, the later
// one is never found. Returns null for an empty list.
template <typename Spec>
const Spec* FindByName(const std::vector<Spec>& specs, std::string_view name) {
    const auto it = std::ranges::find_if(specs, [&](const Spec& s) { return db::SameName(s.name, name); });
    return it == specs.end() ? nullptr : &*it;
}

FieldSpec MakeField(std::string name, FieldType type) {
    FieldSpec field;
    field.name = std::move(name);
    field.type = type;
    return field;
}

}  // namespace

// Changes only the copy, so a field can be chained as in Text("NOME", 50).Required() and the
// original is left as it was.
FieldSpec FieldSpec::Required() const {
    FieldSpec copy = *this;
    copy.required = true;
    return copy;
}

FieldSpec FieldSpec::AllowZeroLength() const {
    FieldSpec copy = *this;
    copy.allowZeroLength = true;
    return copy;
}

FieldSpec FieldSpec::Default(vb::Variant value) const {
    FieldSpec copy = *this;
    copy.defaultValue = std::move(value);
    return copy;
}

FieldSpec Counter(std::string name) {
    FieldSpec field = MakeField(std::move(name), FieldType::Long);
    field.autoIncrement = true;
    return field;
}

FieldSpec Boolean(std::string name) { return MakeField(std::move(name), FieldType::Boolean); }
FieldSpec Integer(std::string name) { return MakeField(std::move(name), FieldType::Integer); }
FieldSpec Long(std::string name) { return MakeField(std::move(name), FieldType::Long); }
FieldSpec Currency(std::string name) { return MakeField(std::move(name), FieldType::Currency); }
FieldSpec Single(std::string name) { return MakeField(std::move(name), FieldType::Single); }
FieldSpec Double(std::string name) { return MakeField(std::move(name), FieldType::Double); }
FieldSpec DateTime(std::string name) { return MakeField(std::move(name), FieldType::Date); }
FieldSpec Memo(std::string name) { return MakeField(std::move(name), FieldType::Memo); }

FieldSpec Text(std::string name, int size) {
    FieldSpec field = MakeField(std::move(name), FieldType::Text);
    field.size = size;
    return field;
}

const FieldSpec* TableSpec::FindField(std::string_view fieldName) const { return FindByName(fields, fieldName); }

// Copies every field and index, so the twin's keys are the live table's keys. The name only grows,
// for example ANIMAIS becomes ANIMAISVELHO.
TableSpec ArchiveTwin(const TableSpec& live) {
    TableSpec twin = live;
    twin.name += "VELHO";
    return twin;
}

const TableSpec* FindTable(const std::vector<TableSpec>& tables, std::string_view name) {
    return FindByName(tables, name);
}

}  // namespace schema
