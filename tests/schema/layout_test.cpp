/*
 * Checks the table definitions returned by MainDatabaseTables and DrugDatabaseTables against the
 * written layouts kMainDatabaseLayout and kDrugDatabaseLayout, and checks the seed rows each
 * database gets. ParseLayout turns a layout text into GoldenTable records. FieldCells, TypeCell,
 * ValueText and IndexLine render each FieldSpec and IndexSpec in the same cell and line form, so
 * the two sides compare as plain strings. Further tests pin the table order, the "VELHO" archive
 * twins that sit right after their live tables, the single leading counter field, and that every
 * seed row names existing fields with values that fit them.
 */
#include "golden_layout.h"
#include "platform/vb/datetime.h"
#include "platform/vb/text.h"
#include "schema/drug_database.h"
#include "schema/main_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace schema {
namespace {

// One table as the layout writes it: the name from its "== " line, the trimmed cells of each field
// row in order, and the text after "index " of each index line.
struct GoldenTable {
    std::string name;
    std::vector<std::vector<std::string>> fields;  // one row of cells per field
    std::vector<std::string> indexes;
};

// Strips spaces only, not tabs, so " Long " becomes "Long" and an all-space cell becomes empty.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    // A line ending in '|' yields no empty last cell, because getline fails once nothing is left
    // to read, but a line starting with '|' yields an empty first cell.
    for (std::string cell; std::getline(in, cell, '|');) cells.push_back(Trim(cell));
    return cells;
}

// Reads the layout line by line and skips blank lines. A "== NAME" line starts a new table, an
// "index ..." line adds to the last table's indexes, and any other line is a field row of the last
// table. The text must therefore begin with a "== " line, since the other lines go to
// tables.back().
std::vector<GoldenTable> ParseLayout(const char* layout) {
    std::vector<GoldenTable> tables;
    std::istringstream in(layout);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        if (line.starts_with("== "))
            tables.push_back({line.substr(3), {}, {}});
        else if (line.starts_with("index "))
            tables.back().indexes.push_back(line.substr(6));
        else
            tables.back().fields.push_back(SplitCells(line));
    }
    return tables;
}

// Shown in any cell that does not apply to a field, such as the size of a non-Text field, the
// flags of a counter, or a missing default.
const char* const kDash = "—";

std::string TypeCell(const FieldSpec& field) {
    switch (field.type) {
    case FieldType::Boolean: return "Boolean";
    case FieldType::Integer: return "Integer";
    // Only Long has a counter variant, so a counter reads "Long, auto-increment" in the type cell.
    case FieldType::Long: return field.autoIncrement ? "Long, auto-increment" : "Long";
    case FieldType::Currency: return "Currency";
    case FieldType::Single: return "Single";
    case FieldType::Double: return "Double";
    case FieldType::Date: return "Date/Time";
    case FieldType::Text: return "Text";
    case FieldType::Memo: return "Memo";
    }
    // Reached only if the type holds a value outside the listed cases, and it can never match a
    // layout cell.
    return "?";
}

// An empty Variant shows as the dash, strings are quoted, 16- and 32-bit integers are decimal, and
// dates are dd/mm/yyyy, as in 11/11/1111. Any other type gives "?", which fails the comparison.
std::string ValueText(const vb::Variant& value) {
    if (value.IsEmpty()) return kDash;
    if (const auto* text = value.Get<std::string>()) return '"' + *text + '"';
    if (const auto* number = value.Get<std::int16_t>()) return std::to_string(*number);
    if (const auto* number = value.Get<std::int32_t>()) return std::to_string(*number);
    if (const auto* date = value.Get<vb::Date>()) {
        const vb::DateParts parts = vb::SplitDate(*date);
        char text[16];
        // Day comes before month; 16 bytes hold "dd/mm/yyyy" and its terminator for any four-digit
        // year.
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", parts.day, parts.month, parts.year);
        return text;
    }
    return "?";
}

// A field as its layout row reads.
std::vector<std::string> FieldCells(const FieldSpec& field) {
    // The six cells are name, type, size, required, allow zero length and default. A required Text
    // field of size 50 without zero length and with no default reads {name, "Text", "50", "yes",
    // "no", "—"}.
    const bool isText = field.type == FieldType::Text || field.type == FieldType::Memo;
    const auto yesNo = [](bool flag) { return flag ? "yes" : "no"; };
    std::string size = kDash;
    // Size is shown only for Text, and a size of 0 reads "none set". Memo and the numeric types
    // get the dash.
    if (field.type == FieldType::Text) size = field.size == 0 ? "none set" : std::to_string(field.size);
    return {
        field.name,
        TypeCell(field),
        size,
        field.autoIncrement ? kDash : yesNo(field.required),
        field.autoIncrement || !isText ? kDash : yesNo(field.allowZeroLength),
        ValueText(field.defaultValue),
    };
}

