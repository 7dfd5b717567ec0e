#include "db_fixture.h"

#include "platform/db/legacy.h"
#include "platform/vb/datetime.h"
#include "schema/variant_printer.h"

#include <fstream>

namespace db::testing {
namespace {

struct DbfField {
    std::string name;
    char type;
    int length;
    int decimals = 0;
};

// Writes a dBASE III table as the old programs did: Windows-1252 text, fields padded.
void WriteDbf(const std::string& path, const std::vector<DbfField>& fields,
              const std::vector<std::pair<bool, std::vector<std::string>>>& records, char languageDriver = 0) {
    int recordLength = 1;
    for (const DbfField& field : fields) recordLength += field.length;
    const int headerLength = 32 + 32 * static_cast<int>(fields.size()) + 1;
    std::string bytes(32, '\0');
    bytes[0] = 0x03;
    bytes[1] = 98;
    bytes[2] = 5;
    bytes[3] = 17;
    const auto put16 = [&](std::size_t at, int v) {
        bytes[at] = static_cast<char>(v & 0xFF);
        bytes[at + 1] = static_cast<char>(v >> 8);
    };
    bytes[4] = static_cast<char>(records.size());
    bytes[29] = languageDriver;
    put16(8, headerLength);
    put16(10, recordLength);
    for (const DbfField& field : fields) {
        std::string descriptor(32, '\0');
        descriptor.replace(0, field.name.size(), field.name);
        descriptor[11] = field.type;
        descriptor[16] = static_cast<char>(field.length);
        descriptor[17] = static_cast<char>(field.decimals);
        bytes += descriptor;
    }
    bytes += '\x0D';
    for (const auto& [deleted, values] : records) {
        bytes += deleted ? '*' : ' ';
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::string value = values[i];
            value.resize(static_cast<std::size_t>(fields[i].length), ' ');
            bytes += value;
        }
    }
    bytes += '\x1A';
    std::ofstream(path, std::ios::binary) << bytes;
}

class LegacyTest : public DbTest {
protected:
    void WriteFarms() {
        const std::vector<DbfField> fields = {{"FAZENDA", 'C', 20},   {"AREA", 'N', 5},  {"PRECO", 'N', 8, 2},
                                              {"DATACAD", 'D', 8},    {"ATIVA", 'L', 1}, {"BRUCELOSE", 'C', 1},
                                              {"OBSERVACAO", 'M', 10}};
        WriteDbf(Path("FAZENDA.DBF"), fields,
                 {{false, {"S\xC3O JO\xC3O", "  120", "  1234.50", "19980305", "T", "S", "         1"}},
                  {true, {"APAGADA", "1", "1", "19990101", "F", "N", ""}},
                  {false, {"", "", "", "", " ", "N", ""}}});
        std::string memo(512, '\0');
        memo += "pasto bom\x1A\x1A";
        std::ofstream(Path("fazenda.dbt"), std::ios::binary) << memo;
        WriteDbf(Path("racao.dbf"), {{"ALIMENTO", 'C', 10}}, {{false, {"MILHO"}}});
    }
};

TEST_F(LegacyTest, DbaseFolderReadsAsADatabaseOfItsFiles) {
    WriteFarms();
    const auto before = std::filesystem::file_size(Path("FAZENDA.DBF"));
    Database source = Database::Open(folder_.string(), {}, kDbaseIII);
    ASSERT_EQ(source.TableDefs().size(), 2u);
    EXPECT_EQ(source.GetTableDef("FAZENDA").Field("AREA").type, FieldType::Double);
    EXPECT_EQ(source.GetTableDef("FAZENDA").Field("PRECO").type, FieldType::Double);
    EXPECT_EQ(source.GetTableDef("FAZENDA").Field("FAZENDA").size, 20);

    Recordset farms = source.OpenRecordset("FAZENDA.DBF");
    EXPECT_EQ(farms.Value("FAZENDA"), vb::Variant("SÃO JOÃO"));
    EXPECT_EQ(farms.Value("AREA"), vb::Variant(120.0));
    EXPECT_EQ(farms.Value("PRECO"), vb::Variant(1234.5));
    EXPECT_EQ(farms.Value("DATACAD"), vb::Variant(vb::DateFromParts({1998, 3, 5})));
    EXPECT_EQ(farms.Value("ATIVA"), vb::Variant(true));
    EXPECT_EQ(farms.Value("BRUCELOSE"), vb::Variant("S"));
    EXPECT_EQ(farms.Value("OBSERVACAO"), vb::Variant("pasto bom"));
    farms.MoveNext();  // the deleted record is not there
    EXPECT_TRUE(farms.Value("FAZENDA").IsNull());
    EXPECT_TRUE(farms.Value("AREA").IsNull());
    EXPECT_TRUE(farms.Value("DATACAD").IsNull());
    EXPECT_EQ(farms.Value("ATIVA"), vb::Variant(false));
    farms.MoveNext();
    EXPECT_TRUE(farms.Eof());

    farms.MoveFirst();
    farms.Edit();
    farms["FAZENDA"] = "OUTRA";
    farms.Update();
    EXPECT_EQ(std::filesystem::file_size(Path("FAZENDA.DBF")), before) << "the source is never written";
    EXPECT_EQ(source.OpenRecordset("Racao").Value("ALIMENTO"), vb::Variant("MILHO"));
}

TEST_F(LegacyTest, EachValueIsKeptAsWrittenOrTheFileIsRefused) {
    const vb::Variant refused = "refused";
    const struct {
        DbfField field;
        std::string stored;
        vb::Variant expected;
    } cases[] = {
        {{"NUMERO", 'N', 9}, "      120", 120.0},
        {{"NUMERO", 'N', 9}, "      -12", -12.0},
        // Written by programs that fall back to an exponent when a value is too wide.
        {{"NUMERO", 'N', 9}, "1.235E+10", 1.235e10},
        {{"NUMERO", 'N', 9}, "999999999", 999999999.0},
        {{"NUMERO", 'N', 19}, "     12345678901234", 12345678901234.0},
        {{"PRECO", 'N', 8, 2}, " 1234.50", 1234.5},
        {{"PESO", 'F', 10, 3}, "  -0.125", -0.125},
        // dBASE's own mark of a value too large for its field: the value is lost in the file.
        {{"NUMERO", 'N', 9}, "*********", refused},
        {{"NUMERO", 'N', 9}, "12-3", refused},
        {{"NUMERO", 'N', 9}, "nan", refused},
        {{"DATACAD", 'D', 8}, "19980305", vb::DateFromParts({1998, 3, 5})},
        {{"DATACAD", 'D', 8}, "00000000", vb::Null{}},
        {{"DATACAD", 'D', 8}, "19981345", refused},
        {{"ATIVA", 'L', 1}, "?", vb::Null{}},
        {{"ATIVA", 'L', 1}, "s", true},
        {{"ATIVA", 'L', 1}, "X", refused},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.name + " '" + c.stored + "'");
        const std::filesystem::path folder = folder_ / ("case" + std::to_string(++n));
        std::filesystem::create_directory(folder);
        const std::string file = (folder / "BOVINOS.DBF").string();
        WriteDbf(file, {c.field}, {{false, {c.stored}}});
        if (c.expected == refused) {
            try {
                Database::Open(folder.string(), {}, kDbaseIII);
                ADD_FAILURE() << "read";
            } catch (const vb::RuntimeError& error) {
                EXPECT_EQ(error.Number(), err::CannotOpen);
                EXPECT_NE(error.Description().find(file), std::string::npos) << error.Description();
            }
            continue;
        }
        Database source = Database::Open(folder.string(), {}, kDbaseIII);
        Recordset rows = source.OpenRecordset("BOVINOS");
        const vb::Variant expected = c.field.type == 'L' && c.expected.IsNull() ? vb::Variant(false) : c.expected;
        EXPECT_EQ(rows.Value(c.field.name), expected);
    }
}

