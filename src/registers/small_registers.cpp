/*
 * Defines the small code-table windows as settings of the standard register: each constructor
 * gives CadastroPadrao the window name, caption, table and columns with their box lengths and
 * labels, and everything else (binding, layout, buttons, error boxes) comes from the base class.
 * Two windows change what deletion passes on, and one replaces the error box for adding and
 * saving.
 */
#include "registers/small_registers.h"

#include "common/database_services.h"
#include "platform/ui/dialogs.h"

namespace registers {

frmRacas::frmRacas()
    : CadastroPadrao({.nome = "frmRacas",
                      .titulo = "RACAS",
                      .tabela = "RACAS",
                      .colunas = {{"ESPECIE", 6, "ESPECIE:"}, {"RACA", 30, "RACA:"}}}) {}

// The row is named by the second box, the breed, where the base deletion would pass the first box,
// which holds the species.
void frmRacas::cmdDelete_Click() {
    Executa("cmdDelete_Click", [this] { common::ExcluirRegistro(Data1, txtFields[1].Text(), "RACAS"); });
}

frmVacinas::frmVacinas()
    : CadastroPadrao(
          {.nome = "frmVacinas", .titulo = "VACINAS", .tabela = "VACINAS", .colunas = {{"VACINA", 17, "VACINA:"}}}) {}

frmTosadores::frmTosadores()
    : CadastroPadrao({.nome = "frmTosadores",
                      .titulo = "TOSADORES",
                      .tabela = "TOSADORES",
                      .colunas = {{"TOSADOR", 25, "TOSADOR:"}},
                      .legendaRestaurar = "&Atualizar"}) {}

frmConvenio::frmConvenio()
    : CadastroPadrao({.nome = "frmConvenio",
                      .titulo = "Convênios",
                      .tabela = "CONVENIOS",
                      .colunas = {{"CONVENIO", 30, "Convênio:"}, {"BENEFICIO", 50, "Benefício:"}},
                      .legendaRestaurar = "A&tualizar"}) {}

// Any run-time error of adding or saving shows this one fixed message, whatever its cause; the
// other commands keep the base box.
void frmConvenio::ReportaFalha(std::string_view procedimento, const std::exception& erro) {
    if (procedimento == "cmdAdd_Click" || procedimento == "cmdUpdate_Click") {
        ui::MsgBox("Registro em duplicata ou vazio", ui::vbCritical, "Erro ao salvar registro");
        return;
    }
    CadastroPadrao::ReportaFalha(procedimento, erro);
}

frmReferent::frmReferent()
    : CadastroPadrao({.nome = "frmReferent",
                      .titulo = "REFERENTE",
                      .tabela = "REFERENTE",
                      .colunas = {{"REFERENTE", 25, "REFERENTE:"}}}) {}

// As the base deletion, with the table named directly instead of read back from Data1's record
// source.
void frmReferent::cmdDelete_Click() {
    Executa("cmdDelete_Click", [this] { common::ExcluirRegistro(Data1, txtFields[0].Text(), "REFERENTE"); });
}

}  // namespace registers
