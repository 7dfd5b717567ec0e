#include "db_fixture.h"

#include "support/full_disk.h"

#include <sqlite3.h>

#include <fstream>
#include <memory>

namespace db::testing {
namespace {

class MaintenanceTest : public DbTest {
protected:
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    void AddMany(int count) {
        Recordset owners = database_.OpenRecordset("CLIENTES");
        for (int i = 0; i < count; ++i) {
            owners.AddNew();
            owners["NOMECOMPLETO"] = "DONO " + std::to_string(i);
            owners["CLINICA"] = std::string(300, 'n');
            owners.Update();
        }
    }
};

TEST_F(MaintenanceTest, CompactWritesAFullCopyAndLeavesTheSourceAlone) {
    AddMany(500);
    database_.Execute("DELETE FROM CLIENTES WHERE CONTADOR > 100");
    database_.Close();
    const std::string source = Path("QUORVAL.MDB");
    const std::string target = Path("QuorvalTemp.mdb");
    const auto sourceSize = std::filesystem::file_size(source);

    CompactDatabase(source, target);
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"QUORVAL.MDB", "QuorvalTemp.mdb"}));
    EXPECT_EQ(std::filesystem::file_size(source), sourceSize);
    EXPECT_LT(std::filesystem::file_size(target), sourceSize);

    Database compacted = Database::Open(target);
    EXPECT_EQ(compacted.GetTableDef("CLIENTES").Fields().size(), 11u);
    Recordset owners = compacted.OpenRecordset("CLIENTES");
    owners.MoveLast();
    EXPECT_EQ(owners.RecordCount(), 100);
    owners.FindFirst("NOMECOMPLETO = ?", {"dono 42"});
    EXPECT_FALSE(owners.NoMatch());
    owners.AddNew();
    owners["NOMECOMPLETO"] = "NOVO";
    owners.Update();
    owners.SetBookmark(owners.LastModified());
    EXPECT_EQ(owners.Value("CONTADOR"), vb::Variant(std::int32_t{501})) << "numbers are not reused";
}

TEST_F(MaintenanceTest, CompactRefusesAnExistingTargetAndAFileInUse) {
    const std::string source = Path("QUORVAL.MDB");
    const std::string target = Path("QuorvalTemp.mdb");
    EXPECT_EQ(ErrorOf([&] { CompactDatabase(source, target); }), err::FileInUse);
    EXPECT_FALSE(std::filesystem::exists(target));
    database_.Close();
    std::ofstream(target) << "keep";
    EXPECT_EQ(ErrorOf([&] { CompactDatabase(source, target); }), err::DatabaseExists);
    EXPECT_EQ(std::filesystem::file_size(target), 4u);
    EXPECT_EQ(ErrorOf([&] { CompactDatabase(Path("none.mdb"), Path("x.mdb")); }), err::FileNotFound);
}

TEST_F(MaintenanceTest, CompactInPlaceKeepsTheFileAsItWasAndClearsWhatACrashLeft) {
    AddMany(300);
    database_.Execute("DELETE FROM CLIENTES WHERE CONTADOR > 100");
    database_.Close();
    const std::string path = Path("QUORVAL.MDB");
    const auto size = std::filesystem::file_size(path);
    for (const char* leftover :
         {"QuorvalTemp.mdb", "QuorvalTemp.mdb-new4242", "QuorvalTemp.mdb-new4242-journal", "QUORVAL.BAK-new77",
          "~QUORVAL.MDB.123456", "~QUORVAL.MDB.123456-journal", "QUORVAL.MDB-repair9-journal"})
        std::ofstream(Path(leftover)) << "left by a crash";
    Database building = Database::Create(Path("~QUORVAL.MDB.777"));  // still being built

    CompactInPlace(path, Path("QuorvalTemp.mdb"), Path("QUORVAL.BAK"));
    EXPECT_EQ(FolderNames(),
              (std::vector<std::string>{"QUORVAL.BAK", "QUORVAL.MDB", "~QUORVAL.MDB.777", "~QUORVAL.MDB.777-lock"}));
    EXPECT_EQ(std::filesystem::file_size(Path("QUORVAL.BAK")), size);
    EXPECT_LT(std::filesystem::file_size(path), size);
    EXPECT_EQ(Database::Open(path).OpenRecordset("CLIENTES", RecordsetType::Table).RecordCount(), 100);

    building.Close();
    RemoveLeftovers(path);
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"QUORVAL.BAK", "QUORVAL.MDB"}));
    CompactInPlace(path, Path("QuorvalTemp.mdb"), Path("QUORVAL.BAK"));
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"QUORVAL.BAK", "QUORVAL.MDB"}));
}