// An index "PK" on A and B that is primary and unique reads "PK on A, B: primary, unique"; with
// neither flag set it reads "not primary, not unique". Layout index lines must match this text
// exactly.
std::string IndexLine(const IndexSpec& index) {
    std::string fields;
    for (const std::string& field : index.fields) fields += (fields.empty() ? "" : ", ") + field;
    return index.name + " on " + fields + ": " + (index.primary ? "" : "not ") + "primary, " +
           (index.unique ? "" : "not ") + "unique";
}

// Keeps the vector's order, so the order tests compare creation order.
std::vector<std::string> Names(const std::vector<TableSpec>& tables) {
    std::vector<std::string> names;
    for (const TableSpec& table : tables) names.push_back(table.name);
    return names;
}

// Every table is written down, but for the archive twins, which are checked apart.
void ExpectMatchesLayout(const std::vector<TableSpec>& tables, const char* layout) {
    const std::vector<GoldenTable> goldens = ParseLayout(layout);
    for (const TableSpec& table : tables) {
        // First pass: every defined table must appear in the layout, unless its name ends in
        // "VELHO".
        const bool written = std::ranges::any_of(goldens, [&](const GoldenTable& g) { return g.name == table.name; });
        EXPECT_TRUE(written || table.name.ends_with("VELHO")) << table.name << " is not written down";
    }
    // Second pass: every written table must exist, with equal field cells in the same order and
    // equal index lines in the same order.
    for (const GoldenTable& golden : goldens) {
        SCOPED_TRACE(golden.name);
        const TableSpec* table = FindTable(tables, golden.name);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->name, golden.name);
        // ASSERT rather than EXPECT, because the loop below indexes table->fields by the layout's
        // field count.
        ASSERT_EQ(table->fields.size(), golden.fields.size());
        for (std::size_t i = 0; i < golden.fields.size(); ++i)
            EXPECT_EQ(FieldCells(table->fields[i]), golden.fields[i]) << "field " << i + 1;
        std::vector<std::string> indexes;
        for (const IndexSpec& index : table->indexes) indexes.push_back(IndexLine(index));
        EXPECT_EQ(indexes, golden.indexes);
    }
}

// Each live table is followed by its VELHO twin, the placement the twin test reads by position.
TEST(MainDatabaseLayout, HasItsTwentySevenTablesInCreationOrder) {
    const std::vector<std::string> expected = {
        "LIVROCAIXA", "LIVROCAIXAVELHO", "ANIMAIS",      "ANIMAISVELHO", "CLIENTES",     "CLIENTESVELHO",
        "ETIQUETAS",  "PetShop",         "ContasPagar",  "Telefones",    "CEP",          "DOLAR",
        "RACAS",      "RECEITAS",        "AGENDA",       "REFERENTE",    "TERAPEUTICAS", "VACINAS",
        "CONVENIOS",  "HEMOGRAMA",       "MEDICAMENTOS", "MENSAL",       "CaixaPetShop", "VENDEDORES",
        "TOSADORES",  "FORNECEDORES",    "LinksInternet"};
    EXPECT_EQ(Names(MainDatabaseTables()), expected);
}

TEST(MainDatabaseLayout, EveryTableMatchesItsWrittenLayout) {
    ExpectMatchesLayout(MainDatabaseTables(), kMainDatabaseLayout);
}

TEST(MainDatabaseLayout, ArchiveTwinsFollowAndEqualTheirLiveTables) {
    const std::vector<TableSpec> tables = MainDatabaseTables();
    for (const char* live : {"LIVROCAIXA", "ANIMAIS", "CLIENTES"}) {
        SCOPED_TRACE(live);
        const TableSpec* table = FindTable(tables, live);
        ASSERT_NE(table, nullptr);
        // The twin is read as the entry right after the live table in the vector.
        const TableSpec& twin = *(table + 1);
        EXPECT_EQ(twin.name, std::string(live) + "VELHO");
        EXPECT_EQ(twin.fields, table->fields);
        EXPECT_EQ(twin.indexes, table->indexes);
    }
}

