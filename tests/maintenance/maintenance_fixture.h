#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/fs/testing.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/vb/convert.h"
#include "schema/create.h"

// A main database made as the program makes it, in the database folder C:\, a floppy in drive
// A and scripted dialogs. Every expected box must have been shown by the end of the test.
class MaintenanceTest : public ::testing::Test {
protected:
    static constexpr const char* kBanco = "C:\\QUORVAL.MDB";
    static constexpr const char* kDisquete = "A:\\DISQUETE.MDB";

    MaintenanceTest() {
        common::ReiniciaModulo();
        common::Modulo().DiretorioBanco = "C:\\";
        app.SetDialogs(dialogs);
        root.InsertDisk('A');
        schema::CreateMainDatabase(kBanco);
    }
    ~MaintenanceTest() override {
        common::ReiniciaModulo();
        EXPECT_EQ(dialogs.Pending(), 0U) << "expected boxes were not shown";
        EXPECT_TRUE(dialogs.Failures().empty()) << dialogs.Failures().front();
    }

    static void Executa(const std::string& banco, const std::string& sql, const db::Params& valores = {}) {
        db::Database base = db::Database::Open(banco);
        base.Execute(sql, valores);
    }

    // One column of a table's rows, in the table's order; Null reads as "<null>".
    static std::vector<std::string> Coluna(const std::string& banco, const std::string& tabela,
                                           const std::string& campo) {
        db::Database base = db::Database::Open(banco);
        db::Recordset linhas = base.OpenRecordset(tabela);
        std::vector<std::string> valores;
        for (; !linhas.Eof(); linhas.MoveNext()) {
            const vb::Variant valor = linhas.Value(campo);
            valores.push_back(vb::IsNull(valor) ? std::string("<null>") : vb::CStr(valor));
        }
        return valores;
    }

    static long Linhas(const std::string& banco, const std::string& tabela) {
        db::Database base = db::Database::Open(banco);
        db::Recordset linhas = base.OpenRecordset("SELECT COUNT(*) AS N FROM " + tabela);
        return vb::CLng(linhas.Value("N"));
    }

    fs::TemporaryRoot root;
    ui::Application app;
    ui::ScriptedDialogs dialogs;
};
