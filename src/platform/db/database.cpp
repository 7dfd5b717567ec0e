/*
 * Carries out the Database calls on a shared connection. New files are built under a name of their
 * own and then hard-linked into place, so the target path never holds a half-built file. Opening
 * reuses an idle connection when one serves, or else makes a new one; a file of the old engine
 * instead opens as a copy or is refused. Table definitions go into the file twice inside one
 * WriteScope: as SQLite DDL and as rows of the qsys_fields and qsys_indexes catalog. The
 * process-wide list of lookup indexes is added to each file opened for writing, but only when the
 * file can be written without waiting.
 */
#include "platform/db/database.h"

#include "platform/db/connection.h"
#include "platform/db/engine_errors.h"
#include "platform/db/legacy.h"
#include "platform/db/sqltext.h"
#include "platform/db/values.h"
#include "platform/fs/paths.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

namespace db {
namespace {

// Renders a value as SQL literal text for DEFAULT clauses and catalog inserts. Booleans follow the
// old engine (true is -1). Text doubles its quotes, so O'Neil becomes 'O''Neil'. Empty and Null
// both give NULL.
std::string Literal(const vb::Variant& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, vb::Empty> || std::is_same_v<T, vb::Null>)
                return "NULL";
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "-1" : "0";
            else if constexpr (std::is_integral_v<T>)
                return std::to_string(v);
            else if constexpr (std::is_floating_point_v<T>) {
                char buffer[40];
                // Seventeen significant digits are enough for the text to read back as the same
                // double.
                std::snprintf(buffer, sizeof buffer, "%.17g", static_cast<double>(v));
                return buffer;
            } else if constexpr (std::is_same_v<T, vb::Currency>) {
                char buffer[40];
                // Currency keeps ten-thousandths as an integer, so scaled 123450 is written as
                // 12.3450.
                std::snprintf(buffer, sizeof buffer, "%.4f", static_cast<double>(v.scaled) / 10000.0);
                return buffer;
            } else if constexpr (std::is_same_v<T, vb::Date>) {
                return "'" + detail::IsoText(v) + "'";
            } else {
                return "'" + vb::Replace(v, "'", "''") + "'";
            }
        },
        value.Value());
}

std::string ColumnDefinition(const FieldDef& field) {
    std::string column = detail::Quote(field.name) + " " + detail::ColumnType(field);
    // The default is first coerced to the field's type; a default that comes out Null adds no
    // DEFAULT clause.
    const vb::Variant initial = detail::Coerce(field.type, field.defaultValue);
    if (!initial.IsNull()) column += " DEFAULT " + Literal(initial);
    return column;
}

std::vector<LookupIndex>& KeptLookupIndexes() {
    // One list for the whole process, replaced wholesale by KeepLookupIndexes.
    static std::vector<LookupIndex> kept;
    return kept;
}

// The name of the lookup index on `fields` of `table` and the statement that makes it; nothing
// when the table lacks one of the fields.
struct LookupStatement {
    std::string name;
    std::string create;
};
std::optional<LookupStatement> LookupOn(const TableDef& table, const std::vector<std::string>& fields) {
    if (fields.empty()) return std::nullopt;
    // The name is built from the table and field names as the definition spells them. For example,
    // table Clientes with fields cidade and nome gives qlookup_Clientes_cidade_nome. IF NOT EXISTS
    // below lets the same statement run again harmlessly.
    LookupStatement lookup{"qlookup_" + table.Name(), {}};
    std::string columns;
    for (const std::string& field : fields) {
        const FieldDef* column = table.FindField(field);
        if (!column) return std::nullopt;
        lookup.name += "_" + column->name;
        columns += (columns.empty() ? "" : ", ") + detail::Quote(column->name);
    }
    lookup.create = "CREATE INDEX IF NOT EXISTS " + detail::Quote(lookup.name) + " ON " + detail::Quote(table.Name()) +
                    " (" + columns + ")";
    return lookup;
}

