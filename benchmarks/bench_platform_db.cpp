// Record sets on a clinic of twenty years (50,000 owners, 100,000 animals, 1,000,000 cash-book
// entries) against the same work done with SQLite directly. The database is built once in the
// temporary folder and kept for later runs.

#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/vb/datetime.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

constexpr int kOwners = 50'000;
constexpr int kAnimals = 100'000;
constexpr int kCashBook = 1'000'000;

std::string OwnerName(int i) { return "PROPRIETÁRIO D'ÁVILA " + std::to_string(i * 7919 % kOwners); }

std::string DatabasePath() { return (std::filesystem::temp_directory_path() / "quorval-bench-v1.mdb").string(); }

db::FieldDef Field(const db::TableDef& table, const char* name, db::FieldType type, int size = 0) {
    db::FieldDef field = table.CreateField(name, type);
    field.size = size;
    field.allowZeroLength = true;
    return field;
}

db::TableDef Owners() {
    db::TableDef table("CLIENTES");
    db::FieldDef counter = table.CreateField("CONTADOR", db::FieldType::Long);
    counter.attributes = db::kAutoIncrField;
    table.AppendField(counter);
    db::FieldDef name = Field(table, "NOMECOMPLETO", db::FieldType::Text, 50);
    name.required = true;
    name.allowZeroLength = false;
    table.AppendField(name);
    table.AppendField(Field(table, "ENDERECO", db::FieldType::Text, 35));
    table.AppendField(Field(table, "CIDADE", db::FieldType::Text, 15));
    table.AppendField(Field(table, "FONE", db::FieldType::Text, 15));
    table.AppendField(Field(table, "DIVIDA", db::FieldType::Boolean));
    table.AppendField(Field(table, "OBSERVACAO", db::FieldType::Memo));
    db::IndexDef index = table.CreateIndex("IndiceNome");
    index.fields = {"NOMECOMPLETO"};
    index.primary = index.unique = true;
    table.AppendIndex(index);
    return table;
}

db::TableDef Animals() {
    db::TableDef table("ANIMAIS");
    db::FieldDef counter = table.CreateField("CONTADOR", db::FieldType::Long);
    counter.attributes = db::kAutoIncrField;
    table.AppendField(counter);
    table.AppendField(Field(table, "CODPROP", db::FieldType::Long));
    table.AppendField(Field(table, "NOMECOMPLETO", db::FieldType::Text, 50));
    table.AppendField(Field(table, "NOMEANIMAL", db::FieldType::Text, 10));
    table.AppendField(Field(table, "ESPECIE", db::FieldType::Text, 6));
    table.AppendField(Field(table, "CLINICA", db::FieldType::Memo));
    table.AppendField(Field(table, "OBITO", db::FieldType::Boolean));
    db::IndexDef index = table.CreateIndex("IndiceNome");
    index.fields = {"NOMECOMPLETO", "CONTADOR"};
    index.primary = index.unique = true;
    table.AppendIndex(index);
    return table;
}

db::TableDef CashBook() {
    db::TableDef table("LIVROCAIXA");
    db::FieldDef counter = table.CreateField("CONTADOR", db::FieldType::Long);
    counter.attributes = db::kAutoIncrField;
    table.AppendField(counter);
    table.AppendField(Field(table, "ULTALT", db::FieldType::Date));
    table.AppendField(Field(table, "NOMECOMPLETO", db::FieldType::Text, 50));
    table.AppendField(Field(table, "OBSDIVIDA", db::FieldType::Text, 25));
    table.AppendField(Field(table, "CREDITO", db::FieldType::Currency));
    table.AppendField(Field(table, "DEB1", db::FieldType::Currency));
    db::IndexDef index = table.CreateIndex("IndiceData");
    index.fields = {"ULTALT", "CONTADOR"};
    index.primary = index.unique = true;
    table.AppendIndex(index);
    return table;
}

