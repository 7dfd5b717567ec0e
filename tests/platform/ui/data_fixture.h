#pragma once

#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/engine_errors.h"
#include "ui_fixture.h"

// A small owners' table in the throw-away installation: a counter, a unique name of at most
// 10 characters, a city, a debtor flag and a date.
class DataTest : public UiTest {
protected:
    DataTest() {
        db::Database database = db::Database::Create(DatabasePath());
        db::TableDef table("CLIENTES");
        db::FieldDef counter = table.CreateField("CONTADOR", db::FieldType::Long);
        counter.attributes = db::kAutoIncrField;
        table.AppendField(counter);
        db::FieldDef name = table.CreateField("NOMECOMPLETO", db::FieldType::Text);
        name.size = 10;
        name.required = true;
        table.AppendField(name);
        db::FieldDef city = table.CreateField("CIDADE", db::FieldType::Text);
        city.size = 15;
        city.allowZeroLength = true;
        table.AppendField(city);
        table.AppendField(table.CreateField("DIVIDA", db::FieldType::Boolean));
        table.AppendField(table.CreateField("ULTALT", db::FieldType::Date));
        db::IndexDef byName = table.CreateIndex("IndiceNome");
        byName.fields = {"NOMECOMPLETO"};
        byName.primary = true;
        byName.unique = true;
        table.AppendIndex(byName);
        database.AppendTableDef(table);
        db::Recordset owners = database.OpenRecordset("CLIENTES");
        for (const char* const owner : {"ANA", "BIA", "CAIO"}) {
            owners.AddNew();
            owners.SetValue("NOMECOMPLETO", owner);
            owners.SetValue("CIDADE", std::string("CIDADE ") + owner);
            owners.Update();
        }
    }

    // The engine's text for an error, with the object it names.
    static std::string EngineText(int number, const std::string& name = {}) { return db::DescribeError(number, name); }

    std::string DatabasePath() const { return (root.Drive('C') / "QUORVAL.MDB").string(); }

    // The stored value of a field of the owner with that name.
    vb::Variant Stored(const std::string& owner, const std::string& field) const {
        db::Database database = db::Database::Open(DatabasePath());
        db::Recordset owners = database.OpenRecordset("SELECT * FROM CLIENTES WHERE NOMECOMPLETO = ?",
                                                      db::RecordsetType::Dynaset, {owner});
        if (owners.Eof()) return vb::Empty{};
        return owners.Value(field);
    }

    long StoredCount() const {
        db::Database database = db::Database::Open(DatabasePath());
        db::Recordset owners = database.OpenRecordset("CLIENTES", db::RecordsetType::Table);
        return owners.RecordCount();
    }
};