bool HasIndex(detail::Connection& connection, const std::string& name) {
    // Matches the exact index name; Step is true when a row is found.
    detail::Statement index(connection, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?");
    index.Bind(1, name);
    return index.Step();
}

// Statements on the connection fail at once on a file locked by someone else while it lives.
class NotWaiting {
public:
    // Waiting is switched back on in the destructor, so an exception inside the scope also
    // restores it.
    explicit NotWaiting(detail::Connection& connection) : connection_(connection) { connection_.WaitForLocks(false); }
    ~NotWaiting() { connection_.WaitForLocks(true); }
    NotWaiting(const NotWaiting&) = delete;
    NotWaiting& operator=(const NotWaiting&) = delete;

private:
    detail::Connection& connection_;
};

// Adds the kept lookup indexes that the file lacks, when it can be written at once.
void AddMissingLookupIndexes(detail::Connection& connection) {
    // Statements are gathered first, so no write transaction begins when nothing is missing.
    // Tables the file lacks are skipped.
    std::vector<std::string> missing;
    for (const LookupIndex& kept : KeptLookupIndexes()) {
        const TableDef* table = connection.FindTable(kept.table);
        if (!table) continue;
        if (const auto lookup = LookupOn(*table, kept.fields); lookup && !HasIndex(connection, lookup->name))
            missing.push_back(lookup->create);
    }
    if (missing.empty()) return;
    // Declared before the WriteScope, so BEGIN IMMEDIATE fails at once on a locked file. Because
    // it is destroyed after the scope, any rollback also runs without waiting.
    const NotWaiting atOnce(connection);
    try {
        detail::WriteScope scope(connection);
        for (const std::string& create : missing) connection.Exec(create);
        scope.Commit();
    } catch (const vb::RuntimeError& error) {
        // Someone else is writing, or the file cannot be written now: a later opening adds them.
        if (error.Number() != err::Locked && error.Number() != err::ReadOnly && error.Number() != err::DiskFull) throw;
    }
}

void CheckOk(sqlite3* db, int rc, const std::string& path) {
    if (rc == SQLITE_OK) return;
    // The handle may be null when SQLite could not allocate one; the description then has no
    // SQLite message.
    Throw(err::CannotOpen, DescribeError(err::CannotOpen, path) + " (" + (db ? sqlite3_errmsg(db) : "") + ")");
}

// Writes an empty database with its catalog under `path`, which must not exist.
void WriteEmptyDatabase(const std::string& path, std::string_view locale, int options, PageSize pageSize) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Closes the handle on every path, including when CheckOk throws, since SQLite can return a
    // handle even when the open fails.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
    CheckOk(raw, rc, path);
    detail::RegisterFunctions(raw);
    // page_size only takes effect before the first table is made, so it comes first. The catalog
    // tables and properties are then written in one transaction.
    const std::string sql =
        "PRAGMA page_size=" + std::to_string(static_cast<int>(pageSize)) +
        ";"
        "PRAGMA journal_mode=DELETE;"
        "BEGIN;"
        "CREATE TABLE qsys_fields (table_name TEXT NOT NULL, ordinal INTEGER NOT NULL, "
        "name TEXT NOT NULL, type INTEGER NOT NULL, size INTEGER NOT NULL, attributes INTEGER NOT NULL, "
        "required INTEGER NOT NULL, allow_zero_length INTEGER NOT NULL, default_value, "
        "PRIMARY KEY (table_name, ordinal));"
        "CREATE TABLE qsys_indexes (table_name TEXT NOT NULL, ordinal INTEGER NOT NULL, "
        "name TEXT NOT NULL, fields TEXT NOT NULL, is_primary INTEGER NOT NULL, "
        "is_unique INTEGER NOT NULL, PRIMARY KEY (table_name, ordinal));"
        "CREATE TABLE qsys_properties (name TEXT PRIMARY KEY, value);"
        "INSERT INTO qsys_properties VALUES ('Locale', " +
        Literal(std::string(locale)) +
        ");"
        "INSERT INTO qsys_properties VALUES ('Options', " +
        std::to_string(options) +
        ");"
        "COMMIT;";
    // sqlite3_exec runs the semicolon-separated statements in order and stops at the first one
    // that fails.
    CheckOk(raw, sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), path);
}

}  // namespace

Database::Database() = default;
Database::~Database() = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::Database(std::shared_ptr<detail::Connection> connection) : connection_(std::move(connection)) {}