// Rows go in through SQLite directly: building the fixture is not what is measured.
void Build(const std::string& path) {
    // Rows are written under a side name and renamed only once they are committed, so the final
    // path never holds a half-built file; a side file left by an earlier run is removed first.
    const std::string building = path + ".building";
    std::filesystem::remove(building);
    {
        db::Database database = db::Database::Create(building);
        database.AppendTableDef(Owners());
        database.AppendTableDef(Animals());
        database.AppendTableDef(CashBook());
    }
    sqlite3* raw = nullptr;
    sqlite3_open(building.c_str(), &raw);
    // Registered on the raw handle too, so rows go in under the same collation the layer uses when
    // it reads them back.
    db::detail::RegisterFunctions(raw);
    // All 1,150,000 inserts run in one transaction and are committed once at the end.
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    // Each statement is prepared once, then for every row it is bound, stepped and reset; reset
    // keeps the bindings, so columns rebound on each row simply overwrite the old ones.
    auto fill = [&](const char* sql, int count, auto bind) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr);
        for (int i = 0; i < count; ++i) {
            bind(statement, i);
            sqlite3_step(statement);
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
    };
    // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because the bound strings
    // are temporaries that die when the call returns.
    auto text = [](sqlite3_stmt* s, int column, const std::string& value) {
        sqlite3_bind_text(s, column, value.c_str(), -1, SQLITE_TRANSIENT);
    };
    fill(
        "INSERT INTO CLIENTES (NOMECOMPLETO, ENDERECO, CIDADE, FONE, DIVIDA, OBSERVACAO) "
        "VALUES (?, 'RUA DAS FLORES 123', 'CAMPINAS', '(19) 3232-0000', 0, 'cliente antigo')",
        kOwners, [&](sqlite3_stmt* s, int i) { text(s, 1, OwnerName(i)); });
    fill(
        "INSERT INTO ANIMAIS (CODPROP, NOMECOMPLETO, NOMEANIMAL, ESPECIE, CLINICA, OBITO) "
        "VALUES (?, ?, ?, 'CANINA', 'vacinado; sem queixas', 0)",
        kAnimals, [&](sqlite3_stmt* s, int i) {
            // Animal i belongs to the owner inserted in position i % kOwners, counting from 1, and
            // copies that owner's name. Each owner therefore gets two animals: for example, i = 3
            // and i = 50,003 both point at owner 4.
            sqlite3_bind_int(s, 1, i % kOwners + 1);
            text(s, 2, OwnerName(i % kOwners));
            // The longest name, "REX 99999", is nine characters, which fits the 10-character
            // field.
            text(s, 3, "REX " + std::to_string(i));
        });
    const double firstDay = vb::DateFromParts({2000, 1, 1}).serial;
    fill(
        "INSERT INTO LIVROCAIXA (ULTALT, NOMECOMPLETO, OBSDIVIDA, CREDITO, DEB1) "
        "VALUES (?, ?, 'CONSULTA', 120.5, 0)",
        kCashBook, [&](sqlite3_stmt* s, int i) {
            // Integer division puts 137 entries on each day. For example, i = 0 to 136 fall on the
            // first day and i = 137 on the next. One million entries cover about 7,300 days,
            // roughly twenty years from 2000.
            const vb::DateParts day = vb::SplitDate(vb::Date{firstDay + i / 137});
            char iso[16];
            // Dates are stored as ISO text, which is why the raw find further down can select a
            // day with a plain string range.
            std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", day.year, day.month, day.day);
            text(s, 1, iso);
            text(s, 2, OwnerName(i % kOwners));
        });
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    // Renaming happens after COMMIT and close, so the file is complete when it appears under its
    // final name.
    std::filesystem::rename(building, path);
}

// The function-local static builds or finds the fixture only once per process, the first time any
// benchmark asks for it.
const std::string& Fixture() {
    static const std::string path = [] {
        const std::string p = DatabasePath();
        if (!std::filesystem::exists(p)) Build(p);
        return p;
    }();
    return path;
}

