/*
 * Creates an empty database with the layout of five tables of the main one. Each table gets its
 * source fields, minus CONTADOR and CODPROP, and one index of its own.
 */
#include "maintenance/floppy_database.h"

#include "platform/db/database.h"
#include "schema/create.h"
#include "schema/table_spec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace maintenance {

namespace {

struct TabelaDisquete {
    const char* nome;
    schema::IndexSpec indice;
};

// Counters and owner links are left out of the copy.
bool ECampoDeLigacao(const std::string& nome) {
    return db::SameName(nome, "CONTADOR") || db::SameName(nome, "CODPROP");
}

schema::FieldSpec CampoDisquete(const db::FieldDef& origem) {
    schema::FieldSpec campo;
    campo.name = origem.name;
    campo.type = origem.type;
    // Only text fields keep their length; every other field is given size 0.
    campo.size = origem.type == db::FieldType::Text ? origem.size : 0;
    switch (origem.type) {
    case db::FieldType::Text:
    // Text and memo fields accept empty strings, and the four numeric types default to 0; other
    // types get neither.
    case db::FieldType::Memo: campo.allowZeroLength = true; break;
    case db::FieldType::Integer:
    case db::FieldType::Long:
    case db::FieldType::Currency:
    case db::FieldType::Double: campo.defaultValue = std::int32_t{0}; break;
    default: break;
    }
    return campo;
}

}  // namespace

void CriaBancoDisquete(const std::string& destino, const std::string& principal) {
    const std::vector<TabelaDisquete> tabelas = {
        {"CLIENTES", {"IndiceNome", {"NOMECOMPLETO"}}},
        {"ANIMAIS", {"IndiceNome", {"NOMECOMPLETO"}}},
        {"LIVROCAIXA", {"IndiceData", {"ULTALT"}}},
        {"PETSHOP", {"IndiceItem", {"ITEM"}}},
        {"MEDICAMENTOS", {"IndiceEspNome", {"ESPFARM", "NOME"}}},
    };

    std::vector<schema::TableSpec> especificacoes;
    {
        // Opened read only, and scoped so that it is gone before the new file is created.
        db::Database banco = db::Database::Open(principal, {.readOnly = true});
        for (const TabelaDisquete& tabela : tabelas) {
            const db::TableDef origem = banco.GetTableDef(tabela.nome);
            // Each table starts with no fields and with its one index from the list.
            schema::TableSpec especificacao{tabela.nome, {}, {tabela.indice}};
            for (const db::FieldDef& campo : origem.Fields())
                if (!ECampoDeLigacao(campo.name)) especificacao.fields.push_back(CampoDisquete(campo));
            especificacoes.push_back(std::move(especificacao));
        }
    }
    schema::CreateDatabase(destino, especificacoes, {});
}

}  // namespace maintenance