// RACAS must have no counter. Every other table must have exactly one auto-increment field, placed
// first, of type Long, and a field found as "contador".
TEST(MainDatabaseLayout, EveryTableButRacasHasACounterFirst) {
    for (const TableSpec& table : MainDatabaseTables()) {
        SCOPED_TRACE(table.name);
        int counters = 0;
        for (const FieldSpec& field : table.fields) counters += field.autoIncrement ? 1 : 0;
        if (table.name == "RACAS") {
            EXPECT_EQ(counters, 0);
            continue;
        }
        EXPECT_EQ(counters, 1);
        EXPECT_TRUE(table.fields.front().autoIncrement);
        EXPECT_EQ(table.fields.front().type, FieldType::Long);
        // Only checks that the field exists, not that it is the counter.
        EXPECT_NE(table.FindField("contador"), nullptr);
    }
}

TEST(DrugDatabaseLayout, HasItsSevenTablesInCreationOrder) {
    const std::vector<std::string> expected = {"Medic",
                                               "Substancia",
                                               "Terapeutica",
                                               "Laboratorio",
                                               "ConectaLaboratorio",
                                               "ConectaSubstancia",
                                               "ConectaTerapeutica"};
    EXPECT_EQ(Names(DrugDatabaseTables()), expected);
}

TEST(DrugDatabaseLayout, EveryTableMatchesItsWrittenLayout) {
    ExpectMatchesLayout(DrugDatabaseTables(), kDrugDatabaseLayout);
}

// Tables whose names start with "Conecta" must have no indexes, and each of their non-counter
// fields must default to a Variant holding std::int32_t zero.
TEST(DrugDatabaseLayout, LinkCodesDefaultToTheNumberZero) {
    for (const TableSpec& table : DrugDatabaseTables()) {
        if (!table.name.starts_with("Conecta")) continue;
        SCOPED_TRACE(table.name);
        EXPECT_TRUE(table.indexes.empty());
        for (const FieldSpec& field : table.fields) {
            if (!field.autoIncrement) {
                EXPECT_EQ(field.defaultValue, vb::Variant(std::int32_t{0})) << field.name;
            }
        }
    }
}

// Each row becomes "TABLE: field = value, ..." in the row's value order, or "TABLE: none" when the
// row has no values. A value equal to a Variant of `today` prints as "today", so the expected
// lines hold for any date passed in. Other dates go through ValueText, as DOLAR's 11/11/1111 does.
std::vector<std::string> SeedLines(const std::vector<SeedRow>& rows, vb::Date today) {
    std::vector<std::string> lines;
    for (const SeedRow& row : rows) {
        std::string values;
        for (const auto& [field, value] : row.values) {
            const std::string text = value == vb::Variant(today) ? "today" : ValueText(value);
            values += (values.empty() ? "" : ", ") + field + " = " + text;
        }
        lines.push_back(row.table + ": " + (values.empty() ? "none" : values));
    }
    return lines;
}

