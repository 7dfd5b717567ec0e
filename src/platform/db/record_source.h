#pragma once

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/sqltext.h"
#include "platform/db/tabledef.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace db::detail {

class TemporaryTable;

// What a record set reads: a table, or a snapshot's copy of its statement's rows; the fields
// it shows; and the statement that gives its members. Fixed from opening to Requery and shared
// with the set's clones; a snapshot read again gets a new one.
struct RecordSource {
    // A table's rows: all of them, or those of a simple SELECT.
    static std::shared_ptr<const RecordSource> OfTable(const std::shared_ptr<Connection>& connection,
                                                       const SimpleSelect& select, RecordsetType type,
                                                       const Params& parameters);
    // A read-only copy of the rows of any other SELECT (already translated), in the order it
    // gives them, taken now.
    static std::shared_ptr<const RecordSource> Snapshot(const std::shared_ptr<Connection>& connection, std::string sql,
                                                        RecordsetType type, const Params& parameters);
    // The same snapshot taken again.
    std::shared_ptr<const RecordSource> SnapshotAgain() const;
    bool IsSnapshot() const { return copy != nullptr; }

    // The table's index of a shown field, its name matched without regard to case; error 3265.
    int FieldIndex(std::string_view name) const;
    bool Shows(int field) const;
    // The shown fields, quoted and separated by commas, for a SELECT.
    std::string ShownColumns() const;
    // A row of the table's size with the shown fields read from the statement's current row,
    // from column `first` on; the others Null.
    void Decode(sqlite3_stmt* statement, int first, std::vector<vb::Variant>& values) const;

    std::shared_ptr<Connection> connection;
    std::shared_ptr<const TemporaryTable> copy;
    std::string snapshotSql;
    RecordsetType type = RecordsetType::Dynaset;
    bool updatable = false;
    Params parameters;
    TableDef table{""};
    std::vector<int> visible;   // the shown fields, as indexes into the table's
    std::vector<char> untyped;  // fields of a snapshot that no table field stands behind
    std::string membershipSql;  // the members' rowids, in order
    // The highest rowid of a table whose rows are all members; empty for a part of one.
    std::string highestSql;

private:
    void IndexNames();

    // Fields are asked for by name on every row a window walks: the name as the table spells
    // it is looked up directly, any other spelling compared one by one.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> fieldByName_;
};

}  // namespace db::detail
