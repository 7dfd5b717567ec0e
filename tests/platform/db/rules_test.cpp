/*
 * Checks that the recordset refuses rows and values that break field rules, raising the engine's
 * error numbers, and that refused or abandoned rows are not stored. Each test opens CLIENTES on
 * the fixture's database_, writes through AddNew or Edit, and reads thrown numbers through
 * ErrorOf. A second, Table-type recordset then counts the rows that were really stored.
 */
#include "db_fixture.h"

#include "platform/vb/datetime.h"

#include <functional>

namespace db::testing {
namespace {

class RulesTest : public DbTest {};

// One refused save: a label for the failure message, the writes made after AddNew, and the number
// Update must raise.
struct RefusedSave {
    const char* what;
    std::function<void(Recordset&)> fill;
    int error;
};

TEST_F(RulesTest, RefusedSavesCarryTheEngineNumbers) {
    // The duplicate case differs from this row only in letter case, the accented letter included,
    // so the unique index must fold case on accented letters too.
    AddOwners({"JOSÉ DA SILVA"});
    const std::vector<RefusedSave> cases = {
        {"text longer than its size", [](Recordset& rs) { rs["NOMECOMPLETO"] = std::string(51, 'A'); },
         err::FieldTooSmall},
        {"required left empty", [](Recordset&) {}, err::RequiredField},
        {"required set to Null", [](Recordset& rs) { rs["NOMECOMPLETO"] = vb::Null{}; }, err::RequiredField},
        {"zero-length refused", [](Recordset& rs) { rs["NOMECOMPLETO"] = ""; }, err::ZeroLength},
        {"duplicate in a unique index, other case and accents",
         [](Recordset& rs) { rs["NOMECOMPLETO"] = "josé da silva"; }, err::DuplicateKey},
    };
    Recordset owners = database_.OpenRecordset("CLIENTES");
    for (const RefusedSave& save : cases) {
        owners.AddNew();
        save.fill(owners);
        EXPECT_EQ(ErrorOf([&] { owners.Update(); }), save.error) << save.what;
        // A refused Update leaves the row pending in Add mode, which is why each case ends with
        // CancelUpdate before the next AddNew.
        EXPECT_EQ(owners.GetEditMode(), EditMode::Add) << save.what << ": the edit stays";
        owners.CancelUpdate();
    }
    Recordset count = database_.OpenRecordset("CLIENTES", RecordsetType::Table);
    EXPECT_EQ(count.RecordCount(), 1);
}

// When the lambda throws, leaving the PendingRow scope drops the half-filled row. Edit mode is
// then None and a later Update has nothing to store, so only the row saved in the second scope is
// counted.
TEST_F(RulesTest, APendingRowLeftByAnErrorIsNeverStoredByALaterUpdate) {
    Recordset owners = database_.OpenRecordset("CLIENTES");
    const auto fillThenFail = [&] {
        const PendingRow pending(owners);
        owners.AddNew();
        owners["NOMECOMPLETO"] = "MEIO CADASTRO";
        // MES is an Integer field, so this text throws ConversionError before any Update is
        // reached.
        owners["MES"] = "doze";
    };
    EXPECT_EQ(ErrorOf(fillThenFail), err::ConversionError);
    EXPECT_EQ(owners.GetEditMode(), EditMode::None);
    EXPECT_EQ(ErrorOf([&] { owners.Update(); }), err::UpdateWithoutEdit);

    {
        const PendingRow pending(owners);
        owners.AddNew();
        owners["NOMECOMPLETO"] = "ANA";
        owners.Update();
    }
    {
        // Closed inside the scope: nothing is left to drop.
        const PendingRow pending(owners);
        // Closing with an Edit still pending neither loses the saved row nor adds one, so the
        // final count stays at 1.
        owners.SetBookmark(owners.LastModified());
        owners.Edit();
        owners.Close();
    }
    Recordset count = database_.OpenRecordset("CLIENTES", RecordsetType::Table);
    EXPECT_EQ(count.RecordCount(), 1);
}

TEST_F(RulesTest, ZeroLengthAllowedWhereTheFieldSaysSoAndSizeCountsCharacters) {
    Recordset owners = database_.OpenRecordset("CLIENTES");
    owners.AddNew();
    owners["NOMECOMPLETO"] = "ANA";
    // The empty string is allowed here but replaced before saving; the accented name must fit
    // CIDADE's size, which counts characters.
    owners["CIDADE"] = "";
    owners["CIDADE"] = "SÃO JOÃO DO SUL";
    owners.Update();
    owners.MoveFirst();
    EXPECT_EQ(owners["CIDADE"].Value(), vb::Variant("SÃO JOÃO DO SUL"));
}

// Contador is auto-increment and fills itself, so the Null DtParaPgto is what makes the first
// Update fail with PrimaryKeyNull.
TEST_F(RulesTest, PrimaryIndexFieldsAlwaysHoldAValue) {
    TableDef payables("ContasPagar");
    FieldDef counter = payables.CreateField("Contador", FieldType::Long);
    counter.attributes = kAutoIncrField;
    payables.AppendField(counter);
    payables.AppendField(payables.CreateField("DtParaPgto", FieldType::Date));
    IndexDef byDate = payables.CreateIndex("IndiceData");
    byDate.fields = {"DtParaPgto"};
    byDate.primary = true;
    payables.AppendIndex(byDate);
    database_.AppendTableDef(payables);

    Recordset rs = database_.OpenRecordset("CONTASPAGAR");
    rs.AddNew();
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), err::PrimaryKeyNull);
    // Text dates are read day first: 15/03/2008 has no month 15, so it can only mean 15 March.
    rs["DtParaPgto"] = "15/03/2008";
    rs.Update();
    rs.AddNew();  // primary but not unique: the same day again is fine
    rs["DtParaPgto"] = "15/03/2008";
    rs.Update();
    EXPECT_EQ(database_.OpenRecordset("ContasPagar", RecordsetType::Table).RecordCount(), 2);
}