Database Database::Create(const std::string& name, std::string_view locale, int options, PageSize pageSize) {
    namespace stdfs = std::filesystem;
    const std::string path = fs::HostPath(name).string();
    std::error_code error;
    // This check only gives the early error; the link below is what keeps an existing file
    // untouched.
    if (stdfs::exists(path, error)) Raise(err::DatabaseExists);
    const stdfs::path target(path);
    if (target.has_parent_path() && !stdfs::is_directory(target.parent_path(), error)) Raise(err::InvalidPath, path);

    // Built under a name of its own, then linked in place: the file is there complete or
    // not at all, and an existing file is never replaced.
    const std::string building = path + "-new" + std::to_string(::getpid());
    // Clears a leftover under the same name, which a dead process with the same pid may have left.
    stdfs::remove(building, error);
    // Held while the file is built, so that nobody takes it for a crash's leftover.
    const detail::FileLock buildingLock(building, true);
    // A half-written building file is removed before the error goes on.
    try {
        WriteEmptyDatabase(building, locale, options, pageSize);
    } catch (...) {
        stdfs::remove(building, error);
        throw;
    }
    // link fails with EEXIST when the path appeared in the meantime. Afterwards only the building
    // name is removed, and the file stays under the path.
    const int linked = ::link(building.c_str(), path.c_str());
    stdfs::remove(building, error);
    if (linked != 0) Raise(errno == EEXIST ? err::DatabaseExists : err::InvalidPath, path);
    // Opened with default options, so it is writable and the kept lookup indexes are added to it.
    return Open(path);
}

Database Database::Open(const std::string& name, OpenOptions options, std::string_view connect) {
    const std::string path = fs::HostPath(name).string();
    // The connect string is matched case-insensitively on its prefix, so "dBase IV;" also
    // qualifies.
    if (vb::UCase(connect).starts_with("DBASE")) return OpenDbaseFolder(path);
    const detail::OpenFlags flags{options.exclusive, options.readOnly};
    // A file a connection of this process still holds is known to be the engine's.
    auto connection = detail::ResumeIdleConnection(path, flags);
    // The legacy-format check runs only when no idle connection served.
    if (!connection) {
        if (IsLegacyMdb(path)) {
            if (!options.legacyCopy) Raise(err::UnrecognizedFormat, path);
            return OpenLegacyMdb(path);
        }
        connection = detail::NewConnection(path, flags);
    }
    // Read-only openings skip the lookup indexes, since they must not write.
    if (!options.readOnly) AddMissingLookupIndexes(*connection);
    return Database(std::move(connection));
}

Database detail::Wrap(std::shared_ptr<Connection> connection) { return Database(std::move(connection)); }

detail::Connection& Database::Connection() const {
    // Every public method calls this first, so a closed Database raises ObjectClosed.
    if (!connection_) Raise(err::ObjectClosed);
    return *connection_;
}

void Database::Close() {
    Connection();
    // Drops only this Database's share; open recordsets keep the connection alive.
    connection_.reset();
}

const std::string& Database::Name() const { return Connection().Path(); }

std::vector<TableDef> Database::TableDefs() const { return Connection().Tables(); }

TableDef Database::GetTableDef(std::string_view name) const {
    const TableDef* table = Connection().FindTable(name);
    if (!table) Raise(err::ItemNotFound);
    return *table;
}

