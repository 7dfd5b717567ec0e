/*
 * Builds a database file from table, index, lookup and seed-row descriptions, so that it appears
 * under its final name only when complete. CreateDatabase refuses a target that already exists,
 * clears its leftovers and builds into a randomly named sibling file held by BuildingFile. It
 * keeps the built database open while it hard-links that file to the target. BuildingFile's
 * destructor then removes the working name and its journal, whether the build succeeded or not.
 * The main and drug databases pass their own descriptions to it.
 */
#include "schema/create.h"

#include "platform/db/database.h"
#include "platform/db/engine_errors.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/vb/clock.h"
#include "schema/drug_database.h"
#include "schema/main_database.h"

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace schema {

namespace {

namespace stdfs = std::filesystem;

db::TableDef MakeTableDef(const db::Database& database, const TableSpec& spec) {
    db::TableDef table = database.CreateTableDef(spec.name);
    for (const FieldSpec& fieldSpec : spec.fields) {
        db::FieldDef field = table.CreateField(fieldSpec.name, fieldSpec.type);
        // A size of zero or less keeps the field type's own size.
        if (fieldSpec.size > 0) field.size = fieldSpec.size;
        if (fieldSpec.autoIncrement) field.attributes |= db::kAutoIncrField;
        field.required = fieldSpec.required;
        field.allowZeroLength = fieldSpec.allowZeroLength;
        field.defaultValue = fieldSpec.defaultValue;
        table.AppendField(std::move(field));
    }
    for (const IndexSpec& indexSpec : spec.indexes) {
        db::IndexDef index = table.CreateIndex(indexSpec.name);
        index.fields = indexSpec.fields;
        index.primary = indexSpec.primary;
        index.unique = indexSpec.unique;
        table.AppendIndex(std::move(index));
    }
    return table;
}

db::Database Build(const std::string& path, const std::vector<TableSpec>& tables, const std::vector<SeedRow>& seedRows,
                   const std::vector<LookupSpec>& lookups, db::PageSize pageSize) {
    // The file takes kLangGeneral and the requested page size.
    db::Database database = db::Database::Create(path, db::kLangGeneral, 0, pageSize);
    for (const TableSpec& table : tables) database.AppendTableDef(MakeTableDef(database, table));
    // Lookup indexes are made once every table exists and before any seed row goes in.
    for (const LookupSpec& lookup : lookups) database.CreateLookupIndex(lookup.table, lookup.fields);
    for (const SeedRow& row : seedRows) {
        // Each seed row opens its table, adds one record and sets only the fields it lists.
        db::Recordset recordset = database.OpenRecordset(row.table);
        recordset.AddNew();
        for (const auto& [field, value] : row.values) recordset.SetValue(field, value);
        recordset.Update();
    }
    return database;
}

// The file being built; whatever happens, nothing of it stays behind under its own name.
class BuildingFile {
public:
    explicit BuildingFile(const stdfs::path& target)
        : path_(target.parent_path() / ("~" + target.filename().string() + "." + RandomSuffix())) {}
    ~BuildingFile() {
        std::error_code ignored;
        // Errors are ignored, since the file may already be gone. After PutInPlace the target
        // keeps its own link, so removing this name leaves the finished file in place.
        stdfs::remove(path_, ignored);
        stdfs::remove(path_.string() + "-journal", ignored);
    }
    BuildingFile(const BuildingFile&) = delete;
    BuildingFile& operator=(const BuildingFile&) = delete;

    const stdfs::path& Path() const { return path_; }

private:
    static std::string RandomSuffix() {
        std::random_device random;
        // A random suffix keeps two builds of the same target from sharing a working file.
        return std::to_string(random());
    }

    stdfs::path path_;
};

// Gives the finished file its name; a file that appeared there meanwhile is not replaced.
void PutInPlace(const stdfs::path& built, const stdfs::path& target) {
    std::error_code error;
    // A hard link fails rather than replace an existing file, so a target created in the meantime
    // survives.
    stdfs::create_hard_link(built, target, error);
    if (error == std::errc::file_exists) db::Raise(db::err::DatabaseExists);
    if (error) db::Raise(db::err::InvalidPath, target.string());
}

}  // namespace

void CreateDatabase(std::string_view path, const std::vector<TableSpec>& tables, const std::vector<SeedRow>& seedRows,
                    const std::vector<LookupSpec>& lookups, db::PageSize pageSize) {
    if (fs::FindHostPath(path)) db::Raise(db::err::DatabaseExists);
    const stdfs::path target = fs::HostPath(path);
    db::RemoveLeftovers(target.string());
    // Declared before built, so the database closes before the working file is removed.
    const BuildingFile building(target);
    // Kept open until it has its name: an open file is nobody's leftover.
    const db::Database built = Build(building.Path().string(), tables, seedRows, lookups, pageSize);
    // If linking fails, the destructors close the database and remove the working file, and no
    // target is left.
    PutInPlace(building.Path(), target);
}

void CreateMainDatabase(std::string_view path) {
    CreateDatabase(path, MainDatabaseTables(), MainDatabaseSeedRows(vb::Today()), MainDatabaseLookups(),
                   db::PageSize::Large);
}

void CreateDrugDatabase(std::string_view path) {
    const std::string folder = fs::SplitLastComponent(path).first;
    // The folder keeps its trailing separator from SplitLastComponent, so the last character is
    // cut off before MkDir gets it.
    if (!folder.empty() && !fs::FolderExists(folder)) fs::MkDir(folder.substr(0, folder.size() - 1));
    CreateDatabase(path, DrugDatabaseTables(), DrugDatabaseSeedRows());
}

}  // namespace schema
