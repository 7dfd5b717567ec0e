/*
 * Creates the herd database through CriarBancoRebanho and checks, with the database engine, the
 * file it leaves: one starter row per table, the column lists, text limits, the absence of unique
 * keys and the refusal to overwrite. ErrorNumber turns a raised runtime error into its number, so
 * each engine failure can be compared as an integer.
 */
#include "livestock/herd_database.h"

#include "platform/db/database.h"
#include "platform/db/engine_errors.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/ui/ui_fixture.h"
#include "platform/vb/errors.h"

#include <gmock/gmock.h>

#include <string>

namespace {

std::string HerdDatabase() { return fs::AppPath() + "\\GRADIX.MDB"; }

class HerdDatabaseTest : public UiTest {
protected:
    HerdDatabaseTest() { app.SetTitle("Gradix"); }

    // The success box is queued before creation, because creation shows it.
    void Create() {
        dialogs.ExpectMessage("Arquivos criados com sucesso.").WithStyle(ui::vbOKOnly).WithTitle("Gradix");
        livestock::CriarBancoRebanho();
    }
};

// Returns 0 when the step runs without error. Only vb::RuntimeError is caught, so any other
// exception still fails the test.
int ErrorNumber(const auto& step) {
    try {
        step();
    } catch (const vb::RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

// The single row has every field Null except Yes/No fields, which hold false.
TEST_F(HerdDatabaseTest, EachTableHoldsOneEmptyRow) {
    Create();
    db::Database banco = db::Database::Open(HerdDatabase());
    for (const char* table : {"Fazendas", "Proprietarios", "Bovinos", "Racao"}) {
        db::Recordset rows = banco.OpenRecordset(table);
        ASSERT_FALSE(rows.Eof()) << table;
        // A Yes/No field is never Null: it holds No.
        for (int field = 0; field < rows.FieldCount(); ++field)
            if (!rows.Value(field).IsNull()) {
                EXPECT_EQ(rows.Value(field), vb::Variant(false)) << table << " field " << field;
            }
        rows.MoveNext();
        EXPECT_TRUE(rows.Eof()) << table;
    }
}

TEST_F(HerdDatabaseTest, ColumnsAndIndexesAsTheWindowsUseThem) {
    Create();
    db::Database banco = db::Database::Open(HerdDatabase());
    const auto names = [&](const char* table) {
        std::vector<std::string> fields;
        for (const db::TableDef& definition : banco.TableDefs())
            if (definition.Name() == table)
                for (const db::FieldDef& field : definition.Fields()) fields.push_back(field.name);
        return fields;
    };
    // The column counts differ by table. Only Racao has its order checked in full, plus two
    // positions in Bovinos that are read by index.
    EXPECT_EQ(names("Fazendas").size(), 28U);
    EXPECT_EQ(names("Proprietarios").size(), 9U);
    EXPECT_EQ(names("Bovinos").size(), 30U);
    EXPECT_THAT(names("Racao"), testing::ElementsAre("ALIMENTO", "MATSECA", "PROTBRUTA", "PROTDIGEST", "FIBRA", "NDT",
                                                     "TIPO", "LMAX", "PMAX"));
    EXPECT_EQ(names("Bovinos")[4], "Numero");
    EXPECT_EQ(names("Bovinos")[23], "DTVACBRUCEL");
}

TEST_F(HerdDatabaseTest, TextSizesNotesAndDuplicatesAsTheEngineKeepsThem) {
    Create();
    db::Database banco = db::Database::Open(HerdDatabase());
    const auto add = [&](const char* table, const char* field, const vb::Variant& value) {
        return ErrorNumber([&] {
            db::Recordset rows = banco.OpenRecordset(table);
            rows.AddNew();
            rows[field] = value;
            rows.Update();
        });
    };
    // An empty string is accepted in the Fazendas notes but refused as zero-length in
    // Proprietarios and Bovinos. SEXO holds fewer than two characters. An empty animal name is
    // allowed.
    EXPECT_EQ(add("Fazendas", "OBSERVACAO", vb::Variant(std::string())), 0);
    EXPECT_EQ(add("Proprietarios", "OBSERVACAO", vb::Variant(std::string())), db::err::ZeroLength);
    EXPECT_EQ(add("Bovinos", "OBSERVACAO", vb::Variant(std::string())), db::err::ZeroLength);
    EXPECT_EQ(add("Bovinos", "SEXO", vb::Variant(std::string("FM"))), db::err::FieldTooSmall);
    EXPECT_EQ(add("Bovinos", "NOMEANIMAL", vb::Variant(std::string())), 0);

    // The same owner, farm, name and number are added twice. Update would raise and fail the test
    // if a unique index covered these fields.
    for (int copy = 0; copy < 2; ++copy) {
        db::Recordset bovinos = banco.OpenRecordset("Bovinos");
        bovinos.AddNew();
        bovinos["NOMEPROPRI"] = std::string("Sant'Ana");
        bovinos["FAZENDA"] = std::string("Boa Vista");
        bovinos["NOMEANIMAL"] = std::string("Mimosa");
        bovinos["NUMERO"] = 12.0;
        bovinos.Update();
    }
}

TEST_F(HerdDatabaseTest, MadeInTheProgramFolderAndNeverOverAnExistingFile) {
    Create();
    EXPECT_TRUE(fs::FileExists(HerdDatabase()));
    // A second creation raises DatabaseExists, and Fazendas still holds only its one starter row.
    EXPECT_EQ(ErrorNumber([] { livestock::CriarBancoRebanho(); }), db::err::DatabaseExists);
    db::Database banco = db::Database::Open(HerdDatabase());
    db::Recordset fazendas = banco.OpenRecordset("Fazendas");
    fazendas.MoveNext();
    EXPECT_TRUE(fazendas.Eof());
}

}  // namespace