// A plain SQLite connection on the fixture, with the same collation the layer registers.
struct RawDatabase {
    RawDatabase() {
        // Opened without SQLITE_OPEN_CREATE, so the file must already exist; calling Fixture()
        // first makes sure it does.
        sqlite3_open_v2(Fixture().c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
        db::detail::RegisterFunctions(handle);
    }
    ~RawDatabase() { sqlite3_close(handle); }
    sqlite3* handle = nullptr;
};

// Every rowid in index order, then one row: what opening a dynaset and showing its first row
// costs when done by hand.
void StepAll(sqlite3* raw, const char* membership, const char* fetch, bool last) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(raw, membership, -1, &statement, nullptr);
    std::vector<sqlite3_int64> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(sqlite3_column_int64(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(raw, fetch, -1, &statement, nullptr);
    sqlite3_bind_int64(statement, 1, last ? rows.back() : rows.front());
    sqlite3_step(statement);
    // Column 1 is the second column of the fetched row. Reading it keeps the fetch from being
    // optimized away.
    benchmark::DoNotOptimize(sqlite3_column_text(statement, 1));
    sqlite3_finalize(statement);
}

// Each iteration opens a fresh dynaset on the whole owners table and reads the first row's name.
void BM_OpenOwnersDynaset(benchmark::State& state) {
    db::Database database = db::Database::Open(Fixture());
    for (auto _ : state) {
        db::Recordset owners = database.OpenRecordset("CLIENTES");
        benchmark::DoNotOptimize(owners.Value("NOMECOMPLETO"));
    }
}
BENCHMARK(BM_OpenOwnersDynaset)->Unit(benchmark::kMillisecond);

void BM_OpenOwnersRaw(benchmark::State& state) {
    RawDatabase raw;
    for (auto _ : state)
        StepAll(raw.handle, "SELECT rowid FROM CLIENTES ORDER BY NOMECOMPLETO, rowid",
                "SELECT * FROM CLIENTES WHERE rowid = ?", false);
}
BENCHMARK(BM_OpenOwnersRaw)->Unit(benchmark::kMillisecond);

// Adds moving to the last row and counting the rows on top of the open.
void BM_OwnersMoveLast(benchmark::State& state) {
    db::Database database = db::Database::Open(Fixture());
    for (auto _ : state) {
        db::Recordset owners = database.OpenRecordset("CLIENTES");
        owners.MoveLast();
        benchmark::DoNotOptimize(owners.RecordCount());
    }
}
BENCHMARK(BM_OwnersMoveLast)->Unit(benchmark::kMillisecond);

void BM_OwnersMoveLastRaw(benchmark::State& state) {
    RawDatabase raw;
    for (auto _ : state)
        StepAll(raw.handle, "SELECT rowid FROM CLIENTES ORDER BY NOMECOMPLETO, rowid",
                "SELECT * FROM CLIENTES WHERE rowid = ?", true);
}
BENCHMARK(BM_OwnersMoveLastRaw)->Unit(benchmark::kMillisecond);

// A find on a dynaset already open (the record window keeps its owners' dynaset).
void BM_FindOwnerByName(benchmark::State& state) {
    db::Database database = db::Database::Open(Fixture());
    db::Recordset owners = database.OpenRecordset("CLIENTES");
    // Seed 7 is shared with the raw counterpart, so both look up the same sequence of names.
    std::mt19937 random(7);
    for (auto _ : state) {
        // Every lookup should match, because OwnerName covers all of 0 to kOwners-1.
        owners.FindFirst("NOMECOMPLETO = ?", {OwnerName(static_cast<int>(random() % kOwners))});
        benchmark::DoNotOptimize(owners.NoMatch());
    }
}
BENCHMARK(BM_FindOwnerByName)->Unit(benchmark::kMicrosecond);

void BM_FindOwnerByNameRaw(benchmark::State& state) {
    RawDatabase raw;
    sqlite3_stmt* find = nullptr;
    // The statement is prepared once. Each step returns the single owner with the given name,
    // reached through the name index.
    sqlite3_prepare_v2(raw.handle, "SELECT * FROM CLIENTES WHERE NOMECOMPLETO = ?", -1, &find, nullptr);
    std::mt19937 random(7);
    for (auto _ : state) {
        const std::string name = OwnerName(static_cast<int>(random() % kOwners));
        sqlite3_bind_text(find, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(find);
        benchmark::DoNotOptimize(sqlite3_column_text(find, 1));
        sqlite3_reset(find);
    }
    sqlite3_finalize(find);
}
BENCHMARK(BM_FindOwnerByNameRaw)->Unit(benchmark::kMicrosecond);

// Opening the dynaset and finding one name in it, as a window does when it loads.
void BM_OpenAndFindOwner(benchmark::State& state) {
    db::Database database = db::Database::Open(Fixture());
    // A different seed from the find-only benchmark, so the two draw different name sequences.
    std::mt19937 random(11);
    for (auto _ : state) {
        db::Recordset owners = database.OpenRecordset("CLIENTES");
        owners.FindFirst("NOMECOMPLETO = ?", {OwnerName(static_cast<int>(random() % kOwners))});
        benchmark::DoNotOptimize(owners.NoMatch());
    }
}
BENCHMARK(BM_OpenAndFindOwner)->Unit(benchmark::kMillisecond);

void BM_AnimalsOfOwner(benchmark::State& state) {
    db::Database database = db::Database::Open(Fixture());
    std::mt19937 random(13);
    for (auto _ : state) {
        // Opens a parameterized query as a dynaset. With the fixture's data, each owner id from 1
        // to 50,000 has exactly two animals.
        db::Recordset animals =
            database.OpenRecordset("SELECT * FROM ANIMAIS WHERE CODPROP = ?", db::RecordsetType::Dynaset,
                                   {static_cast<std::int32_t>(random() % kOwners + 1)});
        benchmark::DoNotOptimize(animals.RecordCount());
    }
}
BENCHMARK(BM_AnimalsOfOwner)->Unit(benchmark::kMillisecond);

void BM_AnimalsOfOwnerRaw(benchmark::State& state) {
    RawDatabase raw;
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(raw.handle,
                       "SELECT rowid FROM ANIMAIS WHERE CODPROP = ? ORDER BY +NOMECOMPLETO, +CONTADOR, rowid", -1,
                       &query, nullptr);
    std::mt19937 random(13);
    for (auto _ : state) {
        // Ids run from 1 to 50,000, the same range used when the animals were inserted.
        sqlite3_bind_int(query, 1, static_cast<int>(random() % kOwners + 1));
        while (sqlite3_step(query) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int64(query, 0));
        sqlite3_reset(query);
    }
    sqlite3_finalize(query);
}
BENCHMARK(BM_AnimalsOfOwnerRaw)->Unit(benchmark::kMillisecond);

void BM_OpenCashBookMoveLast(benchmark::State& state) {
    db::Database database = db::Database::Open(Fixture());
    for (auto _ : state) {
        // A full open over the million cash-book rows, followed by moving to the last one in
        // ULTALT, CONTADOR order.
        db::Recordset book = database.OpenRecordset("LIVROCAIXA");
        book.MoveLast();
        benchmark::DoNotOptimize(book.Value("ULTALT"));
    }
}
BENCHMARK(BM_OpenCashBookMoveLast)->Unit(benchmark::kMillisecond);

void BM_OpenCashBookMoveLastRaw(benchmark::State& state) {
    RawDatabase raw;
    for (auto _ : state)
        StepAll(raw.handle, "SELECT rowid FROM LIVROCAIXA ORDER BY ULTALT, CONTADOR, rowid",
                "SELECT * FROM LIVROCAIXA WHERE rowid = ?", true);
}
BENCHMARK(BM_OpenCashBookMoveLastRaw)->Unit(benchmark::kMillisecond);

// The cash book's find of a day by its regional text.
void BM_FindCashBookDay(benchmark::State& state) {
    db::Database database = db::Database::Open(Fixture());
    db::Recordset book = database.OpenRecordset("LIVROCAIXA");
    for (auto _ : state) {
        // The pattern is the day written as day/month/year, with * as the trailing wildcard;
        // 2008-03-15 lies inside the fixture's range of dates.
        book.FindFirst("ULTALT like ?", {"15/03/2008*"});
        benchmark::DoNotOptimize(book.NoMatch());
    }
}
BENCHMARK(BM_FindCashBookDay)->Unit(benchmark::kMillisecond);

// The cash-book window opening on the book and finding a day at once.
void BM_OpenCashBookAndFindDay(benchmark::State& state) {
    db::Database database = db::Database::Open(Fixture());
    for (auto _ : state) {
        db::Recordset book = database.OpenRecordset("LIVROCAIXA");
        // Unlike the previous benchmark, the open of the million-row dynaset is timed together
        // with the find.
        book.FindFirst("ULTALT like ?", {"15/03/2008*"});
        benchmark::DoNotOptimize(book.NoMatch());
    }
}
BENCHMARK(BM_OpenCashBookAndFindDay)->Unit(benchmark::kMillisecond);

void BM_FindCashBookDayRaw(benchmark::State& state) {
    RawDatabase raw;
    sqlite3_stmt* find = nullptr;
    // Selects the same day as a half-open ISO string range on the stored text, and takes the first
    // row in book order.
    sqlite3_prepare_v2(raw.handle,
                       "SELECT rowid FROM LIVROCAIXA WHERE ULTALT >= '2008-03-15' AND ULTALT < '2008-03-16' "
                       "ORDER BY ULTALT, CONTADOR LIMIT 1",
                       -1, &find, nullptr);
    for (auto _ : state) {
        // No parameters are bound. Reset rewinds the statement, so every iteration repeats the
        // identical seek.
        sqlite3_step(find);
        benchmark::DoNotOptimize(sqlite3_column_int64(find, 0));
        sqlite3_reset(find);
    }
    sqlite3_finalize(find);
}
BENCHMARK(BM_FindCashBookDayRaw)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main(), which runs every benchmark registered above.
BENCHMARK_MAIN();