TEST_F(LegacyTest, AFileCutShortIsRefusedNotReadAsFewerRows) {
    const std::vector<std::pair<bool, std::vector<std::string>>> rows = {
        {false, {"MIMOSA", "1"}}, {false, {"ESTRELA", "2"}}, {false, {"BONECA", "3"}}};
    WriteDbf(Path("BOVINOS.DBF"), {{"NOMEANIMAL", 'C', 15}, {"OBS", 'M', 10}}, rows);
    std::string memo(512, '\0');
    for (const char* text : {"primeira", "segunda", "terceira"}) {
        std::string block = std::string(text) + "\x1A\x1A";
        block.resize(512, '\0');
        memo += block;
    }
    std::ofstream(Path("bovinos.dbt"), std::ios::binary) << memo;
    {
        Database whole = Database::Open(folder_.string(), {}, kDbaseIII);
        Recordset read = whole.OpenRecordset("BOVINOS");
        read.MoveLast();
        EXPECT_EQ(read.Value("OBS"), vb::Variant("terceira"));
    }

    const auto size = std::filesystem::file_size(Path("BOVINOS.DBF"));
    std::filesystem::resize_file(Path("BOVINOS.DBF"), size - 20);
    EXPECT_EQ(ErrorOf([&] { Database::Open(folder_.string(), {}, kDbaseIII); }), err::CannotOpen);
    WriteDbf(Path("BOVINOS.DBF"), {{"NOMEANIMAL", 'C', 15}, {"OBS", 'M', 10}}, rows);

    std::filesystem::resize_file(Path("bovinos.dbt"), 512 * 3 + 4);
    EXPECT_EQ(ErrorOf([&] { Database::Open(folder_.string(), {}, kDbaseIII); }), err::CannotOpen);
    std::filesystem::remove(Path("bovinos.dbt"));
    EXPECT_EQ(ErrorOf([&] { Database::Open(folder_.string(), {}, kDbaseIII); }), err::FileNotFound);
}

