#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "platform/fs/paths.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace db {
namespace {

namespace stdfs = std::filesystem;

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

// True when SQLite finds nothing wrong with the file.
bool IntegrityOk(detail::Connection& connection) {
    detail::Statement check(connection, "PRAGMA integrity_check");
    return check.Step() &&
           std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check.Handle(), 0))) == "ok";
}

bool FileIntegrityOk(const std::string& path) {
    try {
        detail::Connection copy(path, detail::OpenFlags{true, false});
        return IntegrityOk(copy);
    } catch (const vb::RuntimeError&) {
        return false;
    }
}

// A fresh copy of every page that can be read, written to `building`.
void Rebuild(detail::Connection& source, const std::string& building) {
    std::error_code error;
    stdfs::remove(building, error);
    detail::Statement vacuum(source, "VACUUM INTO ?");
    vacuum.Bind(1, building);
    vacuum.Step();
    SyncPath(building);
}

// Rows copied one by one into a new file with the same schema, for a file whose pages
// SQLite refuses to copy whole. Rows that cannot be read are lost; duplicates of a unique
// index keep their first row.
void Salvage(detail::Connection& source, const std::string& building) {
    std::error_code error;
    stdfs::remove(building, error);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(building.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> target(raw, sqlite3_close_v2);
    if (rc != SQLITE_OK) Raise(err::CannotOpen, building);
    detail::RegisterFunctions(raw);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);

    std::vector<std::pair<std::string, std::string>> tables;
    {
        detail::Statement schema(source,
                                 "SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                                 "AND name NOT LIKE 'sqlite*' AND sql IS NOT NULL ORDER BY rowid");
        while (schema.Step())
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(schema.Handle(), 0)),
                                reinterpret_cast<const char*>(sqlite3_column_text(schema.Handle(), 1)));
        detail::Statement indexes(source,
                                  "SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
        for (const auto& [name, sql] : tables) sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr);
        while (indexes.Step())
            sqlite3_exec(raw, reinterpret_cast<const char*>(sqlite3_column_text(indexes.Handle(), 0)),
                         nullptr, nullptr, nullptr);
    }
    for (const auto& [name, sql] : tables) {
        const std::string quoted = detail::Quote(name);
        detail::Statement read(source, "SELECT * FROM " + quoted);
        const int columns = sqlite3_column_count(read.Handle());
        std::string marks;
        for (int i = 0; i < columns; ++i) marks += i == 0 ? "?" : ", ?";
        sqlite3_stmt* insert = nullptr;
        const std::string insertSql = "INSERT OR IGNORE INTO " + quoted + " VALUES (" + marks + ")";
        sqlite3_prepare_v2(raw, insertSql.c_str(), -1, &insert, nullptr);
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(insert, sqlite3_finalize);
        try {
            while (read.Step()) {
                for (int i = 0; i < columns; ++i)
                    sqlite3_bind_value(insert, i + 1, sqlite3_column_value(read.Handle(), i));
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
        } catch (const vb::RuntimeError&) {
            // The rest of this table cannot be read; keep what was.
        }
    }
    if (sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) Raise(err::CannotOpen, building);
    SyncPath(building);
}

void RemoveQuietly(const std::string& path) {
    std::error_code error;
    stdfs::remove(path, error);
}

}  // namespace

void CompactDatabase(const std::string& sourceName, const std::string& targetName) {
    const std::string source = fs::HostPath(sourceName).string();
    const std::string target = fs::HostPath(targetName).string();
    std::error_code error;
    if (!stdfs::is_regular_file(source, error)) Raise(err::FileNotFound, source);
    if (stdfs::exists(target, error)) Raise(err::DatabaseExists);
    detail::Connection connection(source, detail::OpenFlags{true, false});
    const std::string building = target + "-new" + std::to_string(::getpid());
    try {
        Rebuild(connection, building);
        if (!FileIntegrityOk(building)) Raise(err::CannotOpen, target);
    } catch (...) {
        RemoveQuietly(building);
        throw;
    }
    const int linked = ::link(building.c_str(), target.c_str());
    RemoveQuietly(building);
    if (linked != 0) Raise(errno == EEXIST ? err::DatabaseExists : err::InvalidPath, target);
    SyncFolderOf(target);
}

void RepairDatabase(const std::string& name) {
    const std::string path = fs::HostPath(name).string();
    std::error_code error;
    if (!stdfs::is_regular_file(path, error)) Raise(err::FileNotFound, path);
    const std::string building = path + "-repair" + std::to_string(::getpid());
    detail::Connection connection(path, detail::OpenFlags{true, false, false});
    bool wasSound = false;
    try {
        wasSound = IntegrityOk(connection);
    } catch (const vb::RuntimeError&) {
        wasSound = false;
    }
    try {
        try {
            Rebuild(connection, building);
        } catch (const vb::RuntimeError&) {
            Salvage(connection, building);
        }
        if (!FileIntegrityOk(building)) Raise(err::CannotOpen, path);
    } catch (...) {
        RemoveQuietly(building);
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
