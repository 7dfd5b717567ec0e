#include "db_fixture.h"

#include "platform/db/isolation.h"
#include "platform/db/legacy.h"
#include "platform/db/recordset.h"
#include "support/legacy_files.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace db::testing {
namespace {

namespace stdfs = std::filesystem;
using Clock = std::chrono::steady_clock;

class DamagedFiles : public DbTest {};

// The damaged copies kept as the fuzz targets' regression inputs: a database that sends
// mdbtools into an endless read, a value or an index list it cannot read; dBASE tables whose
// memo numbers or record counts do not fit the files. Each is refused whole, by name, within
// seconds, as the importers open them.
TEST_F(DamagedFiles, EachRegressionInputIsRefusedByNameWithinSeconds) {
    for (const stdfs::path& input : legacy_files::DamagedInputs("mdb")) {
        SCOPED_TRACE(input.filename().string());
        const stdfs::path copy = folder_ / input.filename();
        stdfs::copy_file(input, copy);
        const auto start = Clock::now();
        ExpectRefusedNaming([&] { Database::Open(copy.string(), {.readOnly = true, .legacyCopy = true}); },
                            copy.string());
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(15));
    }
    for (const stdfs::path& input : legacy_files::DamagedInputs("dbf")) {
        SCOPED_TRACE(input.filename().string());
        const stdfs::path folder = folder_ / input.stem();
        stdfs::create_directory(folder);
        legacy_files::WriteDbaseInput(input, folder / "BOVINOS.DBF", folder / "BOVINOS.DBT");
        ExpectRefusedNaming([&] { Database::Open(folder.string(), {}, kDbaseIII); }, (folder / "BOVINOS.DB").string());
    }
}

// The reader's own checks, without the child process around it: a table definition whose
// index list mdbtools could not read, and a value length below zero, are the engine's 3049,
// not a crash or a std::length_error.
TEST_F(DamagedFiles, TheReaderRefusesDefinitionsAndValuesItCannotRead) {
    for (const char* name : {"index-list-unreadable.accdb", "negative-value-length.mdb"}) {
        SCOPED_TRACE(name);
        const std::string file = (stdfs::path(QUORVAL_FUZZ_REGRESSION) / "mdb" / name).string();
        ExpectRefusedNaming(
            [&] {
                const MdbReader reader(file);
                for (const TableDef& table : reader.Tables()) reader.ReadRows(table.Name(), [](const auto&) {});
            },
            file);
    }
}

// The child process around a reading: what it raises comes back as raised; a child that
// stalls or dies refuses the file by name, and none is left behind.
TEST_F(DamagedFiles, AReadingInAChildProcessEndsInTheEnginesErrors) {
    const std::string file = Path("ANTIGO.MDB");
    const auto isolated = [&](const std::function<void()>& work) {
        detail::RunIsolated(work, file, std::chrono::milliseconds(300));
    };
    EXPECT_NO_THROW(isolated([] {}));
    try {
        isolated([] { Raise(err::UnrecognizedFormat, "X.MDB"); });
        ADD_FAILURE() << "no error";
    } catch (const vb::RuntimeError& error) {
        EXPECT_EQ(error.Number(), err::UnrecognizedFormat);
        EXPECT_EQ(error.Description(), DescribeError(err::UnrecognizedFormat, "X.MDB"));
    }
    const auto start = Clock::now();
    ExpectRefusedNaming([&] { isolated([] { std::this_thread::sleep_for(std::chrono::hours(1)); }); }, file);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    ExpectRefusedNaming([&] { isolated([] { std::raise(SIGKILL); }); }, file);
    ExpectRefusedNaming([&] { isolated([] { throw std::length_error("too long"); }); }, file);
    // Beats keep a long reading going past the stall limit.
    EXPECT_NO_THROW(isolated([] {
        for (int i = 0; i < 10; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(110));
            detail::Heartbeat();
        }
    }));
}

}  // namespace
}  // namespace db::testing
