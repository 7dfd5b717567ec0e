#pragma once

// Readers for the files of earlier versions: databases of the old engine (.mdb, read through
// mdbtools) and dBASE III tables (.dbf). The imports read them as ordinary databases of this
// layer: a copy is made in the temporary folder, so the legacy files are never written.

#include "platform/db/database.h"
#include "platform/db/tabledef.h"
#include "platform/vb/variant.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace db {

// The connect string of a folder of dBASE III files.
inline constexpr std::string_view kDbaseIII = "dBASE III;";

// One dBASE III table file, read in file order; rows marked deleted are passed over. Texts
// are in the code page the file names (Windows-1252 when it names none); blank fields read
// as Null; memos come from the .dbt file beside it. Numbers are Doubles, as the old engine's
// dBASE driver gave them; a value is kept as written or the file is refused, never changed.
class DbfReader {
public:
    // Error 3024 when the file, or the memo file its memo fields need, is missing; 3343 when
    // it is not a dBASE table; 3049 when its header's counts do not match what it holds.
    explicit DbfReader(const std::string& path);
    ~DbfReader();
    DbfReader(const DbfReader&) = delete;
    DbfReader& operator=(const DbfReader&) = delete;

    // The table's fields, typed as this layer types them (names as the file holds them).
    const std::vector<FieldDef>& Fields() const { return fields_; }
    // The next row; false after the last. Error 3049 when a value cannot be read (a number
    // dBASE could not fit in its field, a date or flag of no meaning, a memo cut short or
    // outside the memo file).
    bool Next(std::vector<vb::Variant>& row);

private:
    struct Column {
        char type;
        int length;
        int decimals;
    };
    vb::Variant Decode(const Column& column, std::string_view raw);
    std::string Memo(long block);
    std::string Text(std::string_view bytes) const;

    std::string path_;
    std::string memoPath_;
    std::string codePage_;  // the iconv name, empty for Windows-1252
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> memo_;
    std::vector<FieldDef> fields_;
    std::vector<Column> columns_;
    long records_ = 0;
    long read_ = 0;
    long memoBlocks_ = 0;  // blocks that start inside the memo file
    int recordLength_ = 0;
};

// A database file of the old engine, read through mdbtools. Text, numbers, dates, yes/no and
// memos are read as the file stores them; binary and OLE fields are left out. A file whose
// pages cannot all be read is refused whole (error 3049), never read as fewer rows. mdbtools
// itself may loop or crash on a damaged file: outside files are read through OpenLegacyMdb.
class MdbReader {
public:
    // Error 3024 when the file is missing, 3343 when it is not a file of the old engine,
    // 3049 when its catalog or a table's definition is damaged.
    explicit MdbReader(const std::string& path);
    ~MdbReader();
    MdbReader(const MdbReader&) = delete;
    MdbReader& operator=(const MdbReader&) = delete;

    // The user tables, in the order the file lists them.
    std::vector<TableDef> Tables() const;
    // Every row of a table, in the file's order; values in the order of its TableDef fields.
    // Error 3049 when a row, a memo or a value cannot be read.
    void ReadRows(std::string_view table, const std::function<void(const std::vector<vb::Variant>&)>& row) const;

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

// A folder of dBASE III files as a database: one table per .dbf file, named by the file's
// name (with or without its extension).
Database OpenDbaseFolder(const std::string& folder);

// A database of the old engine as a database of this layer. The file is read by MdbReader in
// a child process of its own: a file whose reading stalls for `stall`, or that makes mdbtools
// crash or take memory without end, is refused with 3049 like any other damaged file.
Database OpenLegacyMdb(const std::string& path, std::chrono::milliseconds stall = std::chrono::seconds(5));

// True when the file starts as a database of the old engine does.
bool IsLegacyMdb(const std::string& path);

}  // namespace db
