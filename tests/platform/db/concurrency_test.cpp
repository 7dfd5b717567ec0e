/*
 * Tests how the database layer shares one file between connections of this process and between
 * processes forked to stand for other workstations. Spawn runs work in a child that reports only
 * through its exit status, and Wait returns that status, so 0 means the work ran without throwing.
 * The tests cover write conflicts, what a walk over rows sees after others change them, the
 * exclusive and shared file locks with their lock file, and read batches that hold the shared lock
 * until the program ends them. They also cover lookup indexes added at opening, crash recovery and
 * compacting in place.
 */
#include "db_fixture.h"

#include "platform/db/connection.h"
#include "platform/db/read_batch.h"
#include "platform/db/steps.h"

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace db::testing {
namespace {

class ConcurrencyTest : public DbTest {
protected:
    // Opens a fresh connection each time, so the count is of what is stored, not of any open
    // recordset.
    long Count() {
        return Database::Open(Path("QUORVAL.MDB")).OpenRecordset("CLIENTES", RecordsetType::Table).RecordCount();
    }

    // Runs `work` in a child process that opens the file itself; returns its pid.
    template <typename Work>
    pid_t Spawn(Work&& work) {
        // The child is a copy of this process; its work must open the file itself to act as
        // another workstation.
        const pid_t pid = ::fork();
        // Only the child takes this branch: an exception turns into status 1, and _exit skips
        // atexit handlers and static destructors, so the child never runs the test framework's
        // shutdown in the parent's place.
        if (pid == 0) {
            int status = 0;
            try {
                work();
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
        return pid;
    }

    // Blocks until the child ends; the status is 0 only for a normal exit with code 0.
    static int Wait(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }
};

TEST_F(ConcurrencyTest, TwoConnectionsWriteTheSameFile) {
    Database second = Database::Open(Path("QUORVAL.MDB"));
    Recordset mine = database_.OpenRecordset("CLIENTES");
    Recordset theirs = second.OpenRecordset("CLIENTES");
    for (int i = 0; i < 20; ++i) {
        mine.AddNew();
        mine["NOMECOMPLETO"] = "MINE " + std::to_string(i);
        mine.Update();
        theirs.AddNew();
        theirs["NOMECOMPLETO"] = "THEIRS " + std::to_string(i);
        theirs.Update();
    }
    // Twenty interleaved saves from each connection all land.
    EXPECT_EQ(Count(), 40);
}

TEST_F(ConcurrencyTest, NoLostUpdateWhenTwoEditTheSameRow) {
    AddOwners({"ANA"});
    Database second = Database::Open(Path("QUORVAL.MDB"));
    Recordset mine = database_.OpenRecordset("CLIENTES");
    Recordset theirs = second.OpenRecordset("CLIENTES");
    // Both connections edit the same current row before either one saves.
    mine.Edit();
    theirs.Edit();
    mine["CIDADE"] = "RIO";
    mine.Update();
    theirs["CIDADE"] = "SANTOS";
    // The second save finds the row changed since its Edit and is refused instead of overwriting
    // RIO.
    EXPECT_EQ(ErrorOf([&] { theirs.Update(); }), err::WriteConflict);
    EXPECT_EQ(theirs.Value("CIDADE"), vb::Variant("RIO")) << "the refused edit shows the saved row";
    // A fresh Edit starts from the saved row, so this save goes through.
    theirs.Edit();
    theirs["CIDADE"] = "SANTOS";
    theirs.Update();
    // Move 0 reads the current row again from the file.
    mine.Move(0);
    EXPECT_EQ(mine.Value("CIDADE"), vb::Variant("SANTOS"));
}

// A long walk reads rows ahead in batches; each row still shows as stored when it becomes
// current, whoever changed it in the meantime: another connection of this process or this
// connection at once, another process (workstation) once the walk has paused for a moment.
TEST_F(ConcurrencyTest, AWalkSeesEveryRowAsStoredWhenItBecomesCurrent) {
    {
        Recordset owners = database_.OpenRecordset("CLIENTES");
        // Adds 400 owners, DONO 1000 to DONO 1399; the numbers all have four digits, so ordering
        // by name is numeric order.
        for (int i = 0; i < 400; ++i) {
            owners.AddNew();
            owners["NOMECOMPLETO"] = "DONO " + std::to_string(1000 + i);
            owners["CIDADE"] = "ANTES";
            owners.Update();
        }
    }
    Database other = Database::Open(Path("QUORVAL.MDB"));
    Recordset walk = database_.OpenRecordset("SELECT NOMECOMPLETO, CIDADE FROM CLIENTES ORDER BY NOMECOMPLETO");
    Recordset mine = database_.OpenRecordset("CLIENTES");
    const auto change = [&](int at, const std::string& city) {
        const std::string name = "DONO " + std::to_string(1000 + at);
        // at % 4 picks who changes the row: 0 another process, 1 another connection of this
        // process, 2 this connection through a recordset, 3 a delete by another connection.
        switch (at % 4) {
        case 0:
            EXPECT_EQ(Wait(Spawn([&] {
                          Database::Open(Path("QUORVAL.MDB"))
                              .Execute("UPDATE CLIENTES SET CIDADE = ? WHERE NOMECOMPLETO = ?", {city, name});
                      })),
                      0);
            // After another process's change, the walk must pause a moment before that row is
            // read.
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            break;
        case 1: other.Execute("UPDATE CLIENTES SET CIDADE = ? WHERE NOMECOMPLETO = ?", {city, name}); break;
        case 2:
            mine.FindFirst("NOMECOMPLETO = ?", {name});
            mine.Edit();
            mine["CIDADE"] = city;
            mine.Update();
            break;
        default: other.Execute("DELETE FROM CLIENTES WHERE NOMECOMPLETO = ?", {name}); break;
        }
    };
    int seen = 0;
    int changed = 0;
    for (; !walk.Eof(); walk.MoveNext(), ++seen) {
        const std::string name = *walk.Value("NOMECOMPLETO").Get<std::string>();
        // The number after "DONO " gives the row's index, 0 to 399.
        const int at = std::stoi(name.substr(5)) - 1000;
        // Rows changed ahead are the multiples of 37 above 20, the same rule the change below
        // uses.
        const bool wasChanged = at > 20 && at % 37 == 0;
        EXPECT_EQ(walk.Value("CIDADE"), vb::Variant(wasChanged ? "DEPOIS" : "ANTES")) << name;
        // Change a row a few places ahead of the walk, inside what it has read ahead.
        const int ahead = at + 5;
        // Rows 37, 74 and so on up to 370 are changed five rows before the walk reaches them. That
        // makes ten changes: 111 and 259 (at % 4 == 3) are deleted, and 148 and 296 are changed by
        // another process.
        if (ahead < 400 && ahead > 20 && ahead % 37 == 0) {
            change(ahead, "DEPOIS");
            ++changed;
        }
    }
    EXPECT_EQ(changed, 10);
    EXPECT_EQ(seen, 400 - 2) << "the two rows deleted ahead of the walk are passed over";
}

// A row read again at once (the first row after a count) shows a change of this process at
// once, another process's once a moment has passed; Move 0 always reads the file.
TEST_F(ConcurrencyTest, ARowReadAgainShowsItAsStored) {
    AddOwners({"ANA", "BIA"});
    Database other = Database::Open(Path("QUORVAL.MDB"));
    Recordset owners = database_.OpenRecordset("CLIENTES");
    const auto city = [&] { return owners.Value("CIDADE"); };
    const auto elsewhere = [&](const std::string& value) {
        EXPECT_EQ(Wait(Spawn([&] {
                      Database::Open(Path("QUORVAL.MDB"))
                          .Execute("UPDATE CLIENTES SET CIDADE = ? WHERE NOMECOMPLETO = 'ANA'", {value});
                  })),
                  0);
    };
    // MoveLast counts the rows, so the MoveFirst after it reads the first row again at once.
    owners.MoveLast();
    other.Execute("UPDATE CLIENTES SET CIDADE = 'RIO' WHERE NOMECOMPLETO = 'ANA'");
    owners.MoveFirst();
    // A change by another connection of this process shows at once.
    EXPECT_EQ(city(), vb::Variant("RIO"));

    elsewhere("SANTOS");
    // Move 0 reads the file, so another process's change shows with no pause.
    owners.Move(0);
    EXPECT_EQ(city(), vb::Variant("SANTOS"));

    elsewhere("ITU");
    // After a pause, moving away and back also shows another process's change.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    owners.MoveLast();
    owners.MoveFirst();
    EXPECT_EQ(city(), vb::Variant("ITU"));
}

// What a walk read inside a transaction that was then rolled back, whole or nested, is not
// served again: the walk goes on with the rows as stored, and saving one of them is not taken
// for another user's change. The walk on the transaction's own connection and on another.
TEST_F(ConcurrencyTest, RowsReadInsideARolledBackTransactionAreReadAgain) {
    {
        Recordset owners = database_.OpenRecordset("CLIENTES");
        // Adds twenty owners, DONO 10 to DONO 29, all ANTES, for each of the four runs below.
        for (int i = 0; i < 20; ++i) {
            owners.AddNew();
            owners["NOMECOMPLETO"] = "DONO " + std::to_string(10 + i);
            owners["CIDADE"] = "ANTES";
            owners.Update();
        }
    }
    for (const bool ownConnection : {true, false}) {
        for (const bool nested : {false, true}) {
            SCOPED_TRACE(std::string(ownConnection ? "own connection" : "another connection") +
                         (nested ? ", nested" : ""));
            // On the own connection no second database is opened, and the walk uses database_
            // itself.
            Database another = ownConnection ? Database() : Database::Open(Path("QUORVAL.MDB"));
            Database& walker = ownConnection ? database_ : another;
            Recordset walk = walker.OpenRecordset("CLIENTES");
            database_.BeginTrans();
            if (nested) database_.BeginTrans();
            // Every row becomes DEPOIS inside the innermost transaction.
            database_.Execute("UPDATE CLIENTES SET CIDADE = 'DEPOIS'");
            walk.MoveLast();
            walk.MoveFirst();
            walk.MoveNext();
            // The second row, read inside the transaction, shows DEPOIS only to the transaction's
            // own connection.
            EXPECT_EQ(walk.Value("CIDADE"), vb::Variant(ownConnection ? "DEPOIS" : "ANTES"));
            // Rollback undoes the innermost level; in the nested runs the outer transaction stays
            // open.
            database_.Rollback();
            // The rest of the walk, and the last row read again, show the stored ANTES, not what
            // was read ahead during the transaction.
            for (walk.MoveNext(); !walk.Eof(); walk.MoveNext())
                EXPECT_EQ(walk.Value("CIDADE"), vb::Variant("ANTES")) << *walk.Value("NOMECOMPLETO").Get<std::string>();
            walk.MoveLast();
            EXPECT_EQ(walk.Value("CIDADE"), vb::Variant("ANTES"));
            // Another connection cannot write while the outer transaction is open.
            if (nested && !ownConnection) database_.CommitTrans();
            // Saving the last row must not be refused as another user's change, though it was read
            // inside the rolled-back transaction.
            walk.Edit();
            walk["CIDADE"] = "RIO";
            walk.Update();
            // In the nested run on the own connection, the save went into the still-open outer
            // transaction, which is committed here.
            if (nested && ownConnection) database_.CommitTrans();
            // The row goes back to ANTES so the next run starts from the same data.
            walk.Edit();
            walk["CIDADE"] = "ANTES";
            walk.Update();
        }
    }
}

TEST_F(ConcurrencyTest, ExclusiveUseIsRefusedWhileTheFileIsOpen) {
    const std::string path = Path("QUORVAL.MDB");
    // ErrorOf gives the number of the error the call raised, or 0 when none; the fixture's own
    // connection keeps the file in use.
    EXPECT_EQ(ErrorOf([&] { Database::Open(path, {.exclusive = true}); }), err::FileInUse);
    database_.Close();
    // With the file closed everywhere, the exclusive opening succeeds and then shuts out every
    // other opening.
    Database alone = Database::Open(path, {.exclusive = true});
    EXPECT_EQ(ErrorOf([&] { Database::Open(path); }), err::FileInUse);
    const pid_t child = Spawn([&] { Database::Open(path); });
    EXPECT_NE(Wait(child), 0) << "another process is refused too";
    alone.Close();
    EXPECT_EQ(ErrorOf([&] { Database::Open(path); }), 0);
    EXPECT_FALSE(std::filesystem::exists(path + "-lock")) << "the last user tidies up";
}

// The connections of one process hold one shared lock between them: while any of them is open
// the file is in use, for this process and for another, and the last one out tidies up.
TEST_F(ConcurrencyTest, TheOpenDatabasesOfAProcessKeepTheFileInUseUntilTheLastCloses) {
    const std::string path = Path("QUORVAL.MDB");
    Database second = Database::Open(path);
    Database third = Database::Open(path);
    // Two of the three connections are closed, and the third alone keeps the file in use.
    database_.Close();
    second.Close();
    EXPECT_EQ(ErrorOf([&] { Database::Open(path, {.exclusive = true}); }), err::FileInUse);
    const pid_t child = Spawn([&] { Database::Open(path, {.exclusive = true}); });
    EXPECT_NE(Wait(child), 0) << "another process is refused while one connection stays";
    // A new connection joins the shared lock, so closing third still leaves the file in use.
    Database fourth = Database::Open(path);
    third.Close();
    EXPECT_EQ(ErrorOf([&] { Database::Open(path, {.exclusive = true}); }), err::FileInUse);
    fourth.Close();
    // The lock file goes only when the last connection, fourth, closes.
    EXPECT_FALSE(std::filesystem::exists(path + "-lock"));
    EXPECT_EQ(ErrorOf([&] { Database::Open(path, {.exclusive = true}); }), 0);
}

// A database closed here leaves its connection idle for the next opening of the file: the
// idle one holds no lock, sees what others saved meanwhile, and is not taken for a file that
// has since replaced it under the same name.
TEST_F(ConcurrencyTest, AClosedDatabaseLeavesNothingOpenThatOthersOrANewFileWouldMeet) {
    const std::string path = Path("QUORVAL.MDB");
    AddOwners({"ANA"});
    EXPECT_EQ(Count(), 1);
    // The closed connection is left idle; the child's exclusive opening below shows it holds no
    // lock.
    database_.Close();

    EXPECT_EQ(Wait(Spawn([&] {
                  Database alone = Database::Open(path, {.exclusive = true});
                  alone.Execute("INSERT INTO CLIENTES (NOMECOMPLETO) VALUES ('BIA')");
              })),
              0)
        << "another process has the file to itself";
    EXPECT_EQ(Count(), 2) << "a save made while the connection was idle is seen";

    {
        // A second file with three owners and only CLIENTES then replaces the first under the same
        // name.
        Database other = Database::Create(Path("OUTRO.MDB"));
        TableDef table("CLIENTES");
        table.AppendField(table.CreateField("NOMECOMPLETO", FieldType::Text));
        other.AppendTableDef(table);
        other.Execute("INSERT INTO CLIENTES (NOMECOMPLETO) VALUES ('CAIO'), ('DORA'), ('EVA')");
    }
    std::filesystem::rename(Path("OUTRO.MDB"), path);
    EXPECT_EQ(Count(), 3) << "the file now under the name is read, not the one an idle connection holds";
    // The table list also comes from the new file, where ANIMAIS is an unknown table.
    EXPECT_EQ(ErrorOf([&] { Database::Open(path).OpenRecordset("ANIMAIS"); }), err::UnknownTable);
}

// An opening that waits while a compacting holds the file reads the file the compacting left
// under the name, even when an idle connection of this process holds the one before.
TEST_F(ConcurrencyTest, AnOpeningThatWaitsOutACompactingReadsTheFileItLeft) {
    const std::string path = Path("QUORVAL.MDB");
    AddOwners({"ANA"});
    // NOVO.MDB starts as a copy and gets two more owners, so it holds three rows against the
    // original's one.
    std::filesystem::copy_file(path, Path("NOVO.MDB"));
    Database::Open(Path("NOVO.MDB")).Execute("INSERT INTO CLIENTES (NOMECOMPLETO) VALUES ('BIA'), ('CAIO')");
    EXPECT_EQ(Count(), 1);
    database_.Close();

    // The pipe tells the parent when the child holds the file lock, so Count below is sure to meet
    // it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t compacting = Spawn([&] {
        // The child holds the file lock as a compacting would; it sleeps 200 ms and renames
        // NOVO.MDB over the file before the lock is released at the end of the lambda.
        const detail::FileLock alone(path, true);
        if (::write(ready[1], "g", 1) != 1) throw std::runtime_error("no go");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::filesystem::rename(Path("NOVO.MDB"), path);
    });
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    // Count's opening waits out the lock and then reads the renamed file's three rows, not the old
    // file the idle connection held.
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Wait(compacting), 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

// The lookup indexes the program keeps reach a file made before them at its first opening for
// writing. While another process writes to the file, that opening neither waits nor fails; a
// later one adds them.
TEST_F(ConcurrencyTest, AFileMadeBeforeALookupIndexGetsItWhenOpenedForWriting) {
    AddOwners({"ANA"});
    // Assigning an empty Database drops the fixture's connection.
    database_ = Database();
    const std::string path = Path("QUORVAL.MDB");
    // Reads sqlite_master through a raw read-only connection, outside the database layer, to see
    // whether the lookup index on CLIENTES CIDADE exists.
    const auto hasLookup = [&path] {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(raw, "SELECT count(*) FROM sqlite_master WHERE name = 'qlookup_CLIENTES_CIDADE'", -1, &query,
                           nullptr);
        const bool found = sqlite3_step(query) == SQLITE_ROW && sqlite3_column_int(query, 0) == 1;
        sqlite3_finalize(query);
        sqlite3_close(raw);
        return found;
    };
    struct Kept {
        // Keeps lookup indexes including a missing field and another table's entry, which must not
        // stop the openings below; the destructor empties the list whenever the test ends.
        Kept() {
            KeepLookupIndexes({{"CLIENTES", {"Cidade"}}, {"CLIENTES", {"NOSUCHFIELD"}}, {"ANIMAIS", {"CODPROP"}}});
        }
        ~Kept() { KeepLookupIndexes({}); }
    } kept;

    Database::Open(path, {.readOnly = true});
    EXPECT_FALSE(hasLookup()) << "a reader writes nothing";

    int toChild[2];
    int fromChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(fromChild), 0);
    const pid_t writer = Spawn([&] {
        // The writer keeps no lookup indexes, so it never adds the index itself.
        KeepLookupIndexes({});
        Database database = Database::Open(path);
        database.BeginTrans();
        // The open transaction with an insert holds the file for writing until the parent answers
        // through the pipe.
        database.Execute("INSERT INTO CLIENTES (NOMECOMPLETO) VALUES ('BIA')");
        char signal = 'w';
        if (::write(fromChild[1], &signal, 1) != 1 || ::read(toChild[0], &signal, 1) != 1)
            throw std::runtime_error("pipe");
        database.CommitTrans();
    });
    char signal = 0;
    ASSERT_EQ(::read(fromChild[0], &signal, 1), 1);
    const auto start = std::chrono::steady_clock::now();
    {
        // Opening while the other process writes must return within two seconds and see only the
        // committed ANA.
        Database whileWritten = Database::Open(path);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(whileWritten.OpenRecordset("CLIENTES").RecordCount(), 1);
    }
    // The index was not added while the writer held the file.
    EXPECT_FALSE(hasLookup());
    ASSERT_EQ(::write(toChild[1], &signal, 1), 1);
    EXPECT_EQ(Wait(writer), 0);
    for (const int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(end);

    // With the writer done, this opening for writing adds the index.
    Database later = Database::Open(path);
    EXPECT_TRUE(hasLookup());
    EXPECT_EQ(later.GetTableDef("CLIENTES").Indexes().size(), 1U) << "the table's own indexes are as they were";
    // ANA and BIA have no city, so both rows match.
    Recordset found = later.OpenRecordset("SELECT NOMECOMPLETO FROM CLIENTES WHERE CIDADE IS NULL");
    found.MoveLast();
    EXPECT_EQ(found.RecordCount(), 2) << "the rows it covers are found through it";
}

// What another workstation's save meets: a connection of its own that does not wait for locks.
int SaveWithoutWaiting(const std::string& path, const std::string& name) {
    // No busy timeout is set, so a locked file gives SQLITE_BUSY at once instead of waiting.
    sqlite3* other = nullptr;
    sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
    // Registers the program's SQL functions on this connection as well.
    detail::RegisterFunctions(other);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(other, "INSERT INTO CLIENTES (NOMECOMPLETO, CATEGORIA) VALUES (?, 'B')", -1, &insert, nullptr);
    sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    const int step = sqlite3_step(insert);
    sqlite3_finalize(insert);
    sqlite3_close(other);
    // SQLITE_DONE is mapped to SQLITE_OK, so callers compare against one success code.
    return step == SQLITE_DONE ? SQLITE_OK : step;
}

TEST_F(ConcurrencyTest, AReadBatchHoldsTheFileOnlyUntilTheProgramWaitsForTheUser) {
    AddOwners({"ANA"});
    const std::string path = Path("QUORVAL.MDB");
    {
        // Inside a ReadBatch, reads keep a read transaction open, which holds the shared lock that
        // blocks a writer.
        const ReadBatch batch;
        Recordset owners = database_.OpenRecordset("CLIENTES");
        EXPECT_EQ(owners.RecordCount(), 1);
        EXPECT_EQ(SaveWithoutWaiting(path, "BRUNO"), SQLITE_BUSY) << "the batch's reads hold the file's shared lock";

        // Ending the read transactions, as when the user is waited for, lets the lock go.
        EndReadTransactions();
        EXPECT_EQ(SaveWithoutWaiting(path, "BRUNO"), SQLITE_OK) << "nothing is held while the user is waited for";
        owners.Requery();
        owners.MoveLast();
        EXPECT_EQ(owners.RecordCount(), 2) << "the next read of the batch sees the save";
        // The batch's last read took the shared lock again.
        EXPECT_EQ(SaveWithoutWaiting(path, "CARLA"), SQLITE_BUSY);
    }
    EXPECT_EQ(SaveWithoutWaiting(path, "CARLA"), SQLITE_OK) << "the end of the batch lets the file go";
    EXPECT_EQ(Count(), 3);
}

TEST_F(ConcurrencyTest, AWriteInsideAReadBatchEndsTheReadsOfEveryConnectionFirst) {
    AddOwners({"ANA"});
    Database second = Database::Open(Path("QUORVAL.MDB"));
    // Both connections read inside the same batch, each with its own read transaction open.
    const ReadBatch batch;
    Recordset mine = database_.OpenRecordset("CLIENTES");
    Recordset theirs = second.OpenRecordset("CLIENTES");
    EXPECT_EQ(mine.Value("NOMECOMPLETO"), vb::Variant("ANA"));
    EXPECT_EQ(theirs.Value("NOMECOMPLETO"), vb::Variant("ANA"));

    const auto start = std::chrono::steady_clock::now();
    // The save ends the reads of both connections first, so it does not wait on a lock its own
    // process holds.
    theirs.AddNew();
    theirs["NOMECOMPLETO"] = "BRUNO";
    theirs.Update();
    second.Execute("UPDATE CLIENTES SET CIDADE = 'RIO'");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1))
        << "a save never waits for the reads of its own process";
    // After a requery, mine sees the new row and the update.
    mine.Requery();
    mine.MoveLast();
    EXPECT_EQ(mine.RecordCount(), 2);
    EXPECT_EQ(mine.Value("CIDADE"), vb::Variant("RIO"));
}

// Copying to a floppy's file reads the main file inside the batch's one read transaction; a
// write to the main file, by whatever name, still ends that transaction first.
TEST_F(ConcurrencyTest, WritingAnotherFileLeavesTheBatchReadingThisOne) {
    AddOwners({"ANA", "BIA"});
    const std::string path = Path("QUORVAL.MDB");
    Database floppy = Database::Create(Path("DISQUETE.MDB"));
    TableDef copies("CLIENTES");
    copies.AppendField(copies.CreateField("NOMECOMPLETO", FieldType::Text));
    floppy.AppendTableDef(copies);
    // The symlink gives the main file a second name; a write through it must count as a write to
    // the same file.
    std::filesystem::create_symlink(path, Path("ATALHO.MDB"));
    Database throughLink = Database::Open(Path("ATALHO.MDB"));

    const ReadBatch batch;
    Recordset owners = database_.OpenRecordset("CLIENTES");
    {
        // The copying transaction is on the floppy file, and writing there leaves the batch's read
        // of the main file open.
        Transaction copying(floppy);
        for (; !owners.Eof(); owners.MoveNext())
            floppy.Execute("INSERT INTO CLIENTES (NOMECOMPLETO) VALUES (?)", {owners.Value("NOMECOMPLETO")});
        EXPECT_EQ(SaveWithoutWaiting(path, "CAIO"), SQLITE_BUSY) << "the main file is read in one transaction";
        copying.Commit();
    }
    EXPECT_EQ(floppy.OpenRecordset("CLIENTES", RecordsetType::Table).RecordCount(), 2);

    const auto start = std::chrono::steady_clock::now();
    throughLink.Execute("UPDATE CLIENTES SET CIDADE = 'RIO'");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1))
        << "a write to the same file under another name ends the batch's reads first";
    owners.MoveFirst();
    EXPECT_EQ(owners.Value("CIDADE"), vb::Variant("RIO"));
}

