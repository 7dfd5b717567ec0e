// Moving the current animal, with its owner, between the current records and the archive.

#include "clientrecord/record/record_window.h"
#include "common/database_services.h"
#include "platform/db/engine_errors.h"
#include "platform/db/tabledef.h"
#include "platform/ui/dialogs.h"

namespace clientrecord {

namespace {

constexpr const char* kEnviarParaVelho = "&Enviar ficha  para o arquivo velho";

// Every field of the destination row, except its own counter, from the source row's field of
// the same name as stored.
void CopiaCampos(const ui::DataRecordset& origem, db::Recordset& destino, const db::TableDef& tabela) {
    for (const db::FieldDef& campo : tabela.Fields()) {
        if (campo.IsAutoIncrement()) continue;
        destino.SetValue(campo.name, origem.Value(campo.name));
    }
}

}  // namespace

void frmTelaClieData1::MenuEnviar_Click() {
    ui::ReportErrors("MenuEnviar_Click", [this] {
        const bool paraAtual = MenuEnviar.Caption() != kEnviarParaVelho;
        const std::string pergunta =
            paraAtual ? "Deseja enviar o registro " + TxtAnimal.Text() + " para o Arquivo atual de clientes?"
                      : "Deseja enviar " + TxtAnimal.Text() + " para o Arquivo Velho?";
        if (ui::MsgBox(pergunta, ui::vbYesNo + ui::vbQuestion, "Enviar Dados") == ui::vbNo) return;
        // A failed copy has already said so: it is not reported as sent.
        if (EviarRegistroPara(paraAtual ? "ATUAL" : "VELHO", true)) ui::MsgBox("Enviado o registro");
    });
}

// The owner is copied once into the other pair of tables and the animal is copied under him,
// both in one transaction: a failure leaves neither copy behind and deletes nothing. The
// animal's own row is deleted afterwards, when the user confirms.
bool frmTelaClieData1::EviarRegistroPara(const std::string& Destino, bool ExcluirOrigem) {
    const bool velho = Destino == "VELHO";
    const std::string clientes = velho ? "CLIENTESVELHO" : "CLIENTES";
    const std::string animais = velho ? "ANIMAISVELHO" : "ANIMAIS";
    const bool copiado = ui::ReportErrors("EviarRegistroPara", [&] {
        db::Transaction transacao(BancoClientes);
        db::Recordset proprietarios = BancoClientes.OpenRecordset(clientes, db::RecordsetType::Dynaset);
        proprietarios.FindFirst("NOMECOMPLETO = ?", {TxtNome.Text()});
        if (proprietarios.NoMatch()) {
            proprietarios.AddNew();
            CopiaCampos(Data1.Recordset(), proprietarios, BancoClientes.GetTableDef(clientes));
            proprietarios.Update();
            proprietarios.SetBookmark(proprietarios.LastModified());
        }
        const vb::Variant proprietario = proprietarios.Value("CONTADOR");
        proprietarios.Close();

        if (!TemAnimalAtual()) db::Raise(3021);
        db::Recordset destino = BancoClientes.OpenRecordset(animais, db::RecordsetType::Dynaset);
        destino.AddNew();
        CopiaCampos(Data2.Recordset(), destino, BancoClientes.GetTableDef(animais));
        destino.SetValue("CODPROP", proprietario);
        destino.Update();
        destino.Close();
        transacao.Commit();
    });
    if (!copiado) return false;
    if (!ExcluirOrigem) return true;
    if (Destino == "VELHO") {
        common::ExcluirRegistro(Data2, TxtAnimal.Text(), "ANIMAIS");
    } else if (Destino == "ATUAL") {
        common::ExcluirRegistro(Data2, TxtAnimal.Text(), "ANIMAISVELHO");
    }
    return true;
}

}  // namespace clientrecord