// The page size SQLite reads from the file's header.
int PageSizeOf(const std::string& path) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(raw, "PRAGMA page_size", -1, &statement, nullptr);
    const int size = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_finalize(statement);
    return size;
}

TEST_F(MaintenanceTest, CompactingInLargePagesKeepsEveryRowAndCounter) {
    AddMany(200);
    database_.Execute("DELETE FROM CLIENTES WHERE CONTADOR > 150");
    database_.Close();
    const std::string path = Path("QUORVAL.MDB");
    ASSERT_EQ(PageSizeOf(path), 4096);

    CompactInPlace(path, Path("QuorvalTemp.mdb"), Path("QUORVAL.BAK"));
    EXPECT_EQ(PageSizeOf(path), 4096) << "a compacting keeps the file's pages unless told";
    CompactInPlace(path, Path("QuorvalTemp.mdb"), Path("QUORVAL.BAK"), PageSize::Large);
    EXPECT_EQ(PageSizeOf(path), 65536);
    EXPECT_EQ(PageSizeOf(Path("QUORVAL.BAK")), 4096);

    Database compacted = Database::Open(path);
    Recordset owners = compacted.OpenRecordset("CLIENTES", RecordsetType::Table);
    EXPECT_EQ(owners.RecordCount(), 150);
    owners.FindFirst("NOMECOMPLETO = ?", {"DONO 149"});
    EXPECT_FALSE(owners.NoMatch());
    EXPECT_EQ(owners.Value("CLINICA"), vb::Variant(std::string(300, 'n')));
    owners.AddNew();
    owners["NOMECOMPLETO"] = "NOVO";
    owners.Update();
    owners.SetBookmark(owners.LastModified());
    EXPECT_EQ(owners.Value("CONTADOR"), vb::Variant(std::int32_t{201})) << "numbers are not reused";
}

TEST_F(MaintenanceTest, CreatedFilesTakeThePagesTheyAreAskedFor) {
    Database::Create(Path("usual.mdb")).Close();
    Database::Create(Path("large.mdb"), kLangGeneral, 0, PageSize::Large).Close();
    EXPECT_EQ(PageSizeOf(Path("usual.mdb")), 4096);
    EXPECT_EQ(PageSizeOf(Path("large.mdb")), 65536);
}

TEST_F(MaintenanceTest, ADiskFullWhileCompactingSaysSoAndLeavesNothingBehind) {
    AddMany(50);
    database_.Close();
    const std::string path = Path("QUORVAL.MDB");
    {
        const FullDisk full("QuorvalTemp");
        EXPECT_EQ(ErrorOf([&] { CompactInPlace(path, Path("QuorvalTemp.mdb"), Path("QUORVAL.BAK")); }), err::DiskFull);
    }
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"QUORVAL.MDB"});
    EXPECT_EQ(Database::Open(path).OpenRecordset("CLIENTES", RecordsetType::Table).RecordCount(), 50);
}

TEST_F(MaintenanceTest, RepairOfASoundFileKeepsEverything) {
    AddMany(50);
    const std::string path = Path("QUORVAL.MDB");
    EXPECT_EQ(ErrorOf([&] { RepairDatabase(path); }), err::FileInUse);
    database_.Close();
    RepairDatabase(path);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"QUORVAL.MDB"});
    Recordset owners = Database::Open(path).OpenRecordset("CLIENTES", RecordsetType::Table);
    EXPECT_EQ(owners.RecordCount(), 50);
}

TEST_F(MaintenanceTest, RepairRebuildsADamagedFileAndKeepsTheOriginal) {
    AddMany(2000);
    database_.Close();
    const std::string path = Path("QUORVAL.MDB");
    const auto size = std::filesystem::file_size(path);
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(size - 40 * 4096));
        const std::string garbage(4096 * 3, '\x5A');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    RepairDatabase(path);
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
    Database repaired = Database::Open(path);
    Recordset owners = repaired.OpenRecordset("CLIENTES", RecordsetType::Table);
    EXPECT_GT(owners.RecordCount(), 1000);
    owners.FindFirst("NOMECOMPLETO = ?", {"DONO 1"});
    EXPECT_FALSE(owners.NoMatch());
}

TEST_F(MaintenanceTest, RepairOfSomethingUnreadableChangesNothing) {
    const std::string path = Path("junk.mdb");
    std::ofstream(path) << std::string(8192, 'j');
    EXPECT_NE(ErrorOf([&] { RepairDatabase(path); }), 0);
    EXPECT_EQ(std::filesystem::file_size(path), 8192u);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

}  // namespace
}  // namespace db::testing
