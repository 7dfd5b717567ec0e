/*
 * Builds the RecordSource a record set reads. OfTable serves a table or a simple SELECT on one: it
 * maps the chosen columns onto the table's fields and writes a statement that yields the member
 * rowids in order. Snapshot copies the result of any other SELECT into a temporary table, which a
 * TemporaryTable owns and drops. It derives a field list from that copy's columns and marks the
 * columns with no declared type as untyped. IndexNames, FieldIndex and Decode then let the record
 * set find fields by name and turn a statement row into values laid out like the table's fields.
 */
#include "platform/db/record_source.h"

#include "platform/db/engine_errors.h"
#include "platform/db/values.h"

#include <sqlite3.h>

#include <algorithm>
#include <numeric>

namespace db::detail {

// A snapshot's copy of its statement's rows: a temporary table of the connection, dropped
// when the last source reading it goes.
class TemporaryTable {
public:
    TemporaryTable(std::shared_ptr<Connection> connection, std::string name)
        : connection_(std::move(connection)), name_(std::move(name)) {}
    ~TemporaryTable() {
        try {
            // IF EXISTS keeps the drop quiet when the CREATE never succeeded, as when Snapshot
            // throws after building this object.
            connection_->Exec("DROP TABLE IF EXISTS temp." + Quote(name_));
        } catch (const vb::RuntimeError&) {
            // The connection's temporary tables go with it anyway.
        }
    }
    TemporaryTable(const TemporaryTable&) = delete;
    TemporaryTable& operator=(const TemporaryTable&) = delete;

