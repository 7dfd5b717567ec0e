#pragma once

// One open database file: the SQLite connection with the engine's text rules registered, the
// table definitions kept in the file, and the lock that tells shared from exclusive users.
// Shared by a Database and the recordsets opened on it; the last one to let go closes it.

#include "platform/db/tabledef.h"
#include "platform/vb/variant.h"

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db::detail {

class Connection;
class PreparedStatements;

class Statement {
public:
    Statement() = default;
    Statement(Connection& connection, std::string_view sql);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    sqlite3_stmt* Handle() const { return statement_; }
    int ParameterCount() const;
    // Binds every "?" in order; error 3061 when too few values are given.
    void BindAll(const std::vector<vb::Variant>& parameters);
    void Bind(int index, const vb::Variant& value);
    // True while there is a row; engine errors are raised.
    bool Step();
    void Reset();

private:
    // Hands the statement back to its connection for the next user of the same text, or
    // finalizes it when the connection is gone.
    void Release();

    Connection* connection_ = nullptr;
    std::weak_ptr<PreparedStatements> kept_;
    sqlite3_stmt* statement_ = nullptr;
    std::string sql_;
};

// Statements their users have finished with, reset and kept for the next user of the same
// text: a record set opened again and again (the animals of each owner shown) does not parse
// its statements again.
class PreparedStatements {
public:
    PreparedStatements() = default;
    PreparedStatements(const PreparedStatements&) = delete;
    PreparedStatements& operator=(const PreparedStatements&) = delete;
    ~PreparedStatements();

    sqlite3_stmt* Take(std::string_view sql);
    void Keep(std::string sql, sqlite3_stmt* statement);

private:
    static constexpr std::size_t kMostKept = 64;
    std::vector<std::pair<std::string, sqlite3_stmt*>> idle_;  // the most recent last
};

// An advisory lock on a file beside the database ("<path>-lock"): shared users hold it shared,
// an exclusive user alone. SQLite's own locks only last a transaction, so they cannot tell that
// another window keeps the file open. The lock file names the path, not the file, so it
// also keeps others out while a new file takes the path's place. The last user removes it.
class FileLock {
public:
    // Error 3045 when the lock is not had within `patience`.
    FileLock(const std::string& databasePath, bool exclusive,
             std::chrono::milliseconds patience = std::chrono::milliseconds(500));
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The shared lock on `databasePath` that the connections of this process hold together:
    // one is enough to tell other processes the file is open, and taking it again for each
    // connection would cost round trips to the file's folder.
    static std::shared_ptr<FileLock> Shared(const std::string& databasePath);

private:
    bool SameFile() const;

    std::string path_;
    int fd_ = -1;
};

class WriteScope;

struct OpenFlags {
    bool exclusive = false;
    bool readOnly = false;
    bool loadSchema = true;  // false to reach a damaged file's pages without its catalog
    bool lockHeld = false;   // the caller holds the file's lock (an exclusive one) already
};

class Connection {
public:
    Connection(std::string path, OpenFlags flags);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* Handle() const { return db_; }
    const std::string& Path() const { return path_; }
    bool ReadOnly() const { return flags_.readOnly; }

    void Exec(std::string_view sql);
    // While false, a statement that finds the file locked by another process fails at once
    // (error 3218) rather than waiting for the lock.
    void WaitForLocks(bool wait);
    // Raises the engine error that matches SQLite's result code `rc`; `context` names the
    // statement or object in the description where the engine did.
    [[noreturn]] void Fail(int rc, std::string_view context);

    // Table definitions kept in the file, read again when another connection changed them.
    const TableDef* FindTable(std::string_view name);
    const TableDef& Table(std::string_view name);  // error 3078 when absent
    std::vector<TableDef> Tables();
    void ForgetSchema() { schemaVersion_ = -1; }

    // Takes part in the read batch of this thread, if one is running: the first read begins a
    // read transaction that the following reads share (read_batch.h). Nothing while a
    // connection of the thread is writing to the same file.
    void JoinReadBatch();
    // Ends the read transaction begun for a batch, if any.
    void LeaveReadBatch() noexcept;

    // Nesting depth of open transactions (BeginTrans or an update in progress).
    int transactionDepth = 0;
    // The transactions begun by BeginTrans, innermost last.
    std::vector<std::unique_ptr<WriteScope>> userTransactions;
    // A folder of its own (a copy of a legacy file) removed when the connection closes.
    std::filesystem::path ownedFolder;
    // Tables copied from dBASE files also answer to their file's name: "FAZENDA.DBF".
    bool dbaseNames = false;

    // Whether both are connections to one file, by whatever path.
    bool SameFile(const Connection& other) const;

    // A connection its last user let go may serve the next opening of the same file the same
    // way: it is then idle, holding no lock of any kind.
    bool Reusable() const;
    void GoIdle() noexcept;
    // Takes the file's shared lock again; false, without it, when its path names another file
    // now.
    bool Resume();

private:
    friend class Statement;
    void LoadSchema();

    std::string path_;
    OpenFlags flags_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::shared_ptr<FileLock> lock_;
    sqlite3* db_ = nullptr;
    long schemaVersion_ = -1;
    std::vector<TableDef> tables_;
    std::shared_ptr<PreparedStatements> prepared_ = std::make_shared<PreparedStatements>();
    // When the read transaction of the batch began, while there is one.
    std::optional<std::chrono::steady_clock::time_point> readingSince_;
};

// Connections for Databases, which go idle, when they can, as their last user lets them go. A
// new connection costs round trips to the file's folder (its lock, its header, its catalogue);
// an idle one costs a look at the path. At most kMostIdleConnections stay idle, without their
// cached pages.
// One that this process left idle after opening `path` the way `flags` ask; nothing when none
// serves.
std::shared_ptr<Connection> ResumeIdleConnection(const std::string& path, const OpenFlags& flags);
// A new one.
std::shared_ptr<Connection> NewConnection(const std::string& path, OpenFlags flags);
inline constexpr std::size_t kMostIdleConnections = 6;

// One unit of writing: the outermost opens a transaction that takes the write lock at once
// (BEGIN IMMEDIATE, so two writers queue instead of failing half-way), inner ones a savepoint.
// Left without Commit, it rolls back.
class WriteScope {
public:
    explicit WriteScope(Connection& connection);
    ~WriteScope();
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;

    void Commit();
    void Rollback();

private:
    Connection& connection_;
    int level_;
    bool open_ = true;
};

// Moves with every commit of any connection of this process, to any file.
std::uint64_t CommitsOfThisProcess();
// Moves with every rollback, of a transaction or of a nested one, of any connection of this
// process: what was read inside it may no longer be stored.
std::uint64_t RollbacksOfThisProcess();

// Registers the engine's text collation ("VBTEXT"), LIKE with the old wildcards and the
// regional date text (vb_datetext) on a connection.
void RegisterFunctions(sqlite3* db);

// Comparison of two texts as the engine's collation does it.
int CompareText(std::string_view a, std::string_view b);

// Quotes a name for SQL: "NAME".
std::string Quote(std::string_view name);

}  // namespace db::detail