TEST(SeedRows, AreTheListedRowsInOrder) {
    // A fixed date, so the rows stamped with the current date show as "today".
    const vb::Date today = vb::DateFromParts({.year = 2026, .month = 3, .day = 9});
    const std::vector<std::string> main = {
        R"(CLIENTES: NOMECOMPLETO = "CLIENTE 1")",
        R"(CLIENTESVELHO: NOMECOMPLETO = "CLIENTE X")",
        R"(ANIMAIS: NOMECOMPLETO = "CLIENTE 1", NOMEANIMAL = "ANIMAL 1")",
        R"(ANIMAISVELHO: NOMECOMPLETO = "CLIENTE X", NOMEANIMAL = "ANIMAL X")",
        R"(ETIQUETAS: NOMECOMPLETO = "CLIENTE X")",
        R"(LIVROCAIXA: ULTALT = today)",
        R"(LIVROCAIXAVELHO: ULTALT = today)",
        R"(CaixaPetShop: ULTALT = today)",
        R"(ContasPagar: DtParaPgto = today)",
        R"(VENDEDORES: VENDEDOR = "Vendedor")",
        R"(TOSADORES: TOSADOR = "Tosador 1")",
        R"(PetShop: ITEM = "ITEM 1")",
        R"(DOLAR: DATA = 11/11/1111)",
        R"(CEP: ENDERECO = "Endereço")",
        R"(Telefones: NOME = "1")",
        R"(RACAS: ESPECIE = "X", RACA = "X")",
        R"(RECEITAS: RECNOME = "RECEITA EM BRANCO")",
        R"(REFERENTE: REFERENTE = "XXXX")",
        R"(TERAPEUTICAS: ESPMEDICA = "1", DOENCA = "1")",
        R"(VACINAS: VACINA = "XXXX")",
        R"(HEMOGRAMA: ESPECIE = "X")",
        R"(MEDICAMENTOS: ESPFARM = "X", NOME = "X")",
        R"(MENSAL: MES = 1, ANO = "1")",
        R"(AGENDA: DATA = today)",
        R"(CONVENIOS: CONVENIO = "Convênio 1")",
        R"(FORNECEDORES: FORNECEDOR = "FORNECEDOR 1")",
        R"(LinksInternet: DESCRICAO = "Link 1")",
    };
    EXPECT_EQ(SeedLines(MainDatabaseSeedRows(today), today), main);

    const std::vector<std::string> drug = {
        "Medic: none",
        "Substancia: none",
        "Terapeutica: none",
        "Laboratorio: none",
        "ConectaLaboratorio: none",
        "ConectaSubstancia: none",
        "ConectaTerapeutica: none",
    };
    // The drug database gets one row per table, and none of the rows has values.
    EXPECT_EQ(SeedLines(DrugDatabaseSeedRows(), today), drug);
}

// A seed row must be one the table accepts: every field it names exists with a type that
// takes the value, and every required or primary-key field is given a value.
void ExpectSeedsFitTheirTables(const std::vector<TableSpec>& tables, const std::vector<SeedRow>& rows) {
    // Equal counts, together with the check that each row's table exists and appears once, mean
    // exactly one seed row per table.
    ASSERT_EQ(rows.size(), tables.size());
    std::map<std::string, int> rowsPerTable;
    for (const SeedRow& row : rows) {
        SCOPED_TRACE(row.table);
        const TableSpec* table = FindTable(tables, row.table);
        ASSERT_NE(table, nullptr);
        // The counter starts at 0, so a second row for the same table reads 2 and fails.
        EXPECT_EQ(++rowsPerTable[table->name], 1);
        for (const auto& [name, value] : row.values) {
            const FieldSpec* field = table->FindField(name);
            ASSERT_NE(field, nullptr) << name;
            const bool isText = field->type == FieldType::Text || field->type == FieldType::Memo;
            // Text and Memo fields must get strings, and every other type must get a non-string.
            EXPECT_EQ(isText, value.IsString()) << name;
            if (field->type == FieldType::Text && field->size > 0 && value.IsString()) {
                // The length limit is checked only when a Text field has a size set, since a size
                // of 0 means none.
                EXPECT_LE(vb::Len(*value.Get<std::string>()), field->size) << name;
            }
            if (field->type == FieldType::Date) {
                // A Date field must hold a vb::Date, not a string or a number.
                EXPECT_NE(value.Get<vb::Date>(), nullptr) << name;
            }
        }
        // A field counts as given when it is a counter, has a non-empty default, or is named by
        // the row. The row's names are resolved through FindField and compared with the field by
        // address.
        const auto given = [&](const FieldSpec& field) {
            if (field.autoIncrement || !field.defaultValue.IsEmpty()) return true;
            for (const auto& [name, value] : row.values) {
                if (table->FindField(name) == &field) return true;
            }
            return false;
        };
        for (const FieldSpec& field : table->fields) {
            if (field.required) {
                EXPECT_TRUE(given(field)) << field.name;
            }
        }
        for (const IndexSpec& index : table->indexes) {
            if (!index.primary) continue;
            for (const std::string& name : index.fields) {
                // Every field a primary index names must exist in the table, because the lookup
                // result is dereferenced without a check.
                EXPECT_TRUE(given(*table->FindField(name))) << index.name << "." << name;
            }
        }
    }
}

TEST(SeedRows, FitTheirTables) {
    // The same fixed date as the order test, passed only to the main database's seed rows.
    const vb::Date today = vb::DateFromParts({.year = 2026, .month = 3, .day = 9});
    ExpectSeedsFitTheirTables(MainDatabaseTables(), MainDatabaseSeedRows(today));
    ExpectSeedsFitTheirTables(DrugDatabaseTables(), DrugDatabaseSeedRows());
}

}  // namespace
}  // namespace schema
