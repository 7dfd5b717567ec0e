/*
 * Checks the schema side of the database layer: definitions built with TableDef, FieldDef and
 * IndexDef and whether they persist across Close and Open. It also covers row defaults and counter
 * numbering, refused definitions, file-level Create and Open failures, and error descriptions.
 * Tests start from the fixture's database_ on Path("QUORVAL.MDB"), which holds only CLIENTES and
 * its IndiceNome index, and compare thrown numbers through ErrorOf.
 */
#include "db_fixture.h"

#include <fstream>

namespace db::testing {
namespace {

class SchemaTest : public DbTest {};

TEST_F(SchemaTest, TableDefinitionSurvivesReopeningWithEveryProperty) {
    // Reopening the file means every property checked below was read back from disk, not kept in
    // memory.
    database_.Close();
    Database reopened = Database::Open(Path("QUORVAL.MDB"));
    const std::vector<TableDef> tables = reopened.TableDefs();
    ASSERT_EQ(tables.size(), 1u);
    const TableDef& owners = tables.front();
    EXPECT_EQ(owners.Name(), "CLIENTES");

    std::vector<std::string> names;
    for (const FieldDef& field : owners.Fields()) names.push_back(field.name);
    // The whole list is compared in order, so a lost, extra or reordered field fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"CONTADOR", "NOMECOMPLETO", "CIDADE", "CATEGORIA", "CREDITO", "DIVIDA",
                                               "ULTALT", "MES", "PESO", "PRECO", "CLINICA"}));

    // Lookups by field name ignore letter case.
    const FieldDef& counter = owners.Field("contador");
    EXPECT_EQ(counter.type, FieldType::Long);
    EXPECT_TRUE(counter.IsAutoIncrement());
    const FieldDef& fullName = owners.Field("NomeCompleto");
    EXPECT_EQ(fullName.type, FieldType::Text);
    EXPECT_EQ(fullName.size, 50);
    EXPECT_TRUE(fullName.required);
    EXPECT_FALSE(fullName.allowZeroLength);
    EXPECT_TRUE(owners.Field("CIDADE").allowZeroLength);
    EXPECT_EQ(owners.Field("CATEGORIA").defaultValue, vb::Variant("B"));
    EXPECT_EQ(owners.Field("CREDITO").defaultValue, vb::Variant(vb::Currency{0}));
    EXPECT_EQ(owners.Field("CREDITO").type, FieldType::Currency);
    EXPECT_EQ(owners.Field("ULTALT").type, FieldType::Date);
    EXPECT_EQ(owners.Field("MES").type, FieldType::Integer);
    EXPECT_EQ(owners.Field("PESO").type, FieldType::Single);
    EXPECT_EQ(owners.Field("PRECO").type, FieldType::Double);
    EXPECT_EQ(owners.Field("CLINICA").type, FieldType::Memo);
    // The type of DIVIDA is pinned to the underlying value 1 rather than to a named enumerator.
    EXPECT_EQ(static_cast<int>(owners.Field("DIVIDA").type), 1);

    ASSERT_EQ(owners.Indexes().size(), 1u);
    EXPECT_EQ(owners.Indexes()[0].name, "IndiceNome");
    EXPECT_EQ(owners.Indexes()[0].fields, std::vector<std::string>{"NOMECOMPLETO"});
    EXPECT_TRUE(owners.Indexes()[0].primary);
    EXPECT_TRUE(owners.Indexes()[0].unique);
}

TEST_F(SchemaTest, TextFieldWithoutSizeTakesTheDefault) {
    TableDef monthly("MENSAL");
    monthly.AppendField(monthly.CreateField("ANO", FieldType::Text));
    database_.AppendTableDef(monthly);
    // The table is looked up as mensal, so table names also match in any letter case.
    EXPECT_EQ(database_.GetTableDef("mensal").Field("ANO").size, kDefaultTextSize);
}

// On a new row CATEGORIA and CREDITO take their stored defaults and DIVIDA reads false. CIDADE has
// no default, so it stays Null.
TEST_F(SchemaTest, NewRowTakesDefaultsAndCounterStartsAtOne) {
    Recordset owners = database_.OpenRecordset("Clientes");
    owners.AddNew();
    EXPECT_EQ(owners["CONTADOR"].Value(), vb::Variant(std::int32_t{1})) << "readable before saving";
    owners["NomeCompleto"] = "CLIENTE 1";
    owners.Update();
    owners.SetBookmark(owners.LastModified());
    EXPECT_EQ(owners["CONTADOR"].Value(), vb::Variant(std::int32_t{1}));
    EXPECT_EQ(owners["CATEGORIA"].Value(), vb::Variant("B"));
    EXPECT_EQ(owners["CREDITO"].Value(), vb::Variant(vb::Currency{0}));
    EXPECT_EQ(owners["DIVIDA"].Value(), vb::Variant(false));
    EXPECT_TRUE(owners["CIDADE"].Value().IsNull());
}

