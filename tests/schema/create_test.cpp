/*
 * Tests that build the main and drug database files in a temporary program folder and check them
 * against the schema specs. The checks cover field and index definitions, seed rows, page size,
 * where files land and what remains after failures. The DatabaseCreation fixture fixes the clock,
 * so seeded dates are known, and opens each created file through fs::HostPath. The helpers compare
 * what the engine reports with the specs after converting both sides to their stored form. A
 * parameterized suite adds single rows to fresh files and checks which engine error number, if
 * any, each one raises.
 */
#include "platform/db/database.h"
#include "platform/db/engine_errors.h"
#include "platform/fs/paths.h"
#include "platform/fs/testing.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "schema/create.h"
#include "schema/drug_database.h"
#include "schema/main_database.h"
#include "variant_printer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace schema {
namespace {

namespace stdfs = std::filesystem;

// Returns the Number of the vb::RuntimeError that call throws, or 0 when it returns normally. Any
// other exception type passes through and fails the test.
template <typename Call>
int RaisedError(Call&& call) {
    try {
        call();
    } catch (const vb::RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

// Lists only the direct entries of folder, as a sorted set of names. Tests compare the whole
// listing, so any stray file makes them fail.
std::set<std::string> FolderEntries(const stdfs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : stdfs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A value as a field of `type` holds it once stored. A Boolean is never without a value.
vb::Variant Stored(FieldType type, const vb::Variant& value) {
    // Lets a spec default written loosely match what the engine reports. A Currency default given
    // as the text "0" and a stored Currency 0 both become CCur 0. Single and Double values pass
    // through unchanged.
    if (value.IsEmpty() || value.IsNull())
        return type == FieldType::Boolean ? vb::Variant(false) : vb::Variant(vb::Null{});
    switch (type) {
    case FieldType::Integer: return vb::CInt(value);
    case FieldType::Long: return vb::CLng(value);
    case FieldType::Currency: return vb::CCur(value);
    case FieldType::Date: return vb::CDate(value);
    case FieldType::Text:
    case FieldType::Memo: return vb::CStr(value);
    default: return value;
    }
}

void ExpectTableDefsMatch(const db::Database& database, const std::vector<TableSpec>& specs) {
    const std::vector<db::TableDef> tables = database.TableDefs();
    // Tables, fields and indexes are matched by position, so each spec list must be in the order
    // the database returns them.
    ASSERT_EQ(tables.size(), specs.size());
    for (std::size_t t = 0; t < specs.size(); ++t) {
        const TableSpec& spec = specs[t];
        const db::TableDef& table = tables[t];
        SCOPED_TRACE(spec.name);
        EXPECT_EQ(table.Name(), spec.name);
        ASSERT_EQ(table.Fields().size(), spec.fields.size());
        for (std::size_t f = 0; f < spec.fields.size(); ++f) {
            const FieldSpec& expected = spec.fields[f];
            const db::FieldDef& field = table.Fields()[f];
            SCOPED_TRACE(expected.name);
            EXPECT_EQ(field.name, expected.name);
            EXPECT_EQ(field.type, expected.type);
            if (field.type == FieldType::Text) {
                // A Text spec with size 0 gives no size, and the field must then carry the
                // engine's default text size.
                EXPECT_EQ(field.size, expected.size > 0 ? expected.size : db::kDefaultTextSize);
            }
            EXPECT_EQ(field.IsAutoIncrement(), expected.autoIncrement);
            EXPECT_EQ(field.required, expected.required);
            EXPECT_EQ(field.allowZeroLength, expected.allowZeroLength);
            EXPECT_EQ(Stored(field.type, field.defaultValue), Stored(expected.type, expected.defaultValue));
        }
        ASSERT_EQ(table.Indexes().size(), spec.indexes.size());
        for (std::size_t i = 0; i < spec.indexes.size(); ++i) {
            const IndexSpec& expected = spec.indexes[i];
            const db::IndexDef& index = table.Indexes()[i];
            EXPECT_EQ(index.name, expected.name);
            EXPECT_EQ(index.fields, expected.fields);
            EXPECT_EQ(index.primary, expected.primary) << expected.name;
            EXPECT_EQ(index.unique, expected.unique) << expected.name;
        }
    }
}

// Each table holds its one seed row: the fields named hold their values, the counter 1, the
// fields with a default their default, the flags false, and nothing else a value.
void ExpectSeeded(db::Database& database, const std::vector<TableSpec>& specs, const std::vector<SeedRow>& rows) {
    for (const SeedRow& row : rows) {
        SCOPED_TRACE(row.table);
        const TableSpec& spec = *FindTable(specs, row.table);
        db::Recordset recordset = database.OpenRecordset(row.table, db::RecordsetType::Table);
        ASSERT_EQ(recordset.RecordCount(), 1);
        for (const FieldSpec& field : spec.fields) {
            SCOPED_TRACE(field.name);
            vb::Variant expected = Stored(field.type, field.defaultValue);
            if (field.autoIncrement) expected = std::int32_t{1};
            for (const auto& [name, value] : row.values) {
                // A seed value applies when FindField resolves its name to this very field. So how
                // a name may be spelled is decided by FindField, not by string equality here.
                if (spec.FindField(name) == &field) expected = Stored(field.type, value);
            }
            EXPECT_EQ(recordset.Value(field.name), expected);
        }
    }
}

// The page size in a database file's header (bytes 16-17, big-endian; 1 stands for 65536).
int PageSizeInHeader(const stdfs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[18] = {};
    // A file shorter than 18 bytes leaves the missing bytes zero, so the result comes out as 0.
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // For example, bytes 0x10, 0x00 give 16 << 8 = 4096. Bytes 0x00, 0x01 give 1, which stands for
    // 65536 because that does not fit in two bytes.
    const int size = header[16] << 8 | header[17];
    return size == 1 ? 65536 : size;
}

class DatabaseCreation : public ::testing::Test {
protected:
    // The create functions receive these program-form paths as they are, while the test opens
    // files only after fs::HostPath. Both forms must reach the same file.
    static std::string MainPath() { return fs::AppPath() + "\\QUORVAL.MDB"; }
    static std::string DrugPath() { return fs::AppPath() + "\\kzn\\medicamentos.kzn"; }

    // Each test gets its own program folder. The listings of root.ProgramFolder() showing the
    // created files rely on fs::AppPath() pointing into it.
    fs::TemporaryRoot root;
    // The clock's day with no time of day: the value that dated seed rows must hold even though
    // the clock reads 14:30.
    const vb::Date today = vb::DateFromParts({.year = 2026, .month = 3, .day = 9});
    vb::ScopedClock clock{vb::DateFromParts({.year = 2026, .month = 3, .day = 9, .hour = 14, .minute = 30})};
};

TEST_F(DatabaseCreation, MainDatabaseHoldsItsTablesAndSeedRows) {
    CreateMainDatabase(MainPath());

    // Only the finished file may remain, with no journal or temporary name beside it.
    EXPECT_EQ(FolderEntries(root.ProgramFolder()), std::set<std::string>{"QUORVAL.MDB"});
    db::Database database = db::Database::Open(fs::HostPath(MainPath()).string());
    ExpectTableDefsMatch(database, MainDatabaseTables());
    ExpectSeeded(database, MainDatabaseTables(), MainDatabaseSeedRows(today));
    EXPECT_EQ(PageSizeInHeader(fs::HostPath(MainPath())), 65536)
        << "the file workstations share is read in large pages";
}

TEST_F(DatabaseCreation, DrugDatabaseIsMadeWithItsMissingFolder) {
    // The kzn folder is absent beforehand, so CreateDrugDatabase must make it.
    ASSERT_FALSE(stdfs::exists(root.ProgramFolder() / "kzn"));

    CreateDrugDatabase(DrugPath());

    EXPECT_EQ(FolderEntries(root.ProgramFolder() / "kzn"), std::set<std::string>{"medicamentos.kzn"});
    db::Database database = db::Database::Open(fs::HostPath(DrugPath()).string());
    ExpectTableDefsMatch(database, DrugDatabaseTables());
    ExpectSeeded(database, DrugDatabaseTables(), DrugDatabaseSeedRows());
    // The drug file keeps 4096-byte pages, unlike the main file's 65536.
    EXPECT_EQ(PageSizeInHeader(fs::HostPath(DrugPath())), 4096);
}

TEST_F(DatabaseCreation, DrugDatabaseGoesIntoAnExistingFolderOfAnyCase) {
    stdfs::create_directory(root.ProgramFolder() / "KZN");

    CreateDrugDatabase(DrugPath());

    // Only the upper-case folder remains, so the path's "kzn" was matched to it without regard to
    // case and no second folder was made.
    EXPECT_EQ(FolderEntries(root.ProgramFolder()), std::set<std::string>{"KZN"});
    EXPECT_TRUE(stdfs::exists(root.ProgramFolder() / "KZN" / "medicamentos.kzn"));
}

TEST_F(DatabaseCreation, DatedSeedRowsHoldTheDayWithoutItsTime) {
    CreateMainDatabase(MainPath());
    db::Database database = db::Database::Open(fs::HostPath(MainPath()).string());

    for (const char* table : {"LIVROCAIXA", "LIVROCAIXAVELHO", "CaixaPetShop"})
        EXPECT_EQ(database.OpenRecordset(table).Value("UltAlt"), vb::Variant(today)) << table;
    EXPECT_EQ(database.OpenRecordset("AGENDA").Value("DATA"), vb::Variant(today));
    // Dolar's seed row carries a fixed day of its own rather than the clock's day.
    EXPECT_EQ(database.OpenRecordset("Dolar").Value("Data"),
              vb::Variant(vb::DateFromParts({.year = 1111, .month = 11, .day = 11})));
}

TEST_F(DatabaseCreation, AnExistingFileOfAnyCaseIsLeftUntouched) {
    const stdfs::path existing = root.ProgramFolder() / "quorval.mdb";
    // A file whose name differs only in case must count as the database already being there.
    std::ofstream(existing) << "dados da clínica";

    EXPECT_EQ(RaisedError([] { CreateMainDatabase(MainPath()); }), db::err::DatabaseExists);

    EXPECT_EQ(FolderEntries(root.ProgramFolder()), std::set<std::string>{"quorval.mdb"});
    std::ifstream in(existing);
    // The unchanged contents show the existing file was not overwritten.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "dados da clínica");
}

TEST_F(DatabaseCreation, AFailedBuildLeavesNothingBehind) {
    // The second table's seed row breaks its required field.
    const std::vector<TableSpec> tables = {MainDatabaseTables()[0], MainDatabaseTables()[4]};
    // LIVROCAIXA's row supplies its required ULTALT, so the build gets past that table and fails
    // only on CLIENTES.
    const std::vector<SeedRow> rows = {{"LIVROCAIXA", {{"ULTALT", today}}}, {"CLIENTES", {}}};

    EXPECT_EQ(RaisedError([&] { CreateDatabase(MainPath(), tables, rows); }), db::err::RequiredField);

    // An empty folder shows a failed build removes everything it had started to write.
    EXPECT_TRUE(FolderEntries(root.ProgramFolder()).empty());
}

TEST_F(DatabaseCreation, WhatACrashedBuildLeftIsClearedByTheNextOne) {
    // Files named like the temporary file, journal and replacement of an earlier build; the next
    // build must remove all three.
    for (const char* leftover : {"~QUORVAL.MDB.4242", "~QUORVAL.MDB.4242-journal", "QUORVAL.MDB-new77"})
        std::ofstream(root.ProgramFolder() / leftover) << "half a database";

    CreateMainDatabase(MainPath());

    EXPECT_EQ(FolderEntries(root.ProgramFolder()), std::set<std::string>{"QUORVAL.MDB"});
}

TEST_F(DatabaseCreation, MissingProgramFolderIsNotMadeForTheDrugDatabase) {
    // The folder above kzn does not exist. Only kzn itself is made on demand, so the call must
    // fail and create nothing.
    const std::string path = fs::AppPath() + "\\ausente\\kzn\\medicamentos.kzn";

    EXPECT_NE(RaisedError([&] { CreateDrugDatabase(path); }), 0);

    EXPECT_FALSE(stdfs::exists(root.ProgramFolder() / "ausente"));
}

// The rules the new files keep for the rows the windows add.
struct RowCase {
    // Also becomes the test's name, after the conversion below.
    const char* description;
    const char* table;
    std::vector<std::pair<std::string, vb::Variant>> values;
    int error;  // 0: the row is saved
};

class NewDatabaseRows : public DatabaseCreation, public ::testing::WithParamInterface<RowCase> {};

TEST_P(NewDatabaseRows, AreSavedOrRefusedAsTheirTableSays) {
    CreateMainDatabase(MainPath());
    CreateDrugDatabase(DrugPath());
    const RowCase& row = GetParam();
    // A table found in the drug specs is opened in the drug file; every other table is opened in
    // the main file.
    const bool drug = FindTable(DrugDatabaseTables(), row.table) != nullptr;
    db::Database database = db::Database::Open(fs::HostPath(drug ? DrugPath() : MainPath()).string());
    db::Recordset recordset = database.OpenRecordset(row.table);

    // AddNew, the field writes and Update run under one capture, so an error from any of them is
    // the one compared.
    const int error = RaisedError([&] {
        recordset.AddNew();
        for (const auto& [field, value] : row.values) recordset.SetValue(field, value);
        recordset.Update();
    });

    EXPECT_EQ(error, row.error);
}

// One character over the 50 allowed in CLIENTES.NOMECOMPLETO and Substancia.NOME.
const std::string k51Characters(51, 'A');
// The same day as the fixture's today, so rows dated with it collide with seeded dated rows
// wherever the index is unique.
const vb::Date kSeedDay = vb::DateFromParts({.year = 2026, .month = 3, .day = 9});

// Each case follows the layout. A cash entry with no name saves because NOMECOMPLETO is optional
// there, yet an empty name is refused because zero length is off. A study with no subject gives
// PrimaryKeyNull, not RequiredField, since ESPMEDICA is optional but part of the primary index. An
// empty breed saves because RACA allows zero length.
INSTANTIATE_TEST_SUITE_P(
    Rules, NewDatabaseRows,
    ::testing::Values(
        RowCase{"owner name taken", "CLIENTES", {{"NOMECOMPLETO", "cliente 1"}}, db::err::DuplicateKey},
        RowCase{"owner without name", "CLIENTES", {{"CIDADE", "Ijuí"}}, db::err::RequiredField},
        RowCase{"owner name empty", "CLIENTES", {{"NOMECOMPLETO", ""}}, db::err::ZeroLength},
        RowCase{"owner name too long", "CLIENTES", {{"NOMECOMPLETO", k51Characters}}, db::err::FieldTooSmall},
        RowCase{"archive owner of a live name", "CLIENTESVELHO", {{"NOMECOMPLETO", "CLIENTE 1"}}, 0},
        RowCase{"second animal of an owner", "ANIMAIS", {{"NOMECOMPLETO", "CLIENTE 1"}}, 0},
        RowCase{"animal name too long",
                "ANIMAIS",
                {{"NOMECOMPLETO", "CLIENTE 1"}, {"NOMEANIMAL", "ABCDEFGHIJK"}},
                db::err::FieldTooSmall},
        RowCase{"cash entry without date", "LIVROCAIXA", {{"CREDITO", vb::Currency{50000}}}, db::err::RequiredField},
        RowCase{"cash entry without name", "LIVROCAIXA", {{"ULTALT", kSeedDay}}, 0},
        RowCase{"cash entry with empty name",
                "LIVROCAIXA",
                {{"ULTALT", kSeedDay}, {"NOMECOMPLETO", ""}},
                db::err::ZeroLength},
        RowCase{"cash entry reason too long",
                "LIVROCAIXA",
                {{"ULTALT", kSeedDay}, {"OBSDIVIDA", std::string(26, 'x')}},
                db::err::FieldTooSmall},
        RowCase{"second appointments row of a day", "AGENDA", {{"DATA", kSeedDay}}, db::err::DuplicateKey},
        RowCase{"second bill of a day", "ContasPagar", {{"DtParaPgto", kSeedDay}}, 0},
        RowCase{"breed taken in its species", "RACAS", {{"ESPECIE", "x"}, {"RACA", "x"}}, db::err::DuplicateKey},
        RowCase{"breed of another species", "RACAS", {{"ESPECIE", "Y"}, {"RACA", "X"}}, 0},
        RowCase{"empty breed", "RACAS", {{"ESPECIE", "X"}, {"RACA", ""}}, 0},
        RowCase{"empty species", "RACAS", {{"ESPECIE", ""}, {"RACA", "Z"}}, db::err::ZeroLength},
        RowCase{"product without code", "PetShop", {{"ITEM", "RAÇÃO"}}, 0},
        RowCase{"product name taken", "PetShop", {{"ITEM", "item 1"}}, db::err::DuplicateKey},
        RowCase{
            "margin basis too long", "PetShop", {{"ITEM", "COLEIRA"}, {"CALCULO", "COMPRAS"}}, db::err::FieldTooSmall},
        RowCase{"margin basis empty", "PetShop", {{"ITEM", "COLEIRA"}, {"CALCULO", ""}}, db::err::ZeroLength},
        RowCase{"study with empty subject", "TERAPEUTICAS", {{"ESPMEDICA", ""}, {"DOENCA", "2"}}, db::err::ZeroLength},
        RowCase{"study without subject", "TERAPEUTICAS", {{"DOENCA", "2"}}, db::err::PrimaryKeyNull},
        RowCase{"study with empty topic", "TERAPEUTICAS", {{"ESPMEDICA", "2"}, {"DOENCA", ""}}, 0},
        RowCase{"month taken", "MENSAL", {{"ANO", "1"}, {"MES", std::int16_t{1}}}, db::err::DuplicateKey},
        RowCase{"blood ranges of a seeded species", "HEMOGRAMA", {{"ESPECIE", "X"}, {"UreiaMinimo", 5.5f}}, 0},
        RowCase{"drug without class", "MEDICAMENTOS", {{"NOME", "DIPIRONA"}}, db::err::RequiredField},
        RowCase{"drug name under another class", "MEDICAMENTOS", {{"ESPFARM", "Y"}, {"NOME", "X"}}, 0},
        RowCase{"link too long",
                "LinksInternet",
                {{"DESCRICAO", "Link 2"}, {"ENDERECO", std::string(101, 'w')}},
                db::err::FieldTooSmall},
        RowCase{"leaflet drug of the same name", "Medic", {}, 0},
        RowCase{"leaflet product line too long", "Medic", {{"LINHA", "ABCDEFG"}}, db::err::FieldTooSmall},
        RowCase{"substance name too long", "Substancia", {{"NOME", k51Characters}}, db::err::FieldTooSmall}),
    [](const ::testing::TestParamInfo<RowCase>& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes '_', as in "owner name taken" to "owner_name_taken".
        std::string name;
        for (const char c : std::string(info.param.description))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(DatabaseCreation, NewRowsTakeTheirDefaultsAndTheNextCode) {
    CreateMainDatabase(MainPath());
    CreateDrugDatabase(DrugPath());
    db::Database main = db::Database::Open(fs::HostPath(MainPath()).string());
    db::Database drug = db::Database::Open(fs::HostPath(DrugPath()).string());

    // Several names here differ in case from the specs ("Animais", "CAIXAPETSHOP", "medic"), so
    // these opens rely on table lookup ignoring case.
    db::Recordset animals = main.OpenRecordset("Animais");
    animals.AddNew();
    animals.SetValue("NomeCompleto", "CLIENTE 1");
    animals.Update();
    animals.MoveLast();
    // The seed row took counter 1, so the first added row gets 2. ESPECIE comes from its "CANINA"
    // default, and OBITO, a Boolean without a default, reads false.
    EXPECT_EQ(animals.Value("CONTADOR"), vb::Variant(std::int32_t{2}));
    EXPECT_EQ(animals.Value("ESPECIE"), vb::Variant("CANINA"));
    EXPECT_EQ(animals.Value("OBITO"), vb::Variant(false));

    db::Recordset dayCash = main.OpenRecordset("CAIXAPETSHOP");
    dayCash.AddNew();
    dayCash.SetValue("ULTALT", vb::DateFromParts({.year = 2026, .month = 3, .day = 10}));
    dayCash.Update();
    dayCash.MoveLast();
    // Each amount not set takes its Currency default of 0.
    for (const char* amount : {"AVISTA", "APRAZO", "DESPESASCOMPRAS", "OUTRASDESPESAS"})
        EXPECT_EQ(dayCash.Value(amount), vb::Variant(vb::Currency{0})) << amount;

    for (const char* table : {"medic", "substancia", "terapeutica", "laboratorio"}) {
        db::Recordset codes = drug.OpenRecordset(table);
        codes.AddNew();
        codes.SetValue("Nome", "NOVO");
        codes.Update();
        codes.MoveLast();
        // Field 0 of each code table is its counter. It is read by position because the counter's
        // name differs from table to table.
        EXPECT_EQ(codes.Value(0), vb::Variant(std::int32_t{2})) << table;
    }
    db::Recordset links = drug.OpenRecordset("ConectaSubstancia");
    links.AddNew();
    links.Update();
    links.MoveLast();
    // A link row saved with no values takes the Long defaults of 0 for both codes.
    EXPECT_EQ(links.Value("CodMed"), vb::Variant(std::int32_t{0}));
    EXPECT_EQ(links.Value("CodSubst"), vb::Variant(std::int32_t{0}));
}

}  // namespace
}  // namespace schema