    const std::string& Name() const { return name_; }

private:
    // Held shared so the connection stays open for as long as the drop may still need it.
    std::shared_ptr<Connection> connection_;
    std::string name_;
};

namespace {

// The primary index's fields, each with the prefix, then rowid as the last key. For primary fields
// Id and Name with prefix "+", this gives +Id, +Name, rowid with each name quoted; with no primary
// index it gives just rowid.
std::string PrimaryOrder(const TableDef& table, std::string_view prefix) {
    std::string order;
    if (const IndexDef* primary = table.PrimaryIndex())
        for (const std::string& field : primary->fields) order += std::string(prefix) + Quote(field) + ", ";
    return order + "rowid";
}

}  // namespace

std::shared_ptr<const RecordSource> RecordSource::OfTable(const std::shared_ptr<Connection>& connection,
                                                          const SimpleSelect& select, RecordsetType type,
                                                          const Params& parameters) {
    auto source = std::make_shared<RecordSource>();
    source->connection = connection;
    source->type = type;
    source->parameters = parameters;
    source->table = connection->Table(select.table);
    const TableDef& table = source->table;
    for (const std::string& column : select.columns) {
        const FieldDef* field = table.FindField(column);
        // A named column that the table lacks stops the opening.
        if (!field) Raise(err::UnknownField, column);
        // The pointer difference from the start of the field array is the field's index.
        source->visible.push_back(static_cast<int>(field - table.Fields().data()));
    }
    // No columns named: every field is shown, in table order.
    if (source->visible.empty()) {
        source->visible.resize(table.Fields().size());
        std::iota(source->visible.begin(), source->visible.end(), 0);
    }
    // Every field of a real table has its type, so none is untyped.
    source->untyped.assign(table.Fields().size(), 0);
    const std::string where = select.where.empty() ? "" : " WHERE " + TranslateSql(select.where, &table);
    // With a WHERE, the few rows it selects are sorted rather than the whole primary index
    // walked in order ("+" keeps SQLite from taking the index for the order).
    const std::string order = !select.orderBy.empty() ? TranslateSql(select.orderBy, &table) + ", rowid"
                                                      : PrimaryOrder(table, where.empty() ? "" : "+");
    // Every ORDER BY ends in rowid, so rows that tie on the other keys still come in a fixed
    // order.
    source->membershipSql = "SELECT rowid FROM " + Quote(table.Name()) + where + " ORDER BY " + order;
    // Only with no WHERE are all rows members; otherwise highestSql stays empty and no room is
    // reserved.
    if (where.empty()) source->highestSql = "SELECT max(rowid) FROM " + Quote(table.Name());
    // A snapshot is never updatable, and nothing on a read-only connection is.
    source->updatable = !connection->ReadOnly() && type != RecordsetType::Snapshot;
    // Run last, once visible is final, since only shown fields go into the name map.
    source->IndexNames();
    return source;
}

std::shared_ptr<const RecordSource> RecordSource::Snapshot(const std::shared_ptr<Connection>& connection,
                                                           std::string sql, RecordsetType type,
                                                           const Params& parameters) {
    // Each snapshot in the process gets a temporary table of its own name.
    static long snapshots = 0;
    auto source = std::make_shared<RecordSource>();
    source->connection = connection;
    source->type = type;
    source->parameters = parameters;
    source->snapshotSql = std::move(sql);
    // Made before the CREATE, so that its destructor drops whatever the CREATE left if a later
    // step throws.
    auto copy = std::make_shared<const TemporaryTable>(connection, "qsnap" + std::to_string(++snapshots));
    Statement create(*connection, "CREATE TEMP TABLE " + Quote(copy->Name()) + " AS " + source->snapshotSql);
    create.BindAll(parameters);
    create.Step();
    source->copy = copy;

    // Only prepared, never stepped: it exists so sqlite3_column_decltype can report each result
    // column's declared type. Expression columns have none, so they become untyped fields stored
    // as Memo.
    Statement probe(*connection, source->snapshotSql);
    TableDef definition(copy->Name());
    Statement columns(*connection, "SELECT name FROM pragma_table_info(?) ORDER BY cid");
    columns.Bind(1, copy->Name());
    for (int i = 0; columns.Step(); ++i) {
        const auto declared = TypeOfColumn(sqlite3_column_decltype(probe.Handle(), i));
        definition.AppendField(
            definition.CreateField(reinterpret_cast<const char*>(sqlite3_column_text(columns.Handle(), 0)),
                                   declared.value_or(FieldType::Memo)));
        source->untyped.push_back(!declared);
    }
    source->table = std::move(definition);
    source->visible.resize(source->table.Fields().size());
    std::iota(source->visible.begin(), source->visible.end(), 0);
    // The copy's rowids follow the order in which CREATE ... AS inserted the rows, which is the
    // order the statement gave them.
    source->membershipSql = "SELECT rowid FROM " + Quote(copy->Name()) + " ORDER BY rowid";
    source->highestSql = "SELECT max(rowid) FROM " + Quote(copy->Name());
    source->IndexNames();
    return source;
}

std::shared_ptr<const RecordSource> RecordSource::SnapshotAgain() const {
    // A new copy under a new name; the old one is dropped when its last holder goes.
    return Snapshot(connection, snapshotSql, type, parameters);
}

void RecordSource::IndexNames() {
    // emplace keeps the first index if two shown fields share a spelling.
    for (const int index : visible) fieldByName_.emplace(table.Fields()[static_cast<std::size_t>(index)].name, index);
}

int RecordSource::FieldIndex(std::string_view name) const {
    // The transparent hash looks up the string_view without building a std::string.
    if (const auto found = fieldByName_.find(name); found != fieldByName_.end()) return found->second;
    for (const int index : visible)
        if (SameName(table.Fields()[static_cast<std::size_t>(index)].name, name)) return index;
    Raise(err::ItemNotFound);
}

bool RecordSource::Shows(int field) const { return std::find(visible.begin(), visible.end(), field) != visible.end(); }

std::string RecordSource::ShownColumns() const {
    std::string columns;
    for (const int index : visible)
        columns += (columns.empty() ? "" : ", ") + Quote(table.Fields()[static_cast<std::size_t>(index)].name);
    return columns;
}

void RecordSource::Decode(sqlite3_stmt* statement, int first, std::vector<vb::Variant>& values) const {
    const auto& fields = table.Fields();
    values.assign(fields.size(), vb::Null{});
    // Statement column first + k feeds the k-th shown field. With first 1 and visible {2, 0},
    // column 1 goes to values[2] and column 2 to values[0].
    for (std::size_t k = 0; k < visible.size(); ++k) {
        const auto i = static_cast<std::size_t>(visible[k]);
        const int column = first + static_cast<int>(k);
        // Untyped fields are read as the statement gives them, without conversion to a field type.
        values[i] = untyped[i] ? ReadUntyped(statement, column) : Read(statement, column, fields[i].type);
    }
}

}  // namespace db::detail
