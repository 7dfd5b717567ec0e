#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/engine_errors.h"
#include "platform/db/steps.h"
#include "platform/fs/paths.h"
#include "platform/vb/text.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace db {
namespace {

namespace stdfs = std::filesystem;

std::function<void(CompactStep)>& StepObserver() {
    static std::function<void(CompactStep)> observer;
    return observer;
}

void Tell(CompactStep step) {
    if (StepObserver()) StepObserver()(step);
}

void SyncPath(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void SyncFolderOf(const std::string& path) {
    const stdfs::path parent = stdfs::path(path).parent_path();
    SyncPath(parent.empty() ? std::string(".") : parent.string());
}

std::string ColumnText(const detail::Statement& statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.Handle(), column));
    return text ? std::string(text) : std::string();
}

// True when SQLite finds nothing wrong with the file.
bool IntegrityOk(detail::Connection& connection) {
    detail::Statement check(connection, "PRAGMA integrity_check");
    return check.Step() && ColumnText(check, 0) == "ok";
}

// True when every page of the file reads back as a sound tree. A copy SQLite just built has
// its indexes made from its rows, so only what the disk kept needs checking, not whether the
// indexes agree with the rows as for a damaged file.
bool PagesOk(detail::Connection& connection) {
    detail::Statement check(connection, "PRAGMA quick_check");
    return check.Step() && ColumnText(check, 0) == "ok";
}

// The names of the file's tables and indexes, SQLite's and the engine's catalog alike.
std::set<std::string> SchemaNames(detail::Connection& connection) {
    std::set<std::string> names;
    detail::Statement schema(connection, "SELECT type || ' ' || name FROM sqlite_master");
    while (schema.Step()) names.insert(ColumnText(schema, 0));
    return names;
}

constexpr std::uintmax_t kMostCheckCache = std::uintmax_t{512} << 20;

// Checks a file just built from `source`: sound, and holding every table and index the source
// holds. Error 3049 naming `target` otherwise.
void CheckCopy(const std::string& building, const std::set<std::string>& expected, const std::string& target) {
    // Nobody else knows the copy before it takes its name: it needs no lock file, and only
    // SQLite's own catalog is looked at.
    detail::Connection copy(building, detail::OpenFlags{.readOnly = true, .loadSchema = false, .lockHeld = true});
    // The check walks every tree, then every table's rows again: with room for the whole file
    // (up to kMostCheckCache), each page is read from the disk once.
    std::error_code error;
    const auto size = stdfs::file_size(building, error);
    const std::uintmax_t room = error ? 0 : std::min<std::uintmax_t>(size, kMostCheckCache) / 1024 + 1;
    copy.Exec("PRAGMA cache_size=-" + std::to_string(room));
    // One read transaction: the file's header and lock are looked at once.
    copy.Exec("BEGIN");
    const bool sound = PagesOk(copy) && SchemaNames(copy) == expected;
    copy.Exec("COMMIT");
    if (!sound) Raise(err::CannotOpen, target);
}

void RemoveQuietly(const std::string& path) {
    std::error_code error;
    stdfs::remove(path, error);
}

// A fresh copy of every page that can be read, written to `building`, in pages of `pageSize`
// when one is given (else of the source's size).
void Rebuild(detail::Connection& source, const std::string& building, std::optional<PageSize> pageSize = std::nullopt) {
    RemoveQuietly(building);
    if (pageSize) source.Exec("PRAGMA page_size=" + std::to_string(static_cast<int>(*pageSize)));
    detail::Statement vacuum(source, "VACUUM INTO ?");
    vacuum.Bind(1, building);
    vacuum.Step();
    SyncPath(building);
}

// The next row of a damaged file; false at the end and where the rest cannot be read.
bool ReadNext(detail::Statement& read) {
    try {
        return read.Step();
    } catch (const vb::RuntimeError&) {
        return false;
    }
}

// Stores the current row of `read` through `insert`, which takes its first `columns` values.
void CopyRow(const detail::Statement& read, detail::Statement& insert, int columns) {
    for (int i = 0; i < columns; ++i) {
        const int rc = sqlite3_bind_value(insert.Handle(), i + 1, sqlite3_column_value(read.Handle(), i));
        if (rc != SQLITE_OK) Raise(err::ReservedError, std::to_string(rc));
    }
    insert.Step();
    insert.Reset();
}

