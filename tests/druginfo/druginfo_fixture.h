#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/module_state.h"
#include "druginfo/leaflet_database.h"
#include "platform/db/database.h"
#include "platform/fs/testing.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/textbox.h"
#include "platform/vb/convert.h"
#include "schema/create.h"

// The drug database in the program folder's kzn and the main database in C:\, both made as
// the program makes them, with scripted dialogs. Every expected box must have been shown.
class DrugInfoTest : public ::testing::Test {
protected:
    static constexpr const char* kBancoPrincipal = "C:\\QUORVAL.MDB";

    DrugInfoTest() {
        common::ReiniciaModulo();
        common::Modulo().DiretorioBanco = "C:\\";
        app.SetDialogs(dialogs);
        schema::CreateDrugDatabase(druginfo::CaminhoBancoBulas());
        schema::CreateMainDatabase(kBancoPrincipal);
    }
    ~DrugInfoTest() override {
        common::ReiniciaModulo();
        EXPECT_EQ(dialogs.Pending(), 0U) << "expected boxes were not shown";
        EXPECT_TRUE(dialogs.Failures().empty()) << dialogs.Failures().front();
    }

    static void NoBanco(const std::string& banco, const std::string& sql, const db::Params& valores = {}) {
        db::Database base = db::Database::Open(banco);
        base.Execute(sql, valores);
    }
    static void NasBulas(const std::string& sql, const db::Params& valores = {}) {
        NoBanco(druginfo::CaminhoBancoBulas(), sql, valores);
    }

    // One column of a table's rows, in the table's order; Null reads "".
    static std::vector<std::string> Coluna(const std::string& banco, const std::string& tabela,
                                           const std::string& campo) {
        db::Database base = db::Database::Open(banco);
        db::Recordset linhas = base.OpenRecordset(tabela);
        std::vector<std::string> valores;
        for (; !linhas.Eof(); linhas.MoveNext()) {
            const vb::Variant valor = linhas.Value(campo);
            valores.push_back(vb::IsNull(valor) ? std::string() : vb::CStr(valor));
        }
        return valores;
    }
    static std::vector<std::string> ColunaBulas(const std::string& tabela, const std::string& campo) {
        return Coluna(druginfo::CaminhoBancoBulas(), tabela, campo);
    }

    // Types over the whole text of a box, as a user who selected it first.
    static void Digita(ui::TextBox& caixa, const std::string& texto) {
        caixa.Parent().UserFocus(caixa);
        caixa.SetSelStart(0);
        caixa.SetSelLength(100000);
        if (texto.empty())
            caixa.Parent().PressKey(ui::vbKeyDelete);
        else
            caixa.Parent().TypeText(texto);
    }

    fs::TemporaryRoot root;
    ui::Application app;
    ui::ScriptedDialogs dialogs;
};