// The header's record count against the records the file holds: a count that leaves records
// out would read as a shorter table.
TEST_F(LegacyTest, AHeaderThatCountsFewerRecordsThanTheFileHoldsIsRefused) {
    const std::vector<std::pair<bool, std::vector<std::string>>> rows = {
        {false, {"MIMOSA"}}, {false, {"ESTRELA"}}, {false, {"BONECA"}}};
    const std::string file = Path("BOVINOS.DBF");
    const auto withCount = [&](char count, bool endMark) {
        WriteDbf(file, {{"NOMEANIMAL", 'C', 15}}, rows);
        std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
        stream.seekp(4);
        stream.put(count);
        stream.close();
        if (!endMark) std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
    };
    for (const char count : {0, 1, 2}) {
        SCOPED_TRACE(static_cast<int>(count));
        withCount(count, true);
        ExpectRefusedNaming([&] { Database::Open(folder_.string(), {}, kDbaseIII); }, file);
    }
    for (const bool endMark : {true, false}) {
        withCount(3, endMark);
        Database source = Database::Open(folder_.string(), {}, kDbaseIII);
        Recordset read = source.OpenRecordset("BOVINOS");
        read.MoveLast();
        EXPECT_EQ(read.RecordCount(), 3) << endMark;
    }
}

// A memo number is a block of the memo file; one past its end, or so large that the block's
// offset overflows (2^55 + 1 blocks of 512 bytes wrap to block 1), belongs to no memo and must
// never read another record's notes.
TEST_F(LegacyTest, AMemoBlockOutsideTheMemoFileIsRefused) {
    std::string memo(512, '\0');
    memo += "notas da MIMOSA\x1A\x1A";
    memo.resize(1024, '\0');
    const std::string memoFile = Path("bovinos.dbt");
    const struct {
        std::string block;
        std::string named;
    } cases[] = {
        {"36028797018963969", memoFile},
        {"2", memoFile},
        {"9223372036854775807", memoFile},
        {"99999999999999999999", Path("BOVINOS.DBF")},  // not even a number the table can hold
    };
    for (const auto& [block, named] : cases) {
        SCOPED_TRACE(block);
        WriteDbf(Path("BOVINOS.DBF"), {{"NOMEANIMAL", 'C', 15}, {"OBS", 'M', 20}},
                 {{false, {"MIMOSA", "1"}}, {false, {"ESTRELA", block}}});
        std::ofstream(memoFile, std::ios::binary) << memo;
        ExpectRefusedNaming([&] { Database::Open(folder_.string(), {}, kDbaseIII); }, named);
    }
}

TEST_F(LegacyTest, TextIsReadInTheCodePageTheFileNames) {
    WriteDbf(Path("FAZENDA.DBF"), {{"FAZENDA", 'C', 20}}, {{false, {"S\xC7O JO\xC7O"}}}, 0x02);
    Database source = Database::Open(folder_.string(), {}, kDbaseIII);
    EXPECT_EQ(source.OpenRecordset("FAZENDA").Value("FAZENDA"), vb::Variant("SÃO JOÃO"));
}

TEST_F(LegacyTest, TheCopyGoesAwayWithItsLastUser) {
    WriteFarms();
    // A temporary folder of this test's own: other test programs running beside it make copies too.
    const std::filesystem::path temporary = folder_ / "tmp";
    std::filesystem::create_directory(temporary);
    const std::string previous = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    ::setenv("TMPDIR", temporary.c_str(), 1);
    const auto copies = [&] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(temporary))
            count += entry.path().filename().string().rfind("quorval-legacy-", 0) == 0;
        return count;
    };
    const int before = copies();
    {
        Database source = Database::Open(folder_.string(), {}, kDbaseIII);
        Recordset farms = source.OpenRecordset("FAZENDA");
        source.Close();
        EXPECT_EQ(copies(), before + 1);
        EXPECT_FALSE(farms.Eof());
    }
    EXPECT_EQ(copies(), before);
    if (previous.empty())
        ::unsetenv("TMPDIR");
    else
        ::setenv("TMPDIR", previous.c_str(), 1);
}

TEST_F(LegacyTest, WhatIsNotALegacyFileIsRefused) {
    EXPECT_FALSE(IsLegacyMdb(Path("QUORVAL.MDB")));
    EXPECT_EQ(ErrorOf([&] { MdbReader reader(Path("QUORVAL.MDB")); }), err::UnrecognizedFormat);
    EXPECT_EQ(ErrorOf([&] { MdbReader reader(Path("none.mdb")); }), err::FileNotFound);
    std::ofstream(Path("bad.dbf"), std::ios::binary) << std::string(40, '\x7F');
    EXPECT_EQ(ErrorOf([&] { DbfReader reader(Path("bad.dbf")); }), err::UnrecognizedFormat);
    EXPECT_EQ(ErrorOf([&] { Database::Open(Path("nowhere"), {}, kDbaseIII); }), err::InvalidPath);

    // A file of the old engine in place of the working database must not open as a copy
    // whose changes would be thrown away.
    std::string jet(4096, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    std::ofstream(Path("OLD.MDB"), std::ios::binary) << jet;
    EXPECT_TRUE(IsLegacyMdb(Path("OLD.MDB")));
    EXPECT_EQ(ErrorOf([&] { Database::Open(Path("OLD.MDB")); }), err::UnrecognizedFormat);
}

}  // namespace
}  // namespace db::testing