// Rows copied one by one into a new file with the same schema, for a file whose pages
// SQLite refuses to copy whole. Rows that cannot be read are lost; duplicates of a unique
// index keep their first row. Every table and index of the schema is made, or the salvage
// fails: a rebuilt file never lacks one.
void Salvage(detail::Connection& source, const std::string& building) {
    RemoveQuietly(building);
    {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(building.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_close(raw);
        if (rc != SQLITE_OK) Raise(err::CannotOpen, building);
    }
    detail::Connection target(building, detail::OpenFlags{.exclusive = true, .loadSchema = false});
    target.Exec("BEGIN");

    std::vector<std::string> tables;
    {
        detail::Statement schema(source,
                                 "SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                                 "AND name NOT LIKE 'sqlite*' AND sql IS NOT NULL ORDER BY rowid");
        while (schema.Step()) {
            tables.push_back(ColumnText(schema, 0));
            target.Exec(ColumnText(schema, 1));
        }
        detail::Statement indexes(source, "SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
        while (indexes.Step()) target.Exec(ColumnText(indexes, 0));
    }
    for (const std::string& name : tables) {
        const std::string quoted = detail::Quote(name);
        detail::Statement read(source, "SELECT * FROM " + quoted);
        const int columns = sqlite3_column_count(read.Handle());
        std::string marks;
        for (int i = 0; i < columns; ++i) marks += i == 0 ? "?" : ", ?";
        detail::Statement insert(target, "INSERT OR IGNORE INTO " + quoted + " VALUES (" + marks + ")");
        while (ReadNext(read)) CopyRow(read, insert, columns);
    }
    // Counters go on from where they stood, also past rows that could not be read.
    const bool hasCounters = [&] {
        detail::Statement probe(source, "SELECT 1 FROM sqlite_master WHERE name = 'sqlite_sequence'");
        return probe.Step();
    }();
    if (hasCounters) {
        // Each source counter is at least the highest number its table holds.
        target.Exec("DELETE FROM sqlite_sequence");
        detail::Statement counters(source, "SELECT name, seq FROM sqlite_sequence");
        detail::Statement add(target, "INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)");
        while (ReadNext(counters)) CopyRow(counters, add, 2);
    }
    target.Exec("COMMIT");
    SyncPath(building);
}

// The compacted copy of the file `connection` holds, checked and given the name `target`.
void WriteCompactedCopy(detail::Connection& connection, const std::string& target,
                        std::optional<PageSize> pageSize = std::nullopt) {
    const std::string building = target + "-new" + std::to_string(::getpid());
    try {
        Rebuild(connection, building, pageSize);
        CheckCopy(building, SchemaNames(connection), target);
    } catch (...) {
        RemoveQuietly(building);
        RemoveQuietly(building + "-journal");
        throw;
    }
    const int linked = ::link(building.c_str(), target.c_str());
    const int linkError = errno;
    RemoveQuietly(building);
    if (linked != 0) Raise(linkError == EEXIST ? err::DatabaseExists : err::InvalidPath, target);
    SyncFolderOf(target);
}

// `copy` becomes a copy of `original` in one step, replacing whatever stood there: a second
// name for the same file where the folder allows it, else a copy of its bytes.
void ReplaceWithCopyOf(const std::string& original, const std::string& copy) {
    const std::string building = copy + "-new" + std::to_string(::getpid());
    RemoveQuietly(building);
    if (::link(original.c_str(), building.c_str()) != 0) {
        std::error_code error;
        stdfs::copy_file(original, building, error);
        if (error) {
            RemoveQuietly(building);
            Raise(error == std::errc::no_space_on_device ? err::DiskFull : err::InvalidPath, copy);
        }
        SyncPath(building);
    }
    if (::rename(building.c_str(), copy.c_str()) != 0) {
        RemoveQuietly(building);
        Raise(err::InvalidPath, copy);
    }
}

// "~NAME.<n>", "NAME-new<n>" or "NAME-repair<n>": a file being built for `name`.
bool IsBuildingName(std::string_view file, std::string_view name) {
    const auto digitsFrom = [&](std::size_t at) {
        if (at >= file.size()) return false;
        for (std::size_t i = at; i < file.size(); ++i)
            if (file[i] < '0' || file[i] > '9') return false;
        return true;
    };
    const auto startsWith = [&](std::string_view prefix) {
        return file.size() >= prefix.size() && vb::UCase(file.substr(0, prefix.size())) == vb::UCase(prefix);
    };
    const std::string tilde = "~" + std::string(name) + ".";
    const std::string fresh = std::string(name) + "-new";
    const std::string repair = std::string(name) + "-repair";
    return (startsWith(tilde) && digitsFrom(tilde.size())) || (startsWith(fresh) && digitsFrom(fresh.size())) ||
           (startsWith(repair) && digitsFrom(repair.size()));
}

// Removes what interrupted builds left for each of `paths`, listing each of their folders once.
void RemoveLeftoversOf(std::initializer_list<std::string> paths) {
    std::map<stdfs::path, std::vector<std::string>> namesByFolder;
    for (const std::string& path : paths) {
        const stdfs::path target(path);
        namesByFolder[target.has_parent_path() ? target.parent_path() : stdfs::path(".")].push_back(
            target.filename().string());
    }
    std::vector<std::string> leftovers;
    for (const auto& [folder, names] : namesByFolder) {
        std::error_code error;
        for (const auto& entry : stdfs::directory_iterator(folder, error)) {
            std::string file = entry.path().filename().string();
            const bool journal = file.ends_with("-journal");
            if (journal) file.resize(file.size() - 8);
            if (std::none_of(names.begin(), names.end(),
                             [&](const std::string& name) { return IsBuildingName(file, name); }))
                continue;
            const std::string built = (folder / file).string();
            if (journal && stdfs::exists(built, error)) continue;  // goes with its file
            leftovers.push_back(entry.path().string());
        }
    }
    for (const std::string& leftover : leftovers) {
        if (leftover.ends_with("-journal")) {
            RemoveQuietly(leftover);
            continue;
        }
        try {
            // A file still being built is open, and its builder holds its lock.
            const detail::FileLock alone(leftover, true, std::chrono::milliseconds(0));
            RemoveQuietly(leftover + "-journal");
            RemoveQuietly(leftover);
        } catch (const vb::RuntimeError&) {}
    }
}

}  // namespace

void ObserveCompactSteps(std::function<void(CompactStep)> observer) { StepObserver() = std::move(observer); }

void RemoveLeftovers(const std::string& name) { RemoveLeftoversOf({fs::HostPath(name).string()}); }

void CompactDatabase(const std::string& sourceName, const std::string& targetName) {
    const std::string source = fs::HostPath(sourceName).string();
    const std::string target = fs::HostPath(targetName).string();
    std::error_code error;
    if (!stdfs::is_regular_file(source, error)) Raise(err::FileNotFound, source);
    if (stdfs::exists(target, error)) Raise(err::DatabaseExists);
    detail::Connection connection(source, detail::OpenFlags{.exclusive = true});
    WriteCompactedCopy(connection, target);
}

void CompactInPlace(const std::string& name, const std::string& temporaryName, const std::string& backupName,
                    std::optional<PageSize> pageSize) {
    const std::string path = fs::HostPath(name).string();
    const std::string temporary = fs::HostPath(temporaryName).string();
    const std::string backup = fs::HostPath(backupName).string();
    std::error_code error;
    if (!stdfs::is_regular_file(path, error)) Raise(err::FileNotFound, path);
    // Held from the check to the swap: nobody saves into the file that is being replaced.
    const detail::FileLock alone(path, true);
    RemoveLeftoversOf({path, temporary, backup});
    RemoveQuietly(temporary + "-journal");
    if (stdfs::exists(temporary, error) && !stdfs::remove(temporary, error)) Raise(err::InvalidPath, temporary);
    {
        detail::Connection connection(path, detail::OpenFlags{.exclusive = true, .lockHeld = true});
        WriteCompactedCopy(connection, temporary, pageSize);
    }
    Tell(CompactStep::CopyWritten);
    ReplaceWithCopyOf(path, backup);
    SyncFolderOf(backup);
    Tell(CompactStep::BackupMade);
    if (::rename(temporary.c_str(), path.c_str()) != 0) Raise(err::InvalidPath, path);
    SyncFolderOf(path);
    Tell(CompactStep::Swapped);
}

void RepairDatabase(const std::string& name) {
    const std::string path = fs::HostPath(name).string();
    std::error_code error;
    if (!stdfs::is_regular_file(path, error)) Raise(err::FileNotFound, path);
    const std::string building = path + "-repair" + std::to_string(::getpid());
    detail::Connection connection(path, detail::OpenFlags{.exclusive = true, .loadSchema = false});
    RemoveLeftoversOf({path});
    bool wasSound = false;
    std::set<std::string> expected;
    try {
        wasSound = IntegrityOk(connection);
        expected = SchemaNames(connection);
    } catch (const vb::RuntimeError&) {
        wasSound = false;
    }
    try {
        try {
            Rebuild(connection, building);
        } catch (const vb::RuntimeError&) {
            Salvage(connection, building);
        }
        detail::Connection rebuilt(building, detail::OpenFlags{.exclusive = true, .loadSchema = false});
        if (!IntegrityOk(rebuilt) || (!expected.empty() && SchemaNames(rebuilt) != expected))
            Raise(err::CannotOpen, path);
    } catch (...) {
        RemoveQuietly(building);
        RemoveQuietly(building + "-journal");
        throw;
    }
    // A damaged original stays beside the repaired file: rows that could not be read may
    // still be wanted.
    if (!wasSound) {
        const std::string damaged = path + ".damaged";
        RemoveQuietly(damaged);
        if (::link(path.c_str(), damaged.c_str()) != 0) {
            RemoveQuietly(building);
            Raise(err::InvalidPath, damaged);
        }
    }
    if (::rename(building.c_str(), path.c_str()) != 0) {
        RemoveQuietly(building);
        Raise(err::InvalidPath, path);
    }
    SyncFolderOf(path);
}

}  // namespace db
