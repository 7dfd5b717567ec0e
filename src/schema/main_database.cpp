/*
 * Describes the 27 tables of the main database as plain TableSpec values, and the one row each
 * receives when the database is made. Each private function returns one table's fields in layout
 * order, plus its indexes. MainDatabaseTables gathers them and places an archive twin, with a name
 * ending in VELHO, after each of the cash book, animals and clients tables. MainDatabaseSeedRows
 * names its rows by table name, so renaming a table means renaming its seed row too. Nothing here
 * touches a file.
 */
#include "schema/main_database.h"

#include "platform/vb/datetime.h"

#include <cstdint>

namespace schema {

namespace {

// The amounts of the cash books default to the number 0, held as a 16-bit integer.
const vb::Variant kZeroAmount{std::int16_t{0}};

// Owners, animals and cash book

TableSpec LivroCaixa() {
    // The key is ULTALT with CONTADOR added, so two entries with the same date and time still
    // differ, for example by CONTADOR 1 and 2. The three amounts start at zero, so a row added
    // with only its required ULTALT still has numeric totals.
    return {"LIVROCAIXA",
            {
                Counter("CONTADOR"),
                DateTime("ULTALT").Required(),
                Text("NOMECOMPLETO", 50),
                Text("CIDADE", 15).AllowZeroLength(),
                Text("OBSDIVIDA", 25).AllowZeroLength(),
                Text("VETERINARIO", 25).AllowZeroLength(),
                Currency("CREDITO").Default(kZeroAmount),
                Currency("DEB1").Default(kZeroAmount),
                Currency("VALORATUAL").Default(kZeroAmount),
            },
            {
                {.name = "IndiceData", .fields = {"ULTALT", "CONTADOR"}, .primary = true, .unique = true},
            }};
}

// The key is the owner name followed by the counter, so one NOMECOMPLETO can hold any number of
// animals while the pair stays unique. CODPROP has no index here; MainDatabaseLookups provides
// one. Dates are kept as Text of 10, room for 20/02/2008, and the birth date is split into Text
// parts of 2, 2 and 4 characters. The default CANINA fills all 6 characters of ESPECIE.
TableSpec Animais() {
    return {"ANIMAIS",
            {
                Counter("CONTADOR"),
                Long("CODPROP"),
                Text("NOMECOMPLETO", 50).Required(),
                Text("NOMEANIMAL", 10).AllowZeroLength(),
                Text("SEXO", 1).AllowZeroLength(),
                Text("NASCDIA", 2).AllowZeroLength(),
                Text("NASCMES", 2).AllowZeroLength(),
                Text("NASCANO", 4).AllowZeroLength(),
                Text("ESPECIE", 6).AllowZeroLength().Default("CANINA"),
                Text("RACA", 15).AllowZeroLength(),
                Text("PESO", 10).AllowZeroLength(),
                Text("PELAGEM", 15).AllowZeroLength(),
                Text("IDENTIFICACAO", 15).AllowZeroLength(),
                Text("ULTALT", 10).AllowZeroLength(),
                Memo("CLINICA").AllowZeroLength(),
                Text("RETORNODATA", 10).AllowZeroLength(),
                Text("RETORNOPARA", 15).AllowZeroLength(),
                Text("ULTIMAVACI", 17).AllowZeroLength(),
                Text("PROXVACINA", 17).AllowZeroLength(),
                Text("DATAULTVAC", 10).AllowZeroLength(),
                Text("DATAPROXVA", 10).AllowZeroLength(),
                Text("ULTIMAVACI2", 17).AllowZeroLength(),
                Text("PROXVACINA2", 17).AllowZeroLength(),
                Text("DATAULTVAC2", 10).AllowZeroLength(),
                Text("DATAPROXVA2", 10).AllowZeroLength(),
                Memo("RELVACINAS").AllowZeroLength(),
                Memo("BANHOTOSA").AllowZeroLength(),
                Text("DTPROXTOSA", 10).AllowZeroLength(),
                Memo("HOSPEDAGEM").AllowZeroLength(),
                Text("HOTELENTRADA", 10).AllowZeroLength(),
                Text("HOTELSAIDA", 10).AllowZeroLength(),
                Boolean("VACDOM"),
                Boolean("OBITO"),
                Text("FOTO", 30).AllowZeroLength(),
            },
            {
                {.name = "IndiceNome", .fields = {"NOMECOMPLETO", "CONTADOR"}, .primary = true, .unique = true},
            }};
}

// The key is the full name alone, so two clients cannot share a NOMECOMPLETO, unlike ANIMAIS and
// LIVROCAIXA, whose keys add CONTADOR. CREDITO and VALORDIVID are Text that default to the string
// "0", not to a number. ULTALT is a date here, but it is not required.
TableSpec Clientes() {
    return {"CLIENTES",
            {
                Counter("CONTADOR"),
                Text("NOMECOMPLETO", 50).Required(),
                Text("CATEGORIA", 1).AllowZeroLength().Default("B"),
                DateTime("ULTALT"),
                Text("CPF", 14).AllowZeroLength(),
                Text("CIDADE", 15).AllowZeroLength(),
                Text("ESTADO", 2).AllowZeroLength(),
                Text("ENDERECO", 35).AllowZeroLength(),
                Text("ENDCOMERCIAL", 50).AllowZeroLength(),
                Text("BAIRRO", 15).AllowZeroLength(),
                Text("CEP", 10).AllowZeroLength(),
                Text("FONE", 30).AllowZeroLength(),
                Text("RESP", 30).AllowZeroLength(),
                Text("VETERINARIO", 25).AllowZeroLength(),
                Text("CREDITO", 15).AllowZeroLength().Default("0"),
                Memo("OBSDIVIDA").AllowZeroLength(),
                Boolean("DIVIDA"),
                Boolean("BANHOTOSA"),
                Text("DATADIVIDA", 10).AllowZeroLength(),
                Text("VALORDIVID", 15).AllowZeroLength().Default("0"),
                Text("LEMBRETE", 30).AllowZeroLength(),
                Text("FOTO", 30).AllowZeroLength(),
                Text("CONVENIO", 30).AllowZeroLength(),
            },
            {
                {.name = "IndiceNome", .fields = {"NOMECOMPLETO"}, .primary = true, .unique = true},
            }};
}

// Uses the same address fields and sizes as CLIENTES and is keyed by full name alone, so each name
// can hold one label.
TableSpec Etiquetas() {
    return {"ETIQUETAS",
            {
                Counter("CONTADOR"),
                Text("NOMECOMPLETO", 50).Required(),
                Text("CIDADE", 15).AllowZeroLength(),
                Text("ESTADO", 2).AllowZeroLength(),
                Text("ENDERECO", 35).AllowZeroLength(),
                Text("BAIRRO", 15).AllowZeroLength(),
                Text("CEP", 10).AllowZeroLength(),
            },
            {
                {.name = "IndiceNome", .fields = {"NOMECOMPLETO"}, .primary = true, .unique = true},
            }};
}

// Products, payables, telephone book, postal codes, rates and lookup tables

TableSpec PetShop() {
    // Both indexes are unique, so neither ITEM nor CODIGO may repeat. Only ITEM is required.
    // ESTOQUE is an Integer, which is 16-bit.
    return {"PetShop",
            {
                Counter("CONTADOR"),
                Text("ITEM", 30).Required(),
                Text("CODIGO", 20).AllowZeroLength(),
                DateTime("DATA"),
                Double("PRECO"),
                Text("FORNECEDOR", 24).AllowZeroLength(),
                Text("CALCULO", 6),
                Double("PVENDA"),
                Integer("ESTOQUE"),
                Double("LUCRO"),
            },
            {
                {.name = "IndiceItem", .fields = {"ITEM"}, .primary = true, .unique = true},
                {.name = "CODIGO", .fields = {"CODIGO"}, .primary = false, .unique = true},
            }};
}

// Each row carries a purchase amount and an expense amount, each with its own memo and paid flag,
// both due on the one DtParaPgto. The counter is spelled Contador here; FindField matches names
// without regard to case.
TableSpec ContasPagar() {
    return {"ContasPagar",
            {
                Counter("Contador"),
                DateTime("DtParaPgto"),
                Double("ValorCompra"),
                Memo("RelCompra").AllowZeroLength(),
                Double("ValorDespesas"),
                Memo("RelDespesas").AllowZeroLength(),
                Boolean("PagoCompra"),
                Boolean("PagoDespesas"),
            },
            {
                // Several bills may fall due on one day.
                {.name = "IndiceContador", .fields = {"DtParaPgto"}, .primary = true, .unique = false},
            }};
}

// NOME is required and is the unique key, so two entries with the same name cannot both be stored.
TableSpec Telefones() {
    return {"Telefones",
            {
                Counter("CONTADOR"),
                Text("NOME", 30).Required(),
                Text("FONE", 30).AllowZeroLength(),
                Text("ENDERECO", 40).AllowZeroLength(),
                Text("BAIRRO", 20).AllowZeroLength(),
                Text("CIDADE", 20).AllowZeroLength(),
                Text("ESTADO", 2).AllowZeroLength(),
                Text("CEP", 10).AllowZeroLength(),
                Text("EMAIL", 40).AllowZeroLength(),
            },
            {
                {.name = "IndiceNome", .fields = {"NOME"}, .primary = true, .unique = true},
            }};
}

// The key adds CONTADOR to ENDERECO, so one ENDERECO may appear in several rows, each with its own
// BAIRRO, CIDADE and CEP.
TableSpec Cep() {
    return {"CEP",
            {
                Counter("CONTADOR"),
                Text("ENDERECO", 35).Required(),
                Text("BAIRRO", 20).AllowZeroLength(),
                Text("CIDADE", 15).AllowZeroLength(),
                Text("ESTADO", 2).AllowZeroLength(),
                Text("CEP", 10).AllowZeroLength(),
                Text("TIPO", 2).AllowZeroLength(),
            },
            {
                {.name = "IndiceEnderecp", .fields = {"ENDERECO", "CONTADOR"}, .primary = true, .unique = true},
            }};
}

// DATA is required and is the unique key, so each date holds one rate.
TableSpec Dolar() {
    return {"DOLAR",
            {
                Counter("CONTADOR"),
                DateTime("DATA").Required(),
                Currency("DOLAR"),
            },
            {
                {.name = "IndiceDataDolar", .fields = {"DATA"}, .primary = true, .unique = true},
            }};
}

// This is the only table here without a counter. The key is the pair ESPECIE and RACA, so a RACA
// may repeat across species but not within one.
TableSpec Racas() {
    return {"RACAS",
            {
                Text("ESPECIE", 6).Required(),
                Text("RACA", 30).AllowZeroLength(),
            },
            {
                {.name = "IndiceEspecieRaca", .fields = {"ESPECIE", "RACA"}, .primary = true, .unique = true},
            }};
}

// RECNOME is required and unique; the text itself is kept in the memo RECTEXTO.
TableSpec Receitas() {
    return {"RECEITAS",
            {
                Counter("CONTADOR"),
                Text("RECNOME", 28).Required(),
                Memo("RECTEXTO").AllowZeroLength(),
            },
            {
                {.name = "IndiceReceita", .fields = {"RECNOME"}, .primary = true, .unique = true},
            }};
}

// DATA is the unique key, so all of one date's COMPROMISSOS share a single memo row.
TableSpec Agenda() {
    return {"AGENDA",
            {
                Counter("CONTADOR"),
                DateTime("DATA").Required(),
                Memo("COMPROMISSOS").AllowZeroLength(),
            },
            {
                {.name = "IndiceAgenda", .fields = {"DATA"}, .primary = true, .unique = true},
            }};
}

TableSpec Referente() {
    return {"REFERENTE",
            {
                Counter("CONTADOR"),
                Text("REFERENTE", 25).Required(),
            },
            {
                {.name = "IndiceReferente", .fields = {"REFERENTE"}, .primary = true, .unique = true},
            }};
}

// Keyed by ESPMEDICA and DOENCA together. ESPMEDICA keeps the engine's defaults, while DOENCA
// accepts empty text.
TableSpec Terapeuticas() {
    return {"TERAPEUTICAS",
            {
                Counter("CONTADOR"),
                Text("ESPMEDICA", 15),
                Text("DOENCA", 20).AllowZeroLength(),
                Memo("TRATAMENTO").AllowZeroLength(),
            },
            {
                {.name = "IndiceEspDoenca", .fields = {"ESPMEDICA", "DOENCA"}, .primary = true, .unique = true},
            }};
}

// VACINA is 17 characters, the size of the vaccine fields in ANIMAIS, and is unique.
TableSpec Vacinas() {
    return {"VACINAS",
            {
                Counter("CONTADOR"),
                Text("VACINA", 17).Required(),
            },
            {
                {.name = "IndiceVacinas", .fields = {"VACINA"}, .primary = true, .unique = true},
            }};
}

// CONVENIO is 30 characters, like CLIENTES.CONVENIO, and is unique.
TableSpec Convenios() {
    return {"CONVENIOS",
            {
                Counter("CONTADOR"),
                Text("CONVENIO", 30).Required(),
                Text("BENEFICIO", 50).AllowZeroLength(),
            },
            {
                {.name = "IndiceConvenio", .fields = {"CONVENIO"}, .primary = true, .unique = true},
            }};
}

// Blood count, drug list, monthly totals, day cash and small registers

TableSpec Hemograma() {
    // Each measure has a Single minimum and maximum. ESPECIE is Text of 15 here, not 6 as in
    // ANIMAIS and RACAS. The key adds CONTADOR, so one species may hold several rows.
    return {"HEMOGRAMA",
            {
                Counter("CONTADOR"),          Text("ESPECIE", 15).Required(),
                Single("EritrocitosMinimo"),  Single("HemoglobinaMinimo"),
                Single("HematocritoMinimo"),  Single("VGMMinimo"),
                Single("HGMMinimo"),          Single("EritrocitosMaximo"),
                Single("HematocritoMaximo"),  Single("HemoglobinaMaximo"),
                Single("VGMMaximo"),          Single("HGMMaximo"),
                Single("CHGMMinimo"),         Single("CHGMMaximo"),
                Single("LeucocitosMinimo"),   Single("LeucocitosMaximo"),
                Single("NeutrolfilosMinimo"), Single("NeutrofilosMaximo"),
                Single("BastonetesMinimo"),   Single("BastonetesMaximo"),
                Single("SegmentadosMinimo"),  Single("SegmentadosMaximo"),
                Single("EosinofilosMinimo"),  Single("EosinofilosMaximo"),
                Single("BasofilosMinimo"),    Single("BasofilosMaximo"),
                Single("LinfocitosMinimo"),   Single("LinfocitosMaximo"),
                Single("MonocitosMinimo"),    Single("MonocitosMaximo"),
                Single("UreiaMinimo"),        Single("UreiaMaximo"),
                Single("GlicoseMinimo"),      Single("GlicoseMaximo"),
                Single("TGPMinimo"),          Single("TGPMaximo"),
            },
            {
                {.name = "IndiceEspecieRaca", .fields = {"ESPECIE", "CONTADOR"}, .primary = true, .unique = true},
            }};
}

// The key is ESPFARM and NOME together. Every field other than ESPFARM is Text of 35 that accepts
// empty text.
TableSpec Medicamentos() {
    return {"MEDICAMENTOS",
            {
                Counter("CONTADOR"),
                Text("ESPFARM", 40).Required(),
                Text("NOME", 35).AllowZeroLength(),
                Text("PRINCATIVO", 35).AllowZeroLength(),
                Text("APRESENTAC", 35).AllowZeroLength(),
                Text("DOSEPRINC", 35).AllowZeroLength(),
                Text("DOSEAPRES", 35).AllowZeroLength(),
                Text("USO", 35).AllowZeroLength(),
                Text("INDICACAO", 35).AllowZeroLength(),
                Text("OBSERVACAO", 35).AllowZeroLength(),
                Text("LABORATORI", 35).AllowZeroLength(),
                Text("LINHA", 35).AllowZeroLength(),
            },
            {
                {.name = "IndiceEspNome", .fields = {"ESPFARM", "NOME"}, .primary = true, .unique = true},
            }};
}

// The key is ANO then MES. ANO is text and MES is a 16-bit Integer, which is why the seed gives
// MES as an int16 Variant. The _DOLAR and _REAL credit, debit and net amounts are kept side by
// side.
TableSpec Mensal() {
    return {"MENSAL",
            {
                Counter("CONTADOR"),
                Integer("MES").Required(),
                Text("ANO", 0),  // no size set: the engine's default
                Currency("CRED_DOLAR"),
                Currency("DEB_DOLAR"),
                Currency("LIQUIDO"),
                Currency("CRED_REAL"),
                Currency("DEB_REAL"),
                Currency("LIQ_REAL"),
            },
            {
                {.name = "IndiceAnoMes", .fields = {"ANO", "MES"}, .primary = true, .unique = true},
            }};
}

// The key is ULTALT alone, unlike LIVROCAIXA, so no two rows may share a date and time. The four
// amounts default to zero, like the cash book's.
TableSpec CaixaPetShop() {
    return {"CaixaPetShop",
            {
                Counter("CONTADOR"),
                DateTime("ULTALT").Required(),
                Currency("AVISTA").Default(kZeroAmount),
                Currency("APRAZO").Default(kZeroAmount),
                Currency("DESPESASCOMPRAS").Default(kZeroAmount),
                Currency("OUTRASDESPESAS").Default(kZeroAmount),
                Memo("RELATVENDAS").AllowZeroLength(),
                Memo("RELATCOMPRAS").AllowZeroLength(),
                Memo("RELATDESPESAS").AllowZeroLength(),
            },
            {
                {.name = "IndiceData", .fields = {"ULTALT"}, .primary = true, .unique = true},
            }};
}

// VENDEDOR is required and unique.
TableSpec Vendedores() {
    return {"VENDEDORES",
            {
                Counter("CONTADOR"),
                Text("VENDEDOR", 25).Required(),
            },
            {
                {.name = "IndiceVendedor", .fields = {"VENDEDOR"}, .primary = true, .unique = true},
            }};
}

// Has the same shape as VENDEDORES, with TOSADOR as the unique name.
TableSpec Tosadores() {
    return {"TOSADORES",
            {
                Counter("CONTADOR"),
                Text("TOSADOR", 25).Required(),
            },
            {
                {.name = "IndiceTosador", .fields = {"TOSADOR"}, .primary = true, .unique = true},
            }};
}

// FORNECEDOR is required and unique; every other field accepts empty text.
TableSpec Fornecedores() {
    return {"FORNECEDORES",
            {
                Counter("CONTADOR"),
                Text("FORNECEDOR", 50).Required(),
                Text("ENDERECO", 50).AllowZeroLength(),
                Text("BAIRRO", 50).AllowZeroLength(),
                Text("CEP", 10).AllowZeroLength(),
                Text("CIDADE", 50).AllowZeroLength(),
                Text("TELEFONE", 50).AllowZeroLength(),
                Text("EMAIL", 50).AllowZeroLength(),
            },
            {
                {.name = "IndiceFornecedor", .fields = {"FORNECEDOR"}, .primary = true, .unique = true},
            }};
}

// DESCRICAO is the unique key, and ENDERECO holds up to 100 characters.
TableSpec LinksInternet() {
    return {"LinksInternet",
            {
                Counter("CONTADOR"),
                Text("DESCRICAO", 50).Required(),
                Text("ENDERECO", 100).AllowZeroLength(),
            },
            {
                {.name = "IndiceLinks", .fields = {"DESCRICAO"}, .primary = true, .unique = true},
            }};
}

}  // namespace

// A lookup is not part of a TableSpec, so ArchiveTwin does not copy it. The twin ANIMAISVELHO must
// therefore be named here on its own to get the CODPROP lookup.
std::vector<LookupSpec> MainDatabaseLookups() { return {{"ANIMAIS", {"CODPROP"}}, {"ANIMAISVELHO", {"CODPROP"}}}; }

std::vector<TableSpec> MainDatabaseTables() {
    // The three live specs are built once, and each twin is copied from the same value. Changing
    // LivroCaixa, Animais or Clientes therefore changes the live table and its twin alike.
    const TableSpec livroCaixa = LivroCaixa();
    const TableSpec animais = Animais();
    const TableSpec clientes = Clientes();
    // This is the order of creation: each live table directly followed by its twin, then the other
    // tables in three groups.
    return {
        livroCaixa,     ArchiveTwin(livroCaixa),
        animais,        ArchiveTwin(animais),
        clientes,       ArchiveTwin(clientes),
        Etiquetas(),

        PetShop(),      ContasPagar(),
        Telefones(),    Cep(),
        Dolar(),        Racas(),
        Receitas(),     Agenda(),
        Referente(),    Terapeuticas(),
        Vacinas(),      Convenios(),

        Hemograma(),    Medicamentos(),
        Mensal(),       CaixaPetShop(),
        Vendedores(),   Tosadores(),
        Fornecedores(), LinksInternet(),
    };
}

// Gives one row per table, 27 in all, matching MainDatabaseTables by name but not by order. Each
// row sets every field its table marks Required, such as ULTALT for LIVROCAIXA. It also sets both
// non-counter parts of the two-field keys of RACAS, TERAPEUTICAS, MEDICAMENTOS and MENSAL. The
// live rows use CLIENTE 1, while the archive rows use CLIENTE X.
std::vector<SeedRow> MainDatabaseSeedRows(vb::Date today) {
    // A fixed date rather than `today`, so the DOLAR seed row is the same whatever day the
    // database is made.
    const vb::Date dolarSeedDate = vb::DateFromParts({.year = 1111, .month = 11, .day = 11});
    // Fields that are not named here take the Default values from the specs, for example zero
    // amounts in LIVROCAIXA and CANINA in ANIMAIS.
    return {
        {"CLIENTES", {{"NOMECOMPLETO", "CLIENTE 1"}}},
        {"CLIENTESVELHO", {{"NOMECOMPLETO", "CLIENTE X"}}},
        {"ANIMAIS", {{"NOMECOMPLETO", "CLIENTE 1"}, {"NOMEANIMAL", "ANIMAL 1"}}},
        {"ANIMAISVELHO", {{"NOMECOMPLETO", "CLIENTE X"}, {"NOMEANIMAL", "ANIMAL X"}}},
        {"ETIQUETAS", {{"NOMECOMPLETO", "CLIENTE X"}}},
        {"LIVROCAIXA", {{"ULTALT", today}}},
        {"LIVROCAIXAVELHO", {{"ULTALT", today}}},
        {"CaixaPetShop", {{"ULTALT", today}}},
        {"ContasPagar", {{"DtParaPgto", today}}},
        {"VENDEDORES", {{"VENDEDOR", "Vendedor"}}},
        {"TOSADORES", {{"TOSADOR", "Tosador 1"}}},
        {"PetShop", {{"ITEM", "ITEM 1"}}},
        {"DOLAR", {{"DATA", dolarSeedDate}}},
        {"CEP", {{"ENDERECO", "Endereço"}}},
        {"Telefones", {{"NOME", "1"}}},
        {"RACAS", {{"ESPECIE", "X"}, {"RACA", "X"}}},
        {"RECEITAS", {{"RECNOME", "RECEITA EM BRANCO"}}},
        {"REFERENTE", {{"REFERENTE", "XXXX"}}},
        {"TERAPEUTICAS", {{"ESPMEDICA", "1"}, {"DOENCA", "1"}}},
        {"VACINAS", {{"VACINA", "XXXX"}}},
        {"HEMOGRAMA", {{"ESPECIE", "X"}}},
        {"MEDICAMENTOS", {{"ESPFARM", "X"}, {"NOME", "X"}}},
        {"MENSAL", {{"MES", vb::Variant(std::int16_t{1})}, {"ANO", "1"}}},
        {"AGENDA", {{"DATA", today}}},
        {"CONVENIOS", {{"CONVENIO", "Convênio 1"}}},
        {"FORNECEDORES", {{"FORNECEDOR", "FORNECEDOR 1"}}},
        {"LinksInternet", {{"DESCRICAO", "Link 1"}}},
    };
}

}  // namespace schema