TEST_F(RulesTest, MisuseOfTheRecordset) {
    Recordset empty = database_.OpenRecordset("CLIENTES");
    EXPECT_TRUE(empty.Bof());
    EXPECT_TRUE(empty.Eof());
    EXPECT_EQ(ErrorOf([&] { empty.MoveLast(); }), err::NoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { empty.MoveNext(); }), err::NoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { empty.Value("NOMECOMPLETO"); }), err::NoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { empty.Edit(); }), err::NoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { empty.Delete(); }), err::NoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { empty.Update(); }), err::UpdateWithoutEdit);

    AddOwners({"ANA"});
    Recordset owners = database_.OpenRecordset("CLIENTES");
    EXPECT_EQ(ErrorOf([&] { owners.SetValue("NOMECOMPLETO", "X"); }), err::UpdateWithoutEdit);
    owners.Edit();
    // Each bad write names its own cause: CONTADOR is not updatable, NADA is no field, 40000
    // exceeds the int16 range of MES (at most 32767), and 31/02/2008 is no real date.
    EXPECT_EQ(ErrorOf([&] { owners.SetValue("CONTADOR", 5); }), err::FieldNotUpdatable);
    EXPECT_EQ(ErrorOf([&] { owners.SetValue("NADA", 5); }), err::ItemNotFound);
    EXPECT_EQ(ErrorOf([&] { owners.SetValue("MES", "doze"); }), err::ConversionError);
    EXPECT_EQ(ErrorOf([&] { owners.SetValue("MES", 40000); }), err::NumericOverflow);
    EXPECT_EQ(ErrorOf([&] { owners.SetValue("ULTALT", "31/02/2008"); }), err::ConversionError);
    owners.CancelUpdate();

    owners.Delete();
    // A deleted row stays current but dead: reads and a second Delete raise RecordDeleted, and
    // AbsolutePosition reports -1.
    EXPECT_EQ(ErrorOf([&] { owners.Value("NOMECOMPLETO"); }), err::RecordDeleted);
    EXPECT_EQ(ErrorOf([&] { owners.Delete(); }), err::RecordDeleted);
    EXPECT_EQ(owners.AbsolutePosition(), -1);
    owners.Close();
    EXPECT_EQ(ErrorOf([&] { owners.MoveFirst(); }), err::ObjectClosed);
}

TEST_F(RulesTest, ValuesAreConvertedToTheFieldType) {
    Recordset owners = database_.OpenRecordset("CLIENTES");
    owners.AddNew();
    owners["NOMECOMPLETO"] = "ANA";
    owners["MES"] = "1";
    // The dot groups thousands and the comma marks decimals, so this is 1234.56789. Currency keeps
    // four places, giving 12345679 ten-thousandths after rounding.
    owners["CREDITO"] = "1.234,56789";
    owners["DIVIDA"] = true;
    owners["ULTALT"] = "11/11/1111";
    owners["PESO"] = "2,5";
    owners["PRECO"] = 3;
    owners["CIDADE"] = 42;
    owners.Update();
    owners.MoveFirst();
    EXPECT_EQ(owners["MES"].Value(), vb::Variant(std::int16_t{1}));
    EXPECT_EQ(owners["CREDITO"].Value(), vb::Variant(vb::Currency{12345679}));
    EXPECT_EQ(owners["DIVIDA"].Value(), vb::Variant(true));
    EXPECT_EQ(owners["ULTALT"].Value(), vb::Variant(vb::DateFromParts({1111, 11, 11})));
    EXPECT_EQ(owners["PESO"].Value(), vb::Variant(2.5f));
    EXPECT_EQ(owners["PRECO"].Value(), vb::Variant(3.0));
    EXPECT_EQ(owners["CIDADE"].Value(), vb::Variant("42"));
}

}  // namespace
}  // namespace db::testing
