/*
 * Declares the seven tables of the drug database and the empty row each receives when the file is
 * made. The four catalogue tables each have a counter code and a non-unique index on it. Each of
 * the three link tables pairs a drug code with one classification code. DrugDatabaseTables and
 * DrugDatabaseSeedRows list the same seven names, so a table added to one must be added to the
 * other.
 */
#include "schema/drug_database.h"

#include <cstdint>

namespace schema {

namespace {

// A link code that no window has set names no row: codes start at 1.
const vb::Variant kNoCode{std::int32_t{0}};

// NOME, BULA and LINHA all accept empty text, so the empty seed row is a complete drug with only
// CodMed set.
TableSpec Medic() {
    return {"Medic",
            {
                Counter("CodMed"),
                Text("NOME", 35).AllowZeroLength(),
                Memo("BULA").AllowZeroLength(),
                Text("LINHA", 6).AllowZeroLength(),
            },
            {
                {.name = "iCodMed", .fields = {"CodMed"}, .primary = false, .unique = false},
            }};
}

TableSpec Substancia() {
    return {"Substancia",
            {
                Counter("CodSubst"),
                Text("NOME", 50).AllowZeroLength(),
            },
            {
                {.name = "iCodSubst", .fields = {"CodSubst"}, .primary = false, .unique = false},
            }};
}

TableSpec Terapeutica() {
    return {"Terapeutica",
            {
                Counter("CodTerap"),
                Text("NOME", 50).AllowZeroLength(),
            },
            {
                {.name = "iCodTerap", .fields = {"CodTerap"}, .primary = false, .unique = false},
            }};
}

TableSpec Laboratorio() {
    return {"Laboratorio",
            {
                Counter("CodLab"),
                Text("NOME", 40).AllowZeroLength(),
                Text("ENDERECO", 100).AllowZeroLength(),
                Text("CIDADE", 30).AllowZeroLength(),
                Text("ESTADO", 2).AllowZeroLength(),
                Text("CEP", 10).AllowZeroLength(),
                Text("TELEFONE", 25).AllowZeroLength(),
            },
            {
                {.name = "iCodLab", .fields = {"CodLab"}, .primary = false, .unique = false},
            }};
}

// The link tables have no index.
TableSpec Link(std::string name, std::string classificationCode) {
    // Both codes default to kNoCode, so a link row added without values holds 0 and 0. The second
    // field takes the code name of its classification table, for example CodLab for
    // ConectaLaboratorio.
    return {std::move(name),
            {
                Counter("CONTADOR"),
                Long("CodMed").Default(kNoCode),
                Long(std::move(classificationCode)).Default(kNoCode),
            },
            {}};
}

}  // namespace

std::vector<TableSpec> DrugDatabaseTables() {
    return {
        Medic(),
        Substancia(),
        Terapeutica(),
        Laboratorio(),
        Link("ConectaLaboratorio", "CodLab"),
        Link("ConectaSubstancia", "CodSubst"),
        Link("ConectaTerapeutica", "CodTerap"),
    };
}

// No field is named in any row, so each row holds only its counter and the Default values from the
// specs.
std::vector<SeedRow> DrugDatabaseSeedRows() {
    return {
        {"Medic", {}},
        {"Substancia", {}},
        {"Terapeutica", {}},
        {"Laboratorio", {}},
        {"ConectaLaboratorio", {}},
        {"ConectaSubstancia", {}},
        {"ConectaTerapeutica", {}},
    };
}

}  // namespace schema
