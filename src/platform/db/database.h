#pragma once

#include "platform/db/recordset.h"
#include "platform/db/tabledef.h"
#include "platform/vb/variant.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db {

class Database;

namespace detail {
class Connection;
Database Wrap(std::shared_ptr<Connection> connection);
}  // namespace detail

// The old engine's general collating order, the locale the system creates its files with.
inline constexpr std::string_view kLangGeneral = ";LANGID=0x0409;CP=1252;COUNTRY=0";

struct OpenOptions {
    bool exclusive = false;  // refused while anyone else has the file open (error 3045)
    bool readOnly = false;
    // A file of the old engine opens as a private copy (legacy.h) rather than failing with
    // error 3343. Only the imports ask for it: writes to the copy are not kept.
    bool legacyCopy = false;
};

// The size of a database file's pages. Every read of the file brings a page at least, and on a
// network folder every read is a round trip to the server: a file read in long scans (the
// clinic's main file, whose cash book is walked in date order) takes large pages, so that a
// scan costs a sixteenth of the round trips. Each page a save changes is written whole, to the
// journal and to the file, so small files (a floppy's) keep the usual size.
enum class PageSize { Usual = 4096, Large = 65536 };

// An open database file, named by any path the file layer takes (a drive path such as
// "C:\Dados\QUORVAL.MDB", found without regard to case, or a host path). Several processes may share one file: writes
// take SQLite's lock for the length of one update or transaction and wait for each other (a busy timeout), and a crash
// in the middle of a write leaves the file as it was before it (rollback journal). Recordsets keep the connection alive
// after the Database is closed or destroyed.
class Database {
public:
    Database();
    ~Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;

    // A new, empty database file. Error 3204 when the file exists (it is never touched).
    // The locale and options are recorded only: text always compares by the engine's rules,
    // and a file is never encrypted.
    static Database Create(const std::string& path, std::string_view locale = kLangGeneral, int options = 0,
                           PageSize pageSize = PageSize::Usual);
    // Error 3024 when the file is missing, 3045 when it is in use and exclusive use is asked
    // for (or someone holds it exclusively), 3343 when it is not a database.
    // A folder of dBASE files opens, with the connect string "dBASE III;", as a private
    // copy (legacy.h); so does a file of the old engine when the options ask for it.
    static Database Open(const std::string& path, OpenOptions options = {}, std::string_view connect = {});

    bool IsOpen() const { return connection_ != nullptr; }
    void Close();
    const std::string& Name() const;

    // The tables in the order they were made.
    std::vector<TableDef> TableDefs() const;
    // Looked up without regard to case; error 3265 when absent.
    TableDef GetTableDef(std::string_view name) const;
    TableDef CreateTableDef(std::string name) const { return TableDef(std::move(name)); }
    // Makes the table with all its fields and indexes at once, or nothing (error 3010 when a
    // table of that name exists).
    void AppendTableDef(const TableDef& table);
    // An index of the file's own on fields that criteria, finds and joins look rows up by.
    // Compacting and repair keep it; it is none of the table's indexes (TableDefs do not list
    // it, so copies of the table's layout do not take it) and it refuses no row. Made once.
    void CreateLookupIndex(std::string_view table, const std::vector<std::string>& fields);

    // A recordset over a table name or a SELECT; every "?" in the SELECT takes the next
    // parameter.
    Recordset OpenRecordset(std::string_view source, RecordsetType type = RecordsetType::Dynaset,
                            const Params& parameters = {});

    // Runs an action statement of the old dialect; returns the number of rows it touched.
    long Execute(std::string_view sql, const Params& parameters = {});

    void BeginTrans();
    void CommitTrans();  // error 3034 without BeginTrans
    void Rollback();     // error 3034 without BeginTrans

private:
    friend Database detail::Wrap(std::shared_ptr<detail::Connection> connection);
    explicit Database(std::shared_ptr<detail::Connection> connection);
    detail::Connection& Connection() const;

    std::shared_ptr<detail::Connection> connection_;
};

// A lookup index (Database::CreateLookupIndex): the table and the fields it is on.
struct LookupIndex {
    std::string table;
    std::vector<std::string> fields;
};

// The lookup indexes that this program keeps in its files, replacing those set before. A file
// made before the program kept one lacks it: from now on every opening of a file for writing
// adds those it lacks whose table and fields it has. It does so only when it can write at once:
// while another process is writing to the file, or the file cannot be written, the opening
// goes on without them and a later one adds them.
void KeepLookupIndexes(std::vector<LookupIndex> indexes);

// Begins a transaction; Commit makes it last, and leaving the scope any other way (an
// exception, an early return) rolls it back.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& database_;
    bool open_ = true;
};

// Writes a compacted copy of `source` to `target` (error 3204 when the target exists). The
// source must not be in use by anyone else (error 3045) and is never changed.
void CompactDatabase(const std::string& source, const std::string& target);

// Compacts the database at `path` where it stands. The compacted copy is written as
// `temporary` and checked; the file as it was becomes `backup` (replacing an older one); then
// the copy takes the database's name in one step, so a complete database stands under `path`
// at every instant. The file is held for exclusive use from the start until the swap is done:
// others who open it meanwhile get error 3045, as this call does when someone has it open.
// What an interrupted run left behind (an old `temporary`, files being built) goes first.
// The copy keeps the file's page size, or takes `pageSize` when one is given.
void CompactInPlace(const std::string& path, const std::string& temporary, const std::string& backup,
                    std::optional<PageSize> pageSize = std::nullopt);

// Checks the file and rebuilds it from what can be read; the rebuilt file replaces the
// original only after it has been written and checked, with every table and index. Error
// 3045 while the file is in use.
void RepairDatabase(const std::string& path);

// Removes what an interrupted creation, compacting or repair of the file at `path` left
// beside it: the files being built ("~NAME.<n>", "NAME-new<n>", "NAME-repair<n>") and their
// journals, unless someone still has one open.
void RemoveLeftovers(const std::string& path);

}  // namespace db
