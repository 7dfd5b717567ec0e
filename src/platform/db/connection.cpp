#include "platform/db/connection.h"

#include "platform/db/engine_errors.h"
#include "platform/db/read_batch.h"
#include "platform/db/values.h"
#include "platform/vb/codec.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace db::detail {
namespace {

constexpr int kBusyTimeoutMs = 15000;

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c; }

// SQLite calls these from C: nothing may be thrown through it.
int CollateText(void*, int leftLength, const void* left, int rightLength, const void* right) {
    const std::string_view a(static_cast<const char*>(left), static_cast<std::size_t>(leftLength));
    const std::string_view b(static_cast<const char*>(right), static_cast<std::size_t>(rightLength));
    try {
        return CompareText(a, b);
    } catch (...) {
        return a.compare(b);
    }
}

std::string_view ValueText(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value))) : std::string_view();
}

void ResultText(sqlite3_context* context, const std::string& text) {
    sqlite3_result_text(context, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void DeletePattern(void* pattern) { std::default_delete<vb::LikePattern>()(static_cast<vb::LikePattern*>(pattern)); }

// like(pattern, text): the old pattern match, without regard to letter case. The pattern is
// read once per statement and kept with it, as finds run this once per row.
void LikeFunction(sqlite3_context* context, int, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    bool matched = false;
    try {
        const auto* pattern = static_cast<const vb::LikePattern*>(sqlite3_get_auxdata(context, 0));
        std::optional<vb::LikePattern> unkept;
        if (!pattern) {
            auto made = std::make_unique<vb::LikePattern>(ValueText(args[0]), true);
            sqlite3_set_auxdata(context, 0, made.release(), DeletePattern);
            pattern = static_cast<const vb::LikePattern*>(sqlite3_get_auxdata(context, 0));
            if (!pattern) pattern = &unkept.emplace(ValueText(args[0]), true);
        }
        matched = pattern->Matches(ValueText(args[1]));
    } catch (const vb::RuntimeError& error) {
        sqlite3_result_error(context, error.Description().c_str(), -1);
        return;
    } catch (...) {
        sqlite3_result_error_nomem(context);
        return;
    }
    sqlite3_result_int(context, matched ? 1 : 0);
}

// vb_datetext(stored date): the regional text of a stored date, as criteria match it.
void DateTextFunction(sqlite3_context* context, int, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const std::string_view stored = ValueText(args[0]);
    try {
        const auto date = ParseIso(stored);
        ResultText(context, date ? RegionalText(*date) : std::string(stored));
    } catch (...) {
        sqlite3_result_error_nomem(context);
    }
}

// The day that a LIKE pattern on a date names in full at its start ("15/03/2008*"), or
// nothing when it names none.
std::optional<vb::Date> PatternDay(sqlite3_value* pattern) {
    const std::string_view text = ValueText(pattern);
    if (text.size() < 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    for (const std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    if (text.size() > 10 && text[10] != ' ' && text[10] != '*') return std::nullopt;
    return ParseIso(std::string(text.substr(6, 4)) + "-" + std::string(text.substr(3, 2)) + "-" +
                    std::string(text.substr(0, 2)));
}

// vb_likelow(pattern), vb_likehigh(pattern): stored dates from the pattern's day (inclusive)
// to the next day (exclusive); "" and "~" (below and above every stored date) when the
// pattern names no day.
void LikeLowFunction(sqlite3_context* context, int, sqlite3_value** args) {
    try {
        const auto day = PatternDay(args[0]);
        ResultText(context, day ? IsoText(*day) : std::string());
    } catch (...) {
        sqlite3_result_error_nomem(context);
    }
}

void LikeHighFunction(sqlite3_context* context, int, sqlite3_value** args) {
    try {
        const auto day = PatternDay(args[0]);
        ResultText(context, day ? IsoText(vb::Date{day->serial + 1}) : std::string("~"));
    } catch (...) {
        sqlite3_result_error_nomem(context);
    }
}

std::atomic<std::uint64_t> commits{0};

int CountCommit(void*) {
    commits.fetch_add(1, std::memory_order_relaxed);
    return 0;
}

std::atomic<std::uint64_t> rollbacks{0};

void CountRollback(void*) { rollbacks.fetch_add(1, std::memory_order_relaxed); }

// The read batches of this thread: how deep they nest, the connections reading inside one, and
// the connections of the thread that are writing.
struct BatchState {
    int depth = 0;
    std::vector<const Connection*> writers;
    std::vector<Connection*> readers;

    bool Writing(const Connection& reader) const {
        return std::any_of(writers.begin(), writers.end(),
                           [&](const Connection* writer) { return writer->SameFile(reader); });
    }
    // A write to a file waits for every other connection of the process to that file to let
    // its shared lock go; those to other files may go on reading.
    void EndReadsOf(const Connection& writer) noexcept {
        const std::vector<Connection*> reading = readers;
        for (Connection* reader : reading)
            if (reader->SameFile(writer)) reader->LeaveReadBatch();
    }
};
thread_local BatchState batch;

// A child process has none of the parent's locks: it must not end the parent's transactions.
[[maybe_unused]] const int forgetBatchInChild = pthread_atfork(nullptr, nullptr, [] { batch = BatchState{}; });

constexpr auto kLongestBatchRead = std::chrono::milliseconds(100);

// Pages a connection lets go (at its close, when it goes idle) are the memory the next walk
// over a table needs: kept by the allocator instead of going back to the system, they are
// not faulted in afresh, 64 KiB by 64 KiB, at every walk.
[[maybe_unused]] const int keepFreedPages = mallopt(M_TRIM_THRESHOLD, 512 << 20);

// `prefix` in capitals.
bool StartsWith(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (AsciiUpper(text[i]) != prefix[i]) return false;
    return true;
}

// What a statement does to the file, as the read batch needs to know.
enum class Access { Read, Temporary, Other };

Access AccessOf(sqlite3_stmt* statement, std::string_view sql) {
    while (!sql.empty() && (sql.front() == ' ' || sql.front() == '\n' || sql.front() == '(')) sql.remove_prefix(1);
    if (sqlite3_stmt_readonly(statement) &&
        (StartsWith(sql, "SELECT") || StartsWith(sql, "WITH") || StartsWith(sql, "PRAGMA DATA_VERSION") ||
         StartsWith(sql, "PRAGMA SCHEMA_VERSION")))
        return Access::Read;
    // The copies that snapshots read from live in the connection's temporary database.
    if (StartsWith(sql, "CREATE TEMP TABLE") || StartsWith(sql, "DROP TABLE IF EXISTS TEMP.")) return Access::Temporary;
    return Access::Other;
}

std::string After(std::string_view message, std::string_view prefix) {
    const auto at = message.find(prefix);
    if (at == std::string_view::npos) return {};
    return std::string(message.substr(at + prefix.size()));
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
    if (vb::IsAscii(a) && vb::IsAscii(b)) {
        const std::size_t common = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < common; ++i) {
            const char x = AsciiUpper(a[i]);
            const char y = AsciiUpper(b[i]);
            if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
        }
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }
    return vb::StrComp(a, b, vb::Compare::Text);
}

std::string Quote(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::uint64_t CommitsOfThisProcess() { return commits.load(std::memory_order_relaxed); }

std::uint64_t RollbacksOfThisProcess() { return rollbacks.load(std::memory_order_relaxed); }

void RegisterFunctions(sqlite3* db) {
    sqlite3_create_collation(db, "VBTEXT", SQLITE_UTF8, nullptr, CollateText);
    sqlite3_create_function(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, LikeFunction, nullptr, nullptr);
    sqlite3_create_function(db, "vb_likelow", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, LikeLowFunction, nullptr,
                            nullptr);
    sqlite3_create_function(db, "vb_likehigh", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, LikeHighFunction,
                            nullptr, nullptr);
    sqlite3_create_function(db, "vb_datetext", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, DateTextFunction,
                            nullptr, nullptr);
}

FileLock::FileLock(const std::string& databasePath, bool exclusive, std::chrono::milliseconds patience)
    : path_(databasePath + "-lock") {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (true) {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0) return;  // a read-only folder: nobody can write there anyway
        if (::flock(fd_, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) {
            if (SameFile()) return;
        } else if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd_);
            fd_ = -1;
            Raise(err::FileInUse, databasePath);
        }
        ::close(fd_);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

FileLock::~FileLock() {
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) ::unlink(path_.c_str());
    ::close(fd_);
}

std::shared_ptr<FileLock> FileLock::Shared(const std::string& databasePath) {
    static std::mutex guard;
    static std::map<std::string, std::weak_ptr<FileLock>> held;
    static pid_t holder = ::getpid();
    const std::lock_guard lock(guard);
    // A process made by fork takes its own locks: the parent's descriptors are the parent's.
    if (holder != ::getpid()) {
        held.clear();
        holder = ::getpid();
    }
    std::weak_ptr<FileLock>& entry = held[databasePath];
    if (auto kept = entry.lock()) return kept;
    auto taken = std::make_shared<FileLock>(databasePath, false);
    entry = taken;
    std::erase_if(held, [](const auto& item) { return item.second.expired(); });
    return taken;
}

// False when the last user removed the file between our open and our lock.
bool FileLock::SameFile() const {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd_, &opened) == 0 && ::stat(path_.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
           opened.st_dev == named.st_dev;
}

Statement::Statement(Connection& connection, std::string_view sql)
    : connection_(&connection), kept_(connection.prepared_), sql_(sql) {
    statement_ = connection.prepared_->Take(sql_);
    if (statement_) return;
    const int rc =
        sqlite3_prepare_v2(connection.Handle(), sql_.data(), static_cast<int>(sql_.size()), &statement_, nullptr);
    if (rc != SQLITE_OK) connection.Fail(rc, sql_);
}

Statement::Statement(Statement&& other) noexcept
    : connection_(other.connection_),
      kept_(std::move(other.kept_)),
      statement_(other.statement_),
      sql_(std::move(other.sql_)) {
    other.statement_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        Release();
        connection_ = other.connection_;
        kept_ = std::move(other.kept_);
        statement_ = other.statement_;
        sql_ = std::move(other.sql_);
        other.statement_ = nullptr;
    }
    return *this;
}

Statement::~Statement() { Release(); }

void Statement::Release() {
    if (!statement_) return;
    if (const std::shared_ptr<PreparedStatements> kept = kept_.lock())
        kept->Keep(std::move(sql_), statement_);
    else
        sqlite3_finalize(statement_);
    statement_ = nullptr;
}

PreparedStatements::~PreparedStatements() {
    for (const auto& [sql, statement] : idle_) sqlite3_finalize(statement);
}

sqlite3_stmt* PreparedStatements::Take(std::string_view sql) {
    for (auto it = idle_.rbegin(); it != idle_.rend(); ++it) {
        if (it->first != sql) continue;
        sqlite3_stmt* statement = it->second;
        idle_.erase(std::next(it).base());
        return statement;
    }
    return nullptr;
}

void PreparedStatements::Keep(std::string sql, sqlite3_stmt* statement) {
    // Reset, it holds no lock of the file and no values of its last user.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (idle_.size() == kMostKept) {
        sqlite3_finalize(idle_.front().second);
        idle_.erase(idle_.begin());
    }
    idle_.emplace_back(std::move(sql), statement);
}

int Statement::ParameterCount() const { return sqlite3_bind_parameter_count(statement_); }

void Statement::BindAll(const std::vector<vb::Variant>& parameters) {
    const int expected = ParameterCount();
    if (static_cast<int>(parameters.size()) < expected) Raise(err::TooFewParameters, std::to_string(expected));
    for (int i = 0; i < expected; ++i) Bind(i + 1, parameters[static_cast<std::size_t>(i)]);
}

void Statement::Bind(int index, const vb::Variant& value) { detail::Bind(statement_, index, value); }

bool Statement::Step() {
    if (!sqlite3_stmt_busy(statement_)) {
        switch (AccessOf(statement_, sql_)) {
        case Access::Read: connection_->JoinReadBatch(); break;
        case Access::Temporary: break;
        case Access::Other:
            // A write, or a statement that cannot run inside a transaction.
            if (sqlite3_stmt_readonly(statement_))
                connection_->LeaveReadBatch();
            else
                batch.EndReadsOf(*connection_);
            break;
        }
    }
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    sqlite3_reset(statement_);
    connection_->Fail(rc, sql_);
}

void Statement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

Connection::Connection(std::string path, OpenFlags flags) : path_(std::move(path)), flags_(flags) {
    struct stat file {};
    if (::stat(path_.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) Raise(err::FileNotFound, path_);
    device_ = file.st_dev;
    inode_ = file.st_ino;
    if (!flags_.lockHeld) lock_ = flags_.exclusive ? std::make_shared<FileLock>(path_, true) : FileLock::Shared(path_);
    const int mode = flags_.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, mode | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        Raise(err::CannotOpen, path_);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    RegisterFunctions(db_);
    sqlite3_commit_hook(db_, CountCommit, nullptr);
    sqlite3_rollback_hook(db_, CountRollback, nullptr);
    try {
        // A rollback journal, not WAL: the file may lie on a network folder, where WAL's
        // shared memory does not work.
        if (!flags_.readOnly) Exec("PRAGMA journal_mode=DELETE");
        Exec("PRAGMA synchronous=FULL");
        // Up to 128 MiB of pages, taken only as pages are read: a walk over a whole table in
        // another order than its rows (owners by name, animals by name) then reads each page
        // from the server once instead of again and again.
        Exec("PRAGMA cache_size=-131072");
        if (flags_.loadSchema) LoadSchema();
    } catch (...) {
        prepared_.reset();
        sqlite3_close(db_);
        throw;
    }
}

Connection::~Connection() {
    LeaveReadBatch();
    while (!userTransactions.empty()) userTransactions.pop_back();
    prepared_.reset();
    sqlite3_close_v2(db_);
    lock_.reset();
    std::error_code error;
    if (!ownedFolder.empty()) std::filesystem::remove_all(ownedFolder, error);
}

bool Connection::SameFile(const Connection& other) const { return device_ == other.device_ && inode_ == other.inode_; }

bool Connection::Reusable() const {
    return !flags_.exclusive && !flags_.lockHeld && flags_.loadSchema && ownedFolder.empty() && !dbaseNames &&
           transactionDepth == 0 && userTransactions.empty();
}

void Connection::GoIdle() noexcept {
    LeaveReadBatch();
    lock_.reset();
    // An idle connection keeps no pages: they would be checked again at its next use anyway.
    sqlite3_db_release_memory(db_);
}

bool Connection::Resume() {
    // The lock first: a compacting that holds it may put another file under the path until it
    // lets go. Then the descriptor it holds keeps its file's number taken: the same number is
    // the same file.
    lock_ = FileLock::Shared(path_);
    struct stat file {};
    if (::stat(path_.c_str(), &file) != 0 || file.st_dev != device_ || file.st_ino != inode_) {
        lock_.reset();
        return false;
    }
    return true;
}

namespace {

// The connections that wait for the next opening of their file, most recently idle last. A
// process made by fork shares the descriptors and SQLite's lock records of its parent's: it
// leaves them to the parent, untouched.
struct IdleConnections {
    std::mutex guard;
    pid_t process = ::getpid();
    std::vector<std::unique_ptr<Connection>> connections;

    void ForgetTheParents() {
        if (process == ::getpid()) return;
        for (auto& inherited : connections) static_cast<void>(inherited.release());
        connections.clear();
        process = ::getpid();
    }
};

IdleConnections& Idle() {
    static IdleConnections idle;
    return idle;
}

void LetGo(Connection* released) {
    std::unique_ptr<Connection> connection(released);
    if (!connection->Reusable()) return;
    connection->GoIdle();
    if (!sqlite3_get_autocommit(connection->Handle())) return;
    std::unique_ptr<Connection> oldest;
    IdleConnections& idle = Idle();
    const std::lock_guard lock(idle.guard);
    idle.ForgetTheParents();
    if (idle.connections.size() == kMostIdleConnections) {
        oldest = std::move(idle.connections.front());
        idle.connections.erase(idle.connections.begin());
    }
    idle.connections.push_back(std::move(connection));
}

}  // namespace

std::shared_ptr<Connection> ResumeIdleConnection(const std::string& path, const OpenFlags& flags) {
    // Only an opening like those that leave connections idle takes one.
    if (flags.exclusive || flags.lockHeld || !flags.loadSchema) return nullptr;
    IdleConnections& idle = Idle();
    std::unique_ptr<Connection> taken;
    {
        const std::lock_guard lock(idle.guard);
        idle.ForgetTheParents();
        for (auto it = idle.connections.rbegin(); it != idle.connections.rend(); ++it) {
            if ((*it)->Path() != path || (*it)->ReadOnly() != flags.readOnly) continue;
            taken = std::move(*it);
            idle.connections.erase(std::next(it).base());
            break;
        }
    }
    if (!taken) return nullptr;
    if (!taken->Resume()) {
        // The path names another file now: the idle ones of this path serve no more.
        const std::lock_guard lock(idle.guard);
        std::erase_if(idle.connections, [&](const auto& kept) { return kept->Path() == path; });
        return nullptr;
    }
    return std::shared_ptr<Connection>(taken.release(), LetGo);
}

std::shared_ptr<Connection> NewConnection(const std::string& path, OpenFlags flags) {
    return std::shared_ptr<Connection>(std::make_unique<Connection>(path, flags).release(), LetGo);
}

void Connection::Exec(std::string_view sql) {
    Statement statement(*this, sql);
    while (statement.Step()) {}
}

void Connection::JoinReadBatch() {
    if (batch.depth == 0 || batch.Writing(*this)) return;
    if (readingSince_) {
        if (std::chrono::steady_clock::now() - *readingSince_ < kLongestBatchRead) return;
        EndReadTransactions();
    }
    if (!sqlite3_get_autocommit(db_)) return;  // a transaction of its own
    Exec("BEGIN");
    readingSince_ = std::chrono::steady_clock::now();
    batch.readers.push_back(this);
}

void Connection::LeaveReadBatch() noexcept {
    if (!readingSince_) return;
    readingSince_.reset();
    std::erase(batch.readers, this);
    // Only reads ran inside: there is nothing to keep, and nothing is lost if COMMIT fails.
    if (!sqlite3_get_autocommit(db_) && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Connection::WaitForLocks(bool wait) { sqlite3_busy_timeout(db_, wait ? kBusyTimeoutMs : 0); }

void Connection::Fail(int rc, std::string_view context) {
    const std::string message = db_ ? sqlite3_errmsg(db_) : "";
    switch (rc & 0xFF) {
    case SQLITE_CONSTRAINT:
        if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY) Raise(err::DuplicateKey);
        if (rc == SQLITE_CONSTRAINT_NOTNULL) Raise(err::RequiredField, After(message, "failed: "));
        Raise(err::InvalidArgument);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: Raise(err::Locked);
    case SQLITE_READONLY: Raise(err::ReadOnly);
    case SQLITE_FULL: Raise(err::DiskFull);
    case SQLITE_NOTADB: Raise(err::UnrecognizedFormat, path_);
    case SQLITE_CORRUPT: Raise(err::CannotOpen, path_);
    case SQLITE_CANTOPEN: Raise(err::FileNotFound, path_);
    default: break;
    }
    if (const std::string column = After(message, "no such column: "); !column.empty())
        Raise(err::UnknownField, column);
    if (const std::string table = After(message, "no such table: "); !table.empty()) Raise(err::UnknownTable, table);
    if (message.find("syntax error") != std::string::npos || message.find("unrecognized token") != std::string::npos ||
        message.find("incomplete input") != std::string::npos)
        Raise(err::SyntaxError, context);
    Throw(err::ReservedError, DescribeError(err::ReservedError, std::to_string(rc)) + " (" + message + ")");
}

WriteScope::WriteScope(Connection& connection) : connection_(connection), level_(connection.transactionDepth + 1) {
    if (connection_.ReadOnly()) Raise(err::ReadOnly);
    if (level_ == 1) batch.EndReadsOf(connection_);
    connection_.Exec(level_ == 1 ? std::string("BEGIN IMMEDIATE") : "SAVEPOINT level" + std::to_string(level_));
    connection_.transactionDepth = level_;
    if (level_ == 1) batch.writers.push_back(&connection_);
}

WriteScope::~WriteScope() {
    if (!open_) return;
    try {
        Rollback();
    } catch (const vb::RuntimeError&) {
        // SQLite has already rolled the transaction back when a statement failed this way.
    }
}

void WriteScope::Commit() {
    if (!open_) Raise(err::NoTransaction);
    if (level_ == 1) {
        connection_.Exec("COMMIT");
        std::erase(batch.writers, &connection_);
    } else {
        connection_.Exec("RELEASE level" + std::to_string(level_));
    }
    open_ = false;
    connection_.transactionDepth = level_ - 1;
}

void WriteScope::Rollback() {
    if (!open_) Raise(err::NoTransaction);
    open_ = false;
    connection_.transactionDepth = level_ - 1;
    if (level_ == 1) {
        std::erase(batch.writers, &connection_);
        if (!sqlite3_get_autocommit(connection_.Handle())) connection_.Exec("ROLLBACK");
    } else {
        const std::string name = "level" + std::to_string(level_);
        connection_.Exec("ROLLBACK TO " + name);
        connection_.Exec("RELEASE " + name);
        // SQLite's rollback hook sees whole transactions only.
        CountRollback(nullptr);
    }
}

void Connection::LoadSchema() {
    Statement version(*this, "PRAGMA schema_version");
    version.Step();
    const long current = static_cast<long>(sqlite3_column_int64(version.Handle(), 0));
    if (current == schemaVersion_) return;

    tables_.clear();
    Statement hasCatalog(*this, "SELECT count(*) FROM sqlite_master WHERE name IN ('qsys_fields', 'qsys_indexes')");
    hasCatalog.Step();
    if (sqlite3_column_int(hasCatalog.Handle(), 0) < 2) Raise(err::UnrecognizedFormat, path_);

    Statement fields(*this,
                     "SELECT table_name, name, type, size, attributes, required, allow_zero_length, "
                     "default_value FROM qsys_fields ORDER BY rowid");
    while (fields.Step()) {
        sqlite3_stmt* row = fields.Handle();
        const std::string table = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        if (tables_.empty() || tables_.back().Name() != table) tables_.emplace_back(table);
        FieldDef field;
        field.name = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        field.type = static_cast<FieldType>(sqlite3_column_int(row, 2));
        field.size = sqlite3_column_int(row, 3);
        field.attributes = sqlite3_column_int(row, 4);
        field.required = sqlite3_column_int(row, 5) != 0;
        field.allowZeroLength = sqlite3_column_int(row, 6) != 0;
        if (sqlite3_column_type(row, 7) != SQLITE_NULL) field.defaultValue = Read(row, 7, field.type);
        tables_.back().AppendField(std::move(field));
    }
    Statement indexes(*this,
                      "SELECT table_name, name, fields, is_primary, is_unique FROM qsys_indexes "
                      "ORDER BY rowid");
    while (indexes.Step()) {
        sqlite3_stmt* row = indexes.Handle();
        const std::string table = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        IndexDef index;
        index.name = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        index.fields = vb::Split(reinterpret_cast<const char*>(sqlite3_column_text(row, 2)), ";");
        index.primary = sqlite3_column_int(row, 3) != 0;
        index.unique = sqlite3_column_int(row, 4) != 0;
        for (TableDef& def : tables_)
            if (def.Name() == table) def.AppendIndex(std::move(index));
    }
    schemaVersion_ = current;
}

const TableDef* Connection::FindTable(std::string_view name) {
    LoadSchema();
    for (const TableDef& table : tables_)
        if (SameName(table.Name(), name)) return &table;
    if (dbaseNames && name.size() > 4 && SameName(name.substr(name.size() - 4), ".DBF"))
        return FindTable(name.substr(0, name.size() - 4));
    return nullptr;
}

const TableDef& Connection::Table(std::string_view name) {
    const TableDef* table = FindTable(name);
    if (!table) Raise(err::UnknownTable, name);
    return *table;
}

std::vector<TableDef> Connection::Tables() {
    LoadSchema();
    return tables_;
}

}  // namespace db::detail

namespace db {

ReadBatch::ReadBatch() noexcept { ++detail::batch.depth; }

ReadBatch::~ReadBatch() {
    if (--detail::batch.depth == 0) EndReadTransactions();
}

void EndReadTransactions() noexcept {
    // Each leaves the list as it ends.
    while (!detail::batch.readers.empty()) detail::batch.readers.back()->LeaveReadBatch();
}

}  // namespace db