TEST_F(ConcurrencyTest, ALongReadBatchLetsAnotherWorkstationsSaveThrough) {
    AddOwners({"ANA"});
    const std::string path = Path("QUORVAL.MDB");
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    // The child waits for the go byte, so it saves only once the batch is reading.
    const pid_t saver = Spawn([&] {
        char byte = 0;
        if (::read(go[0], &byte, 1) != 1) throw std::runtime_error("no go");
        Database database = Database::Open(path);
        database.Execute("INSERT INTO CLIENTES (NOMECOMPLETO) VALUES ('BRUNO')");
    });
    const ReadBatch batch;
    Recordset owners = database_.OpenRecordset("CLIENTES");
    owners.MoveFirst();
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    bool saved = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // Move 0 rereads the row every 5 ms for up to 3 s, keeping the batch reading while the child
    // tries to save.
    while (!saved && std::chrono::steady_clock::now() < end) {
        owners.Move(0);
        int status = 0;
        // WNOHANG polls without blocking; the save counts only when the child has exited with
        // status 0.
        saved = ::waitpid(saver, &status, WNOHANG) == saver && status == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(saved) << "the save went through while the batch went on reading";
    // If the save never finished, the child is still reaped.
    if (!saved) Wait(saver);
    ::close(go[0]);
    ::close(go[1]);
}

TEST_F(ConcurrencyTest, TwoProcessesAddingAtOnceLoseNothing) {
    const std::string path = Path("QUORVAL.MDB");
    auto writer = [&](const std::string& prefix) {
        // Each writer adds 150 owners, and every tenth save also edits the last row's city, mixing
        // inserts and updates between the two processes.
        return Spawn([&path, prefix] {
            Database database = Database::Open(path);
            Recordset owners = database.OpenRecordset("CLIENTES");
            for (int i = 0; i < 150; ++i) {
                owners.AddNew();
                owners["NOMECOMPLETO"] = prefix + std::to_string(i);
                owners.Update();
                if (i % 10 == 0) {
                    owners.MoveLast();
                    owners.Edit();
                    owners["CIDADE"] = prefix;
                    owners.Update();
                }
            }
        });
    };
    const pid_t first = writer("FIRST ");
    const pid_t second = writer("SECOND ");
    EXPECT_EQ(Wait(first), 0);
    EXPECT_EQ(Wait(second), 0);
    // 150 rows from each process, none lost.
    EXPECT_EQ(Count(), 300);
}

TEST_F(ConcurrencyTest, ProcessKilledInTheMiddleOfATransactionLeavesTheDataIntact) {
    AddOwners({"BEFORE"});
    database_.Close();
    const std::string path = Path("QUORVAL.MDB");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = Spawn([&] {
        Database database = Database::Open(path);
        database.BeginTrans();
        Recordset owners = database.OpenRecordset("CLIENTES");
        // Enough to spill pages into the file before the commit that never comes.
        for (int i = 0; i < 4000; ++i) {
            owners.AddNew();
            owners["NOMECOMPLETO"] = "HALF " + std::to_string(i);
            owners["CLINICA"] = std::string(2000, 'x');
            owners.Update();
        }
        // The byte tells the parent the inserts are done; the child then pauses with the
        // transaction still open until it is killed.
        const char byte = 1;
        (void)!::write(ready[1], &byte, 1);
        ::pause();
    });
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::kill(child, SIGKILL);
    // SIGKILL gives the child no chance to roll back, and Wait reaps it.
    Wait(child);
    ::close(ready[0]);
    ::close(ready[1]);

    EXPECT_TRUE(std::filesystem::exists(path + "-journal")) << "the crash left a hot journal";
    // Opening rolls the hot journal back, leaving only the row saved before.
    Database reopened = Database::Open(path);
    Recordset owners = reopened.OpenRecordset("CLIENTES");
    EXPECT_EQ(owners.Value("NOMECOMPLETO"), vb::Variant("BEFORE"));
    owners.MoveLast();
    EXPECT_EQ(owners.RecordCount(), 1);
    owners.Close();
    reopened.Close();
    // RepairDatabase finds nothing wrong and moves nothing aside.
    EXPECT_EQ(ErrorOf([&] { RepairDatabase(path); }), 0);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged")) << "the file was sound";
}

TEST_F(ConcurrencyTest, SavesOfAnotherProcessWhileCompactingAreNeverLost) {
    database_.Close();
    const std::string path = Path("QUORVAL.MDB");
    constexpr int kSaves = 120;
    // Saves one owner at a time, as a window does, trying again while the file is in use;
    // any other refusal fails the writer.
    const pid_t writer = Spawn([&path] {
        for (int i = 0; i < kSaves; ++i) {
            while (true) {
                try {
                    Database database = Database::Open(path);
                    database.Execute("INSERT INTO CLIENTES (NOMECOMPLETO) VALUES (?)", {"SAVED " + std::to_string(i)});
                    break;
                } catch (const vb::RuntimeError& error) {
                    // FileInUse, met while a compacting holds the file, is retried with a new
                    // opening; any other error leaves the loop and fails the child.
                    if (error.Number() != err::FileInUse) throw;
                }
            }
        }
    });
    int compactions = 0;
    int status = 0;
    // Compacts over and over while the writer runs; waitpid returns 0 until it ends, each success
    // is counted and refusals are ignored.
    while (::waitpid(writer, &status, WNOHANG) == 0) {
        if (ErrorOf([&] { CompactInPlace(path, Path("QuorvalTemp.mdb"), Path("QUORVAL.BAK")); }) == 0) ++compactions;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer met only 'in use'";
    EXPECT_GT(compactions, 0);
    EXPECT_EQ(Count(), kSaves);
}

TEST_F(ConcurrencyTest, ACompactingKilledAtAnyStepLeavesTheWholeDatabaseInPlace) {
    AddOwners({"ANA", "BIA", "CAIO"});
    database_.Close();
    const std::string path = Path("QUORVAL.MDB");
    // The child is stopped at each compacting step in turn: copy written, backup made, files
    // swapped.
    for (const CompactStep stop : {CompactStep::CopyWritten, CompactStep::BackupMade, CompactStep::Swapped}) {
        const pid_t child = Spawn([&] {
            ObserveCompactSteps([stop](CompactStep step) {
                // SIGSTOP freezes the child with whatever it holds at that step.
                if (step == stop) ::raise(SIGSTOP);
            });
            CompactInPlace(path, Path("QuorvalTemp.mdb"), Path("QUORVAL.BAK"));
        });
        int status = 0;
        // WUNTRACED makes waitpid return when the child stops, not only when it ends.
        ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
        ASSERT_TRUE(WIFSTOPPED(status));
        EXPECT_EQ(ErrorOf([&] { Database::Open(path); }), err::FileInUse) << "nobody gets in before the swap is done";
        ::kill(child, SIGKILL);
        // Killed while stopped, the child never finishes the compacting.
        Wait(child);

        // Whatever step it died at, the file under the name holds all three owners.
        EXPECT_EQ(Count(), 3) << "stopped at step " << static_cast<int>(stop);
        // A later compacting succeeds and removes the leftover temporary copy.
        EXPECT_EQ(ErrorOf([&] { CompactInPlace(path, Path("QuorvalTemp.mdb"), Path("QUORVAL.BAK")); }), 0);
        EXPECT_EQ(Count(), 3);
        EXPECT_FALSE(std::filesystem::exists(Path("QuorvalTemp.mdb")));
    }
}

}  // namespace
}  // namespace db::testing
