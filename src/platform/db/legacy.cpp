#include "platform/db/legacy.h"
#include "platform/db/connection.h"
#include "platform/db/engine_errors.h"
#include "platform/db/isolation.h"
#include "platform/vb/text.h"

#include <algorithm>
#include <filesystem>

namespace db {
namespace {

namespace stdfs = std::filesystem;

// Builds a database at the path `build` is given, in a folder of its own in the temporary
// folder, and hands it over open; the folder goes when the last user of the connection lets go.
Database BuildCopy(const std::function<void(const std::string&)>& build, bool dbaseNames) {
    std::string pattern = (stdfs::temp_directory_path() / "quorval-legacy-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) Raise(err::InvalidPath, pattern);
    const stdfs::path folder(pattern);
    try {
        const std::string path = (folder / "legacy.mdb").string();
        build(path);
        auto connection = std::make_shared<detail::Connection>(path, detail::OpenFlags{});
        connection->ownedFolder = folder;
        connection->dbaseNames = dbaseNames;
        return detail::Wrap(std::move(connection));
    } catch (...) {
        std::error_code error;
        stdfs::remove_all(folder, error);
        throw;
    }
}

// Copies rows into a new table, in one transaction.
template <typename ReadRows>
void CopyTable(Database& copy, const TableDef& table, ReadRows&& readRows) {
    copy.AppendTableDef(table);
    Transaction transaction(copy);
    Recordset target = copy.OpenRecordset(table.Name(), RecordsetType::Table);
    readRows([&](const std::vector<vb::Variant>& row) {
        target.AddNew();
        for (std::size_t i = 0; i < row.size() && i < table.Fields().size(); ++i)
            target.SetValue(table.Fields()[i].name, row[i]);
        target.Update();
    });
    transaction.Commit();
}

}  // namespace

Database OpenDbaseFolder(const std::string& folder) {
    std::error_code error;
    if (!stdfs::is_directory(folder, error)) Raise(err::InvalidPath, folder);
    std::vector<stdfs::path> files;
    for (const auto& entry : stdfs::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && vb::UCase(entry.path().extension().string()) == ".DBF")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return BuildCopy(
        [&](const std::string& path) {
            Database copy = Database::Create(path);
            for (const stdfs::path& file : files) {
                DbfReader reader(file.string());
                TableDef table(file.stem().string());
                for (const FieldDef& field : reader.Fields())
                    if (!table.FindField(field.name)) table.AppendField(field);
                if (table.Fields().size() != reader.Fields().size()) Raise(err::FieldDefinedTwice, file.string());
                CopyTable(copy, table, [&](const auto& add) {
                    std::vector<vb::Variant> row;
                    while (reader.Next(row)) add(row);
                });
            }
        },
        true);
}

// mdbtools cannot be kept from looping or allocating without end on every damaged file, so
// the whole reading runs in a child process that is stopped when it stalls; only the copy
// it writes comes back.
Database OpenLegacyMdb(const std::string& path, std::chrono::milliseconds stall) {
    return BuildCopy(
        [&](const std::string& copyPath) {
            detail::RunIsolated(
                [&] {
                    const MdbReader reader(path);
                    Database copy = Database::Create(copyPath);
                    for (const TableDef& table : reader.Tables())
                        CopyTable(copy, table, [&](const auto& add) { reader.ReadRows(table.Name(), add); });
                },
                path, stall);
        },
        false);
}

}  // namespace db