// Trace: the two rows take 1 and 2. Deleting 2 does not free it, and the cancelled AddNew consumes
// 3, so the saved row gets 4 and a second connection on the file sees 5 next.
TEST_F(SchemaTest, CounterNeverReusesANumber) {
    AddOwners({"A", "B"});
    Recordset owners = database_.OpenRecordset("CLIENTES");
    owners.MoveLast();
    owners.Delete();
    owners.AddNew();
    owners.CancelUpdate();  // number 3 is taken and lost, as the old engine did
    owners.AddNew();
    owners["NOMECOMPLETO"] = "C";
    owners.Update();
    owners.SetBookmark(owners.LastModified());
    EXPECT_EQ(owners["CONTADOR"].Value(), vb::Variant(std::int32_t{4}));
    // The next number lives in the file, so a separate Database opened on it sees it.
    Recordset other = Database::Open(Path("QUORVAL.MDB")).OpenRecordset("CLIENTES");
    other.AddNew();
    EXPECT_EQ(other["CONTADOR"].Value(), vb::Variant(std::int32_t{5})) << "another user's next number";
}

TEST_F(SchemaTest, DefinitionMistakesAreRefused) {
    TableDef table("T");
    table.AppendField(table.CreateField("A", FieldType::Long));
    // Field names clash without regard to case, so the same name in another case is refused.
    EXPECT_EQ(ErrorOf([&] { table.AppendField(table.CreateField("a", FieldType::Text)); }), err::FieldDefinedTwice);
    IndexDef missing = table.CreateIndex("I");
    missing.fields = {"B"};
    EXPECT_EQ(ErrorOf([&] { table.AppendIndex(missing); }), err::ItemNotFound);
    IndexDef first = table.CreateIndex("P1");
    first.fields = {"A"};
    first.primary = true;
    table.AppendIndex(first);
    IndexDef second = table.CreateIndex("P2");
    second.fields = {"A"};
    second.primary = true;
    EXPECT_EQ(ErrorOf([&] { table.AppendIndex(second); }), err::PrimaryKeyExists);

    EXPECT_EQ(ErrorOf([&] { database_.AppendTableDef(OwnersTable("clientes")); }), err::TableExists);
    // Unknown table names are reported differently by each call: ItemNotFound from GetTableDef,
    // UnknownTable from OpenRecordset.
    EXPECT_EQ(ErrorOf([&] { database_.GetTableDef("NADA"); }), err::ItemNotFound);
    EXPECT_EQ(ErrorOf([&] { database_.OpenRecordset("NADA"); }), err::UnknownTable);
}

// Index names are scoped to their table, so a second table built by OwnersTable can reuse
// IndiceNome. TableDefs lists tables in the order they were appended.
TEST_F(SchemaTest, IndexNamesBelongToTheirTable) {
    database_.AppendTableDef(OwnersTable("CLIENTESVELHO"));
    ASSERT_EQ(database_.TableDefs().size(), 2u);
    EXPECT_EQ(database_.TableDefs()[1].Name(), "CLIENTESVELHO");
    EXPECT_EQ(database_.GetTableDef("ClientesVelho").Indexes()[0].name, "IndiceNome");
}

TEST_F(SchemaTest, CreatingOverAnExistingFileLeavesItUntouched) {
    const std::string path = Path("existing.mdb");
    std::ofstream(path) << "precious";
    // Create refuses an existing path and leaves its content as it was; reading the first word
    // back afterward shows that.
    EXPECT_EQ(ErrorOf([&] { Database::Create(path); }), err::DatabaseExists);
    std::ifstream in(path);
    std::string content;
    in >> content;
    EXPECT_EQ(content, "precious");
    // A path into a folder that does not exist gives InvalidPath.
    EXPECT_EQ(ErrorOf([&] { Database::Create(Path("no-folder/x.mdb")); }), err::InvalidPath);
}

TEST_F(SchemaTest, OpeningWhatIsNotThereOrNotADatabase) {
    EXPECT_EQ(ErrorOf([&] { Database::Open(Path("missing.mdb")); }), err::FileNotFound);
    // A file of unrecognised content, here 4096 bytes of text, fails to open with
    // UnrecognizedFormat.
    std::ofstream(Path("text.mdb")) << std::string(4096, 'x');
    EXPECT_EQ(ErrorOf([&] { Database::Open(Path("text.mdb")); }), err::UnrecognizedFormat);
}

TEST_F(SchemaTest, ErrorsCarryPortugueseDescriptions) {
    try {
        Database::Open(Path("missing.mdb"));
        FAIL();
    } catch (const vb::RuntimeError& error) {
        // The description built for a raised FileNotFound names the file that was being looked
        // for.
        EXPECT_EQ(error.Description(), "Não foi possível encontrar o arquivo '" + Path("missing.mdb") + "'.");
    }
    EXPECT_EQ(ErrorDescription(err::NoCurrentRecord), "Nenhum registro atual.");
    // Given only the number, the description is that of the last such error, its file named.
    EXPECT_EQ(ErrorDescription(err::FileNotFound),
              "Não foi possível encontrar o arquivo '" + Path("missing.mdb") + "'.");
    EXPECT_EQ(ErrorDescription(err::FileNotFound).find('|'), std::string::npos);
    // DescribeError takes the file name from its argument instead of from the last error.
    EXPECT_EQ(DescribeError(err::FileNotFound, "x.mdb"), "Não foi possível encontrar o arquivo 'x.mdb'.");
}

}  // namespace
}  // namespace db::testing
