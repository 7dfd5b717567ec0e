/*
 * Describes the four tables of the herd database as field lists with one named index each, and
 * makes the database file from them. Every text field goes through the local Text helper, so each
 * accepts an empty string. HerdDatabaseTables and HerdDatabaseSeedRows are passed together to
 * schema::CreateDatabase. CriarBancoRebanho joins the program folder with kBancoRebanho for the
 * path and reports success.
 */
#include "livestock/herd_database.h"

#include "platform/fs/paths.h"
#include "platform/ui/dialogs.h"
#include "schema/create.h"

#include <string>

namespace livestock {

namespace {

using schema::Boolean;
using schema::Double;
using schema::FieldSpec;
using schema::Memo;
using schema::TableSpec;

// Every text of the herd database may be empty.
FieldSpec Text(std::string name, int size) { return schema::Text(std::move(name), size).AllowZeroLength(); }

// Farm table: vaccination and deworming dates are 10-character texts, tuberculosis and brucellosis
// are Yes/No fields, and iFazenda orders by owner, then farm. Only this table's memo calls
// AllowZeroLength explicitly; the other memos are left as schema::Memo makes them.
TableSpec Fazendas() {
    return {"Fazendas",
            {
                Text("NOMEPROPRI", 30), Text("FAZENDA", 30),
                Text("MUNICIPIO", 20),  Text("ESTADO", 2),
                Text("FONE", 14),       Text("VACINABEZE", 10),
                Text("DATAVACBEZ", 10), Text("PROXVACBEZ", 10),
                Text("DATAPVACBE", 10), Text("VERMIFBEZE", 10),
                Text("DATAVERMBE", 10), Text("PROXVERMBE", 10),
                Text("DATAPROXVE", 10), Memo("OBSERVACAO").AllowZeroLength(),
                Text("VACBOVINOS", 10), Text("DATAVACBOV", 10),
                Text("PROXVACBOV", 10), Text("DPROXVACBO", 10),
                Text("VERMIFBOVI", 10), Text("DATAVERMIF", 10),
                Text("PROXVERMIF", 10), Text("DPROXVERMI", 10),
                Boolean("TUBERCULIN"),  Text("DATATUBERC", 10),
                Text("PROXTUBERC", 10), Boolean("BRUCELOSE"),
                Text("DATABRUCEL", 10), Text("PROXBRUCEL", 10),
            },
            {{.name = "iFazenda", .fields = {"NOMEPROPRI", "FAZENDA"}}}};
}

// Owner table, indexed by the owner's name alone; NOMEPROPRI has the same size of 30 here as in
// Fazendas and Bovinos.
TableSpec Proprietarios() {
    return {"Proprietarios",
            {
                Text("NOMEPROPRI", 30),
                Text("Cidade", 30),
                Text("ESTADO", 2),
                Text("ENDERECO", 40),
                Text("BAIRRO", 30),
                Text("CEP", 10),
                Text("FONERES", 14),
                Text("FONECOM", 14),
                Memo("OBSERVACAO"),
            },
            {{.name = "iProprietarios", .fields = {"NOMEPROPRI"}}}};
}

// Cattle table: the iBovinos index orders rows by owner, farm, animal name, then the numeric
// Numero. Breeding dates are texts, milk production per period is Double, and the brucellosis
// result is a 5-character text.
TableSpec Bovinos() {
    return {"Bovinos",
            {
                Text("NOMEPROPRI", 30), Text("FAZENDA", 30),    Text("NOMEANIMAL", 15), Text("SEXO", 1),
                Double("Numero"),       Text("NASCIMENTO", 10), Text("DATACOBERT", 10), Text("TOURO", 15),
                Text("DATADIAGGE", 10), Text("Resultado", 1),   Text("PARTOPROVA", 10), Text("DATAPARTO", 10),
                Text("SEXOFILHO", 1),   Double("NUMEROPART"),   Double("PRODPRIMBI"),   Double("PRODSEGBIM"),
                Double("PRODTERCBI"),   Double("PRODQUARBI"),   Memo("OBSERVACAO"),     Boolean("TUBERCULIN"),
                Text("DATATUBERC", 10), Text("RESTUBERCU", 1),  Boolean("BRUCELOSE"),   Text("DTVACBRUCEL", 10),
                Text("DATABRUCEL", 10), Boolean("DIAGGEST"),    Text("RESBRUCELO", 5),  Boolean("COBERTURA"),
                Boolean("VACBRUCELO"),  Text("RACABOVINO", 15),
            },
            {{.name = "iBovinos", .fields = {"NOMEPROPRI", "FAZENDA", "NOMEANIMAL", "Numero"}}}};
}

// Feed table, indexed by TIPO before ALIMENTO, so feeds of one type sort together.
TableSpec Racao() {
    return {"Racao",
            {
                Text("ALIMENTO", 20),
                Double("MATSECA"),
                Double("PROTBRUTA"),
                Double("PROTDIGEST"),
                Double("FIBRA"),
                Double("NDT"),
                Text("TIPO", 10),
                Double("LMAX"),
                Double("PMAX"),
            },
            {{.name = "iRacao", .fields = {"TIPO", "ALIMENTO"}}}};
}

}  // namespace

// This order is the order schema::CreateDatabase receives the specs in.
std::vector<schema::TableSpec> HerdDatabaseTables() { return {Fazendas(), Proprietarios(), Bovinos(), Racao()}; }

// The seed table names repeat the spec names above, so renaming a table means changing both.
std::vector<schema::SeedRow> HerdDatabaseSeedRows() {
    return {{"Fazendas", {}}, {"Proprietarios", {}}, {"Bovinos", {}}, {"Racao", {}}};
}

void CriarBancoRebanho() {
    // AppPath is joined with a backslash before the file name. The message shows only when
    // CreateDatabase returns without throwing.
    schema::CreateDatabase(fs::AppPath() + "\\" + kBancoRebanho, HerdDatabaseTables(), HerdDatabaseSeedRows());
    ui::MsgBox("Arquivos criados com sucesso.", ui::vbOKOnly);
}

}  // namespace livestock
