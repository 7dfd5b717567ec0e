/*
 * Builds a table definition in memory. CreateField and CreateIndex hand back detached definitions
 * for the caller to fill in, and nothing is checked until AppendField or AppendIndex. Those two
 * raise an engine error rather than store a repeated name, a second auto-increment field, a second
 * primary index or an index over a field the table lacks. Every lookup is a linear scan that
 * matches names through SameName, so letter case never matters.
 */
#include "platform/db/tabledef.h"

#include "platform/db/engine_errors.h"
#include "platform/vb/codec.h"
#include "platform/vb/text.h"

#include <algorithm>

namespace db {

namespace {

// Upper-cases only a to z. It is used only once both names are known to be ASCII.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
    // Plain ASCII names, nearly all of them, compare without upper-case copies.
    if (vb::IsAscii(a) && vb::IsAscii(b))
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
    // A name with any non-ASCII byte goes through vb::UCase on both sides, and the two results are
    // compared.
    return vb::UCase(a) == vb::UCase(b);
}

TableDef::TableDef(std::string name) : name_(std::move(name)) {}

FieldDef TableDef::CreateField(std::string name, FieldType type) const {
    FieldDef field;
    field.name = std::move(name);
    field.type = type;
    return field;
}

void TableDef::AppendField(FieldDef field) {
    if (FindField(field.name)) Raise(err::FieldDefinedTwice, field.name);
    // A Text field with no size, or a negative one, takes 50 characters, so its declared column
    // always gets a width.
    if (field.type == FieldType::Text && field.size <= 0) field.size = kDefaultTextSize;
    // The auto-increment bit is dropped from every type but Long, so a Text field with attribute
    // 16 is kept as a plain field rather than refused.
    if (field.type != FieldType::Long) field.attributes &= ~kAutoIncrField;
    // This runs after the mask, so only a Long can fail here: the table holds one row key.
    if (field.IsAutoIncrement() && AutoIncrementField()) Raise(err::InvalidArgument);
    fields_.push_back(std::move(field));
}

IndexDef TableDef::CreateIndex(std::string name) const {
    IndexDef index;
    index.name = std::move(name);
    return index;
}

void TableDef::AppendIndex(IndexDef index) {
    // An index needs at least one field, and each of its fields must already be appended, so
    // fields go in before the indexes that name them.
    if (index.fields.empty()) Raise(err::InvalidArgument);
    for (const std::string& field : index.fields)
        if (!FindField(field)) Raise(err::ItemNotFound);
    if (index.primary && PrimaryIndex()) Raise(err::PrimaryKeyExists);
    // Index names must be unique within the table, letter case ignored.
    const bool taken =
        std::any_of(indexes_.begin(), indexes_.end(), [&](const IndexDef& i) { return SameName(i.name, index.name); });
    if (taken) Raise(err::InvalidArgument);
    indexes_.push_back(std::move(index));
}

const FieldDef& TableDef::Field(std::string_view name) const {
    const FieldDef* field = FindField(name);
    if (!field) Raise(err::ItemNotFound);
    return *field;
}

const FieldDef* TableDef::FindField(std::string_view name) const {
    const auto found =
        std::find_if(fields_.begin(), fields_.end(), [&](const FieldDef& f) { return SameName(f.name, name); });
    return found == fields_.end() ? nullptr : &*found;
}

const IndexDef* TableDef::PrimaryIndex() const {
    const auto found = std::find_if(indexes_.begin(), indexes_.end(), [](const IndexDef& i) { return i.primary; });
    return found == indexes_.end() ? nullptr : &*found;
}

const FieldDef* TableDef::AutoIncrementField() const {
    const auto found =
        std::find_if(fields_.begin(), fields_.end(), [](const FieldDef& f) { return f.IsAutoIncrement(); });
    return found == fields_.end() ? nullptr : &*found;
}

}  // namespace db