void Database::AppendTableDef(const TableDef& table) {
    detail::Connection& connection = Connection();
    // A name of blanks only is refused like an empty one.
    if (table.Fields().empty() || vb::Trim(table.Name()).empty()) Raise(err::InvalidArgument);
    if (connection.FindTable(table.Name())) Raise(err::TableExists, table.Name());

    std::string columns;
    // The column text is built before the transaction begins, so a bad field fails before anything
    // is written.
    for (const FieldDef& field : table.Fields()) columns += (columns.empty() ? "" : ", ") + ColumnDefinition(field);

    detail::WriteScope scope(connection);
    const std::string name = detail::Quote(table.Name());
    connection.Exec("CREATE TABLE " + name + " (" + columns + ")");
    for (const IndexDef& index : table.Indexes()) {
        std::string fields;
        for (const std::string& field : index.fields)
            fields += (fields.empty() ? "" : ", ") + detail::Quote(table.Field(field).name);
        connection.Exec(std::string(index.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                        detail::Quote(table.Name() + "." + index.name) + " ON " + name + " (" + fields + ")");
    }

    // One prepared insert serves every field: Reset clears the previous step before the next bind.
    // Ordinals start at 1.
    detail::Statement addField(connection, "INSERT INTO qsys_fields VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    int ordinal = 0;
    for (const FieldDef& field : table.Fields()) {
        addField.Reset();
        addField.BindAll({table.Name(), ++ordinal, field.name, static_cast<int>(field.type), field.size,
                          field.attributes, field.required, field.allowZeroLength,
                          detail::Coerce(field.type, field.defaultValue)});
        addField.Step();
    }
    detail::Statement addIndex(connection, "INSERT INTO qsys_indexes VALUES (?, ?, ?, ?, ?, ?)");
    ordinal = 0;
    for (const IndexDef& index : table.Indexes()) {
        addIndex.Reset();
        addIndex.BindAll(
            {table.Name(), ++ordinal, index.name, vb::Join(index.fields, ";"), index.primary, index.unique});
        addIndex.Step();
    }
    scope.Commit();
    // Makes the next FindTable reread the catalog, which now holds the new table.
    connection.ForgetSchema();
}

void Database::CreateLookupIndex(std::string_view table, const std::vector<std::string>& fields) {
    detail::Connection& connection = Connection();
    // Table raises 3078 for a missing table before the field list is checked.
    const TableDef& definition = connection.Table(table);
    if (fields.empty()) Raise(err::InvalidArgument);
    for (const std::string& field : fields) definition.Field(field);  // error 3265 for a field it lacks
    detail::WriteScope scope(connection);
    // Every field was checked above, so LookupOn yields a statement here.
    connection.Exec(LookupOn(definition, fields)->create);
    scope.Commit();
}

// Only later openings see the new list; files already open are not revisited.
void KeepLookupIndexes(std::vector<LookupIndex> indexes) { KeptLookupIndexes() = std::move(indexes); }

Recordset Database::OpenRecordset(std::string_view source, RecordsetType type, const Params& parameters) {
    Connection();
    return detail::OpenRecordset(connection_, source, type, parameters);
}

long Database::Execute(std::string_view sql, const Params& parameters) {
    detail::Connection& connection = Connection();
    const std::string target = detail::TargetTable(sql);
    // An unknown or missing target leaves the statement to be translated without a table
    // definition.
    const TableDef* table = target.empty() ? nullptr : connection.FindTable(target);
    // Inside a BeginTrans this becomes a savepoint, so a failing statement undoes only its own
    // changes.
    detail::WriteScope scope(connection);
    detail::Statement statement(connection, detail::TranslateSql(sql, table));
    statement.BindAll(parameters);
    while (statement.Step()) {}
    // Counts the rows of the last INSERT, UPDATE or DELETE on the connection; it is read before
    // the commit.
    const long changes = sqlite3_changes(connection.Handle());
    scope.Commit();
    return changes;
}

void Database::BeginTrans() {
    detail::Connection& connection = Connection();
    // The scope opens in its constructor and is pushed as the innermost one.
    connection.userTransactions.push_back(std::make_unique<detail::WriteScope>(connection));
}

void Database::CommitTrans() {
    detail::Connection& connection = Connection();
    if (connection.userTransactions.empty()) Raise(err::NoTransaction);
    // The scope is popped only after Commit returns; if Commit throws, it stays on the stack.
    connection.userTransactions.back()->Commit();
    connection.userTransactions.pop_back();
}

void Database::Rollback() {
    detail::Connection& connection = Connection();
    if (connection.userTransactions.empty()) Raise(err::NoTransaction);
    connection.userTransactions.back()->Rollback();
    connection.userTransactions.pop_back();
}

Transaction::Transaction(Database& database) : database_(database) { database_.BeginTrans(); }

Transaction::~Transaction() {
    if (!open_) return;
    try {
        // Rolls back the connection's innermost user transaction.
        database_.Rollback();
    } catch (const vb::RuntimeError&) {
        // A failed statement has already ended the transaction in SQLite.
    }
}

void Transaction::Commit() {
    database_.CommitTrans();
    // Cleared only after CommitTrans succeeds, so a failed commit is still rolled back by the
    // destructor.
    open_ = false;
}

}  // namespace db
