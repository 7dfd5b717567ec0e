#pragma once

#include "platform/db/database.h"
#include "platform/db/engine_errors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace db::testing {

// A temporary folder with a database holding one owners' table like the clinic's.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "dbtest-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        database_ = Database::Create(Path("QUORVAL.MDB"));
        database_.AppendTableDef(OwnersTable());
    }

    void TearDown() override {
        database_ = Database();
        std::filesystem::remove_all(folder_);
    }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    static TableDef OwnersTable(const std::string& name = "CLIENTES") {
        TableDef table(name);
        FieldDef counter = table.CreateField("CONTADOR", FieldType::Long);
        counter.attributes = kAutoIncrField;
        table.AppendField(counter);
        FieldDef fullName = table.CreateField("NOMECOMPLETO", FieldType::Text);
        fullName.size = 50;
        fullName.required = true;
        table.AppendField(fullName);
        FieldDef city = table.CreateField("CIDADE", FieldType::Text);
        city.size = 15;
        city.allowZeroLength = true;
        table.AppendField(city);
        FieldDef category = table.CreateField("CATEGORIA", FieldType::Text);
        category.size = 1;
        category.defaultValue = "B";
        table.AppendField(category);
        FieldDef credit = table.CreateField("CREDITO", FieldType::Currency);
        credit.defaultValue = std::int16_t{0};
        table.AppendField(credit);
        table.AppendField(table.CreateField("DIVIDA", FieldType::Boolean));
        table.AppendField(table.CreateField("ULTALT", FieldType::Date));
        table.AppendField(table.CreateField("MES", FieldType::Integer));
        table.AppendField(table.CreateField("PESO", FieldType::Single));
        table.AppendField(table.CreateField("PRECO", FieldType::Double));
        FieldDef notes = table.CreateField("CLINICA", FieldType::Memo);
        notes.allowZeroLength = true;
        table.AppendField(notes);
        IndexDef byName = table.CreateIndex("IndiceNome");
        byName.fields = {"NOMECOMPLETO"};
        byName.primary = true;
        byName.unique = true;
        table.AppendIndex(byName);
        return table;
    }

    // Adds owners by name through a recordset of its own.
    void AddOwners(std::initializer_list<std::string> names) {
        Recordset owners = database_.OpenRecordset("CLIENTES");
        for (const std::string& name : names) {
            owners.AddNew();
            owners["NOMECOMPLETO"] = name;
            owners.Update();
        }
    }

    std::filesystem::path folder_;
    Database database_;
};

// Runs `action` and returns the engine error number it raised, or 0.
template <typename Action>
int ErrorOf(Action&& action) {
    try {
        action();
    } catch (const vb::RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

// Expects `action` to refuse a file as damaged: error 3049, its description naming `name`.
template <typename Action>
void ExpectRefusedNaming(Action&& action, const std::string& name) {
    try {
        action();
        ADD_FAILURE() << "not refused";
    } catch (const vb::RuntimeError& error) {
        EXPECT_EQ(error.Number(), err::CannotOpen) << error.Description();
        EXPECT_NE(error.Description().find(name), std::string::npos) << error.Description();
    }
}

}  // namespace db::testing
