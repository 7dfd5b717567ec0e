/*
 * Makes SQLite writes fail with SQLITE_FULL for chosen files by registering a VFS that wraps the
 * default one and becomes the default for as long as a FullDisk lives. Open marks a file when its
 * name contains the marker, and opens the real file in space placed right after the shim's own
 * record. Every I/O method forwards to the real file, except that writes to marked files fail at
 * once. The marker and the real VFS live in function-local statics because the C callbacks get no
 * object pointer, so a second FullDisk would overwrite the first one's values. The destructor
 * unregisters the shim and makes the real VFS the default again.
 */
#pragma once

#include <sqlite3.h>

#include <cstring>
#include <string>

// While it lives, SQLite writes to every file whose name holds `marker` fail as on a full
// disk (SQLITE_FULL), as they would when the disk filled up under them.
class FullDisk {
public:
    explicit FullDisk(std::string marker) {
        Marker() = std::move(marker);
        real_ = sqlite3_vfs_find(nullptr);
        Real() = real_;
        shim_ = *real_;
        shim_.zName = "full-disk";
        // Makes SQLite allocate room for the File record followed by the real VFS's file object,
        // which Open reaches at shim + 1.
        shim_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        shim_.xOpen = Open;
        // Passing 1 makes the shim the default, so connections that name no VFS go through it.
        sqlite3_vfs_register(&shim_, 1);
    }
    ~FullDisk() {
        sqlite3_vfs_unregister(&shim_);
        // Makes the real VFS the default again once the shim is gone.
        sqlite3_vfs_register(real_, 1);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        bool full;
    };

    static std::string& Marker() {
        static std::string marker;
        return marker;
    }
    static sqlite3_vfs*& Real() {
        static sqlite3_vfs* real = nullptr;
        return real;
    }
    static sqlite3_file* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        File* shim = reinterpret_cast<File*>(file);
        shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
        // A null name is never marked, so files opened without a name always write through.
        shim->full = name && std::strstr(name, Marker().c_str()) != nullptr;
        const int rc = Real()->xOpen(Real(), name, shim->real, flags, outFlags);
        // A failed open that leaves pMethods null keeps it null, so SQLite does not call the
        // shim's close on a file that never opened.
        file->pMethods = shim->real->pMethods ? &Methods() : nullptr;
        return rc;
    }

    static const sqlite3_io_methods& Methods() {
        // Version 1 of the method table, so the shared-memory and memory-map entries stay null.
        static const sqlite3_io_methods methods = {
            1,
            [](sqlite3_file* f) { return Of(f)->pMethods->xClose(Of(f)); },
            [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
                return Of(f)->pMethods->xRead(Of(f), data, amount, offset);
            },
            [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
                // Reads and every other method still reach the real file; only writes to marked
                // files fail.
                if (reinterpret_cast<File*>(f)->full) return SQLITE_FULL;
                return Of(f)->pMethods->xWrite(Of(f), data, amount, offset);
            },
            [](sqlite3_file* f, sqlite3_int64 size) { return Of(f)->pMethods->xTruncate(Of(f), size); },
            [](sqlite3_file* f, int flags) { return Of(f)->pMethods->xSync(Of(f), flags); },
            [](sqlite3_file* f, sqlite3_int64* size) { return Of(f)->pMethods->xFileSize(Of(f), size); },
            [](sqlite3_file* f, int lock) { return Of(f)->pMethods->xLock(Of(f), lock); },
            [](sqlite3_file* f, int lock) { return Of(f)->pMethods->xUnlock(Of(f), lock); },
            [](sqlite3_file* f, int* reserved) { return Of(f)->pMethods->xCheckReservedLock(Of(f), reserved); },
            [](sqlite3_file* f, int op, void* arg) { return Of(f)->pMethods->xFileControl(Of(f), op, arg); },
            [](sqlite3_file* f) { return Of(f)->pMethods->xSectorSize(Of(f)); },
            [](sqlite3_file* f) { return Of(f)->pMethods->xDeviceCharacteristics(Of(f)); },
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            nullptr};
        return methods;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs shim_{};
};
