/*
 * Checks that Database creates, opens, compacts and repairs files named by Windows drive paths
 * under a TemporaryRoot, matching folders and files regardless of letter case, and that opening on
 * the A: drive raises DiskNotReady.
 */
#include "platform/db/database.h"
#include "platform/db/engine_errors.h"
#include "platform/fs/files.h"
#include "platform/fs/testing.h"
#include "platform/vb/errors.h"

#include <gtest/gtest.h>

namespace {

// Databases are named as the windows name them: drive paths, in any letter case.
TEST(DatabasePaths, DrivePathsAreFoundWithoutRegardToCase) {
    const fs::TemporaryRoot root;
    fs::MkDir("C:\\Dados");
    {
        db::Database created = db::Database::Create("C:\\Dados\\QUORVAL.MDB");
        db::TableDef table("AGENDA");
        table.AppendField(table.CreateField("DATA", db::FieldType::Date));
        created.AppendTableDef(table);
    }
    // The file lands under the host folder of drive C, in the case it was created with.
    EXPECT_TRUE(std::filesystem::exists(root.Drive('C') / "Dados" / "QUORVAL.MDB"));

    db::Database reopened = db::Database::Open("c:\\dados\\quorval.mdb");
    // A lower-case table name finds the table, and Name keeps the case it was stored with.
    EXPECT_EQ(reopened.GetTableDef("agenda").Name(), "AGENDA");
    reopened.Close();

    db::CompactDatabase("C:\\DADOS\\quorval.mdb", "C:\\Dados\\COMPACTO.MDB");
    EXPECT_TRUE(fs::FileExists("C:\\Dados\\COMPACTO.MDB"));
    db::RepairDatabase("c:\\dados\\compacto.mdb");
}

TEST(DatabasePaths, MissingFloppyIsAnErrorNotAHang) {
    const fs::TemporaryRoot root;
    try {
        db::Database::Open("A:\\DISQUETE.MDB");
        // Open must throw; a normal return fails the test.
        FAIL() << "opened a database on an empty drive";
    } catch (const vb::RuntimeError& error) {
        EXPECT_EQ(error.Number(), vb::err::DiskNotReady);
    }
}

}  // namespace
