#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/db/engine_errors.h"
#include "platform/fs/testing.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/textbox.h"
#include "platform/vb/convert.h"
#include "schema/create.h"

// A main database made as the program makes it, in the database folder C:\, with scripted
// dialogs. Every expected box must have been shown by the end of the test.
class MainDatabaseTest : public ::testing::Test {
protected:
    static constexpr const char* kBanco = "C:\\QUORVAL.MDB";

    MainDatabaseTest() {
        common::ReiniciaModulo();
        common::Modulo().DiretorioBanco = "C:\\";
        app.SetDialogs(dialogs);
        schema::CreateMainDatabase(kBanco);
    }
    ~MainDatabaseTest() override {
        common::ReiniciaModulo();
        EXPECT_EQ(dialogs.Pending(), 0U) << "expected boxes were not shown";
        EXPECT_TRUE(dialogs.Failures().empty()) << dialogs.Failures().front();
    }

    static void Insere(const std::string& sql, const db::Params& valores = {}) {
        db::Database base = db::Database::Open(kBanco);
        base.Execute(sql, valores);
    }

    // The engine's text for an error, with the object it names.
    static std::string TextoDoBanco(int numero, const std::string& nome = {}) {
        return db::DescribeError(numero, nome);
    }

    // One column of a table's rows, in the table's order.
    static std::vector<std::string> Coluna(const std::string& tabela, const std::string& campo) {
        db::Database base = db::Database::Open(kBanco);
        db::Recordset linhas = base.OpenRecordset(tabela);
        std::vector<std::string> valores;
        for (; !linhas.Eof(); linhas.MoveNext()) {
            const vb::Variant valor = linhas.Value(campo);
            valores.push_back(vb::IsNull(valor) ? std::string() : vb::CStr(valor));
        }
        return valores;
    }

    // Types over the whole text of a box, as a user who selected it first.
    static void Digita(ui::TextBox& caixa, const std::string& texto) {
        caixa.Parent().UserFocus(caixa);
        caixa.SetSelStart(0);
        caixa.SetSelLength(1000);
        caixa.Parent().TypeText(texto);
    }

    fs::TemporaryRoot root;
    ui::Application app;
    ui::ScriptedDialogs dialogs;
};
