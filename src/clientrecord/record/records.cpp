// Owners and animals as whole rows: defaults, save, add, delete, change of owner, re-read,
// the animals that follow the owner, the name rules and the close.

#include "clientrecord/record/record_rules.h"
#include "clientrecord/record/record_window.h"
#include "common/database_services.h"
#include "common/module_state.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"

namespace clientrecord {

namespace {

constexpr const char* kDataVazia = "11/11/1111";

// A row on screen that a write would store: the current row or a new one.
bool TemLinha(const ui::DataControl& dados) {
    const ui::DataRecordset& registros = dados.Recordset();
    return registros.IsOpen() && (registros.AbsolutePosition() >= 0 || registros.GetEditMode() == db::EditMode::Add);
}

bool SemLinhas(const ui::DataControl& dados) {
    const ui::DataRecordset& registros = dados.Recordset();
    return !registros.IsOpen() || (registros.Bof() && registros.Eof());
}

}  // namespace

std::string frmTelaClieData1::TabelaClientes() const { return arquivoVelho_ ? "CLIENTESVELHO" : "CLIENTES"; }

std::string frmTelaClieData1::TabelaAnimais() const { return arquivoVelho_ ? "ANIMAISVELHO" : "ANIMAIS"; }

void frmTelaClieData1::AbreRegistrosAnimais() {
    RegistrosAnimais.Close();
    RegistrosAnimais = BancoClientes.OpenRecordset(TabelaAnimais(), db::RecordsetType::Dynaset);
}

void frmTelaClieData1::TrocaAnimais(const std::string& origem, const db::Params& parametros) {
    if (!BancoClientes.IsOpen()) {
        common::TrocaRecordset(Data2, origem, parametros);
        return;
    }
    // Just opened, so handed over without the re-read that would find the same rows.
    db::Recordset animais;
    try {
        animais = BancoClientes.OpenRecordset(origem, db::RecordsetType::Dynaset, parametros);
    } catch (const vb::RuntimeError&) {
        // The old change of owner said nothing when the animals could not be opened; they stay as shown.
        return;
    }
    try {
        Data2.SetRecordset(std::move(animais));
    } catch (const vb::RuntimeError&) {
        // The control shows whatever it could open, as at every change of owner.
    }
}

db::Recordset frmTelaClieData1::AbreDynaset(const std::string& origem) {
    if (BancoClientes.IsOpen()) return BancoClientes.OpenRecordset(origem, db::RecordsetType::Dynaset);
    return db::Database::Open(common::MainDatabasePath()).OpenRecordset(origem, db::RecordsetType::Dynaset);
}

// Defaults written into the fields before a row is stored. Without a row on screen a data
// control's fields are left alone and nothing in them counts as an edit: there is no row to
// store them in.
void frmTelaClieData1::AcertaCampos() {
    for (ui::DataControl* dados : {&Data1, &Data2})
        if (!TemLinha(*dados))
            for (ui::BoundControl* controle : dados->BoundControls()) controle->SetDataChanged(false);
    if (TemLinha(Data2)) {
        vb::ResumeNext([this] {
            if (!txtIdentificacao.Text().empty()) return;
            const vb::Variant contador = Data2.Recordset().Value("CONTADOR");
            if (!vb::IsNull(contador))
                txtIdentificacao.SetText(IdentificacaoPadrao(vb::CLng(contador), vb::Year(vb::Today())));
        });
        vb::ResumeNext([this] {
            if (arquivoVelho_ && vb::Right(txtIdentificacao.Text(), 1) != "V")
                txtIdentificacao.SetText(txtIdentificacao.Text() + ".V");
        });
        vb::ResumeNext([this] {
            if (vb::Len(ComboRaca.Text()) > 15) ComboRaca.SetText(vb::Left(ComboRaca.Text(), 15));
        });
        for (ui::ComboBox* data : {&ComboDataProxVac, &ComboDataProxVac2})
            vb::ResumeNext([data] {
                if (data->Text().empty() || !vb::IsDate(data->Text())) data->SetText(kDataVazia);
            });
    }
    if (TemLinha(Data1)) {
        vb::ResumeNext([this] {
            if (txtUltAlt.Text().empty() || !vb::IsDate(txtUltAlt.Text()))
                txtUltAlt.SetText(vb::ShortDate(vb::Today()));
        });
    }
}

bool frmTelaClieData1::Salva() {
    vb::Variant proprietario = 0;
    vb::Variant animal = 0;
    vb::ResumeNext([&] { proprietario = Data1.Recordset().Value("CONTADOR"); });
    vb::ResumeNext([&] { animal = Data2.Recordset().Value("CONTADOR"); });
    AcertaCampos();
    bool gravou = true;
    for (const auto& [dados, contador] : {std::pair{&Data1, proprietario}, std::pair{&Data2, animal}}) {
        if (!dados->Recordset().IsOpen()) continue;
        // The refused row stays on screen with its edits.
        if (!ui::ReportErrors("MenuSalvar_Click", [&] { dados->UpdateRecord(); })) {
            gravou = false;
            continue;
        }
        vb::ResumeNext([&] { dados->Recordset().FindFirst("CONTADOR = ?", {contador}); });
    }
    if (SemLinhas(Data2)) EscondeAbasDeAnimal();
    return gravou;
}

void frmTelaClieData1::MenuSalvar_Click() { Salva(); }

void frmTelaClieData1::MenuAdicionarProprietario_Click() {
    ui::ReportErrors("MenuAdicionarProprietario_Click", [this] {
        Data1.Recordset().AddNew();
        EscondeAbasDeAnimal();
    });
}

void frmTelaClieData1::MenuAdicionarAnimal_Click() {
    if (TxtNome.Text().empty()) {
        ui::MsgBox("Primeiro é necessário cadastrar o proprietário", ui::vbCritical,
                   "Proprietário não identificado ou cadastrado");
        return;
    }
    ui::ReportErrors("MenuAdicionarAnimal_Click", [this] {
        // An animal is never tied to an owner whose row the database refused.
        if (!Salva()) return;
        const std::string dono = TxtNome.Text();
        const vb::Variant contador = Data1.Recordset().Value("CONTADOR");
        const std::string nomeAnimal =
            vb::Trim(vb::UCase(vb::Left(ui::InputBox("Nome do animal:", "Cadastrar novo animal para " + dono), 10)));
        if (nomeAnimal.empty()) {
            ui::MsgBox("É necessário digitar o nome do animal.", ui::vbInformation, "Ação cancelada");
            return;
        }
        TrocaAnimais("SELECT * FROM " + TabelaAnimais());
        ui::DataRecordset& animais = Data2.Recordset();
        animais.AddNew();
        animais.SetValue("NOMECOMPLETO", dono);
        animais.SetValue("NOMEANIMAL", nomeAnimal);
        animais.SetValue("CODPROP", contador);
        animais.Update();
        Data2.Refresh();
        AbreRegistrosAnimais();
        Data1.Recordset().FindFirst("NOMECOMPLETO = ?", {dono});
        SincronizaAnimal();
        vb::ResumeNext([&] {
            ui::DataRecordset& animais = Data2.Recordset();
            animais.MoveFirst();
            while (!animais.Eof() && vb::TextOrEmpty(animais.Value("NOMEANIMAL")) != nomeAnimal) animais.MoveNext();
        });
    });
}

void frmTelaClieData1::MenuExcluirAnimal_Click() {
    common::ExcluirRegistro(Data2, TxtAnimal.Text(), TabelaAnimais());
    SincronizaAnimal();
}

void frmTelaClieData1::MenuExcluirProprietario_Click() {
    if (!SemLinhas(Data2)) {
        ui::MsgBox("Existe animais vinculados a esse proprietário.", ui::vbCritical, "Exclusão não permitida");
        return;
    }
    common::ExcluirRegistro(Data1, TxtNome.Text(), TabelaClientes());
}

void frmTelaClieData1::MenuAltProp_Click() {
    ui::ReportErrors("MenuAltProp_Click", [this] {
        const std::string animal = TxtAnimal.Text();
        if (ui::MsgBox("Deseja mudar o dono de " + animal + "? ", ui::vbYesNo + ui::vbDefaultButton2 + ui::vbQuestion,
                       "Vincular " + animal + " a outro proprietário já cadastrado") == ui::vbYes) {
            const std::string novoDono = ui::InputBox(
                "Digite corretamente o nome do proprietário (já cadastrado). Caso digitar diferente do seu "
                "cadastro o vínculo não será efetuado",
                "Nome do novo proprietário", TxtNome.Text());
            if (!novoDono.empty()) {
                // Owners added since the window opened are looked up too.
                RegistrosClientes.Requery();
                RegistrosClientes.FindFirst("NOMECOMPLETO = ?", {novoDono});
                if (RegistrosClientes.NoMatch()) {
                    ui::MsgBox("Registro de proprietário inexistente", ui::vbCritical,
                               "Não foi possível fazer a alteração");
                    return;
                }
                ui::DataRecordset& animais = Data2.Recordset();
                animais.Edit();
                animais.SetValue("NOMECOMPLETO", vb::UCase(vb::Trim(novoDono)));
                animais.SetValue("CODPROP", RegistrosClientes.Value("CONTADOR"));
                animais.Update();
            }
        }
        Data1.Refresh();
        // The first owner may be the one shown before: his animals are read again all the same.
        SincronizaAnimal();
    });
}

void frmTelaClieData1::MenuAtualizar_Click() {
    ui::ReportErrors("MenuAtualizar_Click", [this] {
        // Re-reading drops what is on screen: a refused row stays for the user to mend.
        if (!Salva()) return;
        Data1.Refresh();
    });
}

void frmTelaClieData1::SincronizaAnimal() {
    ui::Screen().SetMousePointer(ui::vbHourglass);
    const AnimalLookups::OwnerShown showing(lookups_);
    ui::ReportErrors("SincronizaAnimal", [this] {
        const vb::Variant contador = Data1.Recordset().Value("CONTADOR");
        TrocaAnimais("SELECT * FROM " + TabelaAnimais() + " WHERE CODPROP = ?", {contador});
        if (!arquivoVelho_) {
            try {
                Data2.Recordset().MoveLast();
                Data2.Recordset().MoveFirst();
            } catch (const vb::RuntimeError&) {
                // The owner has no animal.
                Data2.SetCaption("0:0");
            }
        }
    });
    ui::Screen().SetMousePointer(ui::vbDefault);
}

void frmTelaClieData1::TxtNome_GotFocus() { TxtNome.SetText(vb::Trim(TxtNome.Text())); }

void frmTelaClieData1::TxtNome_LostFocus() {
    ui::ReportErrors("TxtNome_LostFocus", [this] {
        const std::string nome = vb::LTrim(vb::UCase(TxtNome.Text()));
        TxtNome.SetText(nome);
        if (SemLinhas(Data2) && txtEndereco.Text().empty()) {
            RegistrosClientes.Requery();
            // Only another owner of that name is a duplicate: a stored owner finds himself.
            const ui::DataRecordset& atual = Data1.Recordset();
            if (atual.GetEditMode() == db::EditMode::Add || vb::IsNull(atual.Value("CONTADOR"))) {
                RegistrosClientes.FindFirst("NOMECOMPLETO = ?", {nome});
            } else {
                RegistrosClientes.FindFirst("NOMECOMPLETO = ? AND CONTADOR <> ?", {nome, atual.Value("CONTADOR")});
            }
            if (!RegistrosClientes.NoMatch()) {
                TxtNome.SetText("");
                ui::MsgBox("Já existe registro desse proprietário");
                Data1.Refresh();
                Data1.Recordset().FindFirst("NOMECOMPLETO = ?", {nome});
            }
        }
        if (SemLinhas(Data2)) return;

        ui::DataRecordset& animais = Data2.Recordset();
        if (nome == vb::TextOrEmpty(animais.Value("NOMECOMPLETO"))) return;
        const std::string animalAtual = vb::TextOrEmpty(animais.Value("NOMEANIMAL"));
        for (animais.MoveFirst(); !animais.Eof(); animais.MoveNext()) {
            const std::string nomeAntigo = vb::TextOrEmpty(animais.Value("NOMECOMPLETO"));
            if (nomeAntigo == nome) continue;
            if (ui::MsgBox(
                    "Alterar " + vb::TextOrEmpty(animais.Value("NOMEANIMAL")) + " de " + nomeAntigo + " para " + nome,
                    ui::vbYesNo + ui::vbQuestion,
                    "O nome do cliente difere do proprietário já cadastrado") != ui::vbYes)
                continue;
            animais.Edit();
            animais.SetValue("CLINICA", "OBS.: Anteriormente cadastrado como propriedade de " + nomeAntigo + "\r\n" +
                                            txtClinica.Text());
            animais.SetValue("NOMECOMPLETO", nome);
            animais.Update();
        }
        Data2.Refresh();
        animais.FindFirst("NOMEANIMAL = ?", {animalAtual});
    });
}

void frmTelaClieData1::TxtAnimal_GotFocus() { TxtAnimal.SetText(vb::Trim(TxtAnimal.Text())); }

void frmTelaClieData1::TxtAnimal_LostFocus() {
    const std::string nome = vb::Trim(TxtAnimal.Text());
    TxtAnimal.SetText(nome.empty() ? "." : nome);
}

// A new owner row that the user has not filled in: only the defaults are in it.
bool frmTelaClieData1::NovoProprietarioIntocado() const {
    if (!Data1.Recordset().IsOpen() || Data1.Recordset().GetEditMode() != db::EditMode::Add) return false;
    for (const ui::BoundControl* controle : Data1.BoundControls())
        if (controle->DataChanged() && controle != &txtUltAlt) return false;
    return true;
}

void frmTelaClieData1::Form_Unload(bool& cancel) {
    if (NovoProprietarioIntocado()) {
        vb::ResumeNext([this] {
            Data1.Recordset().CancelUpdate();
            Data1.UpdateControls();
        });
    }
    AcertaCampos();
    if (!Salva()) {
        // The window stays open on the refused row rather than losing it.
        cancel = true;
        return;
    }
    vb::ResumeNext([this] {
        RegistrosClientes.Close();
        RegistrosAnimais.Close();
        if (RegistrosRacas.IsOpen()) RegistrosRacas.Close();
        BancoClientes.Close();
        RegistrosPetShop.Close();
        BancoPetShop.Close();
    });
}

}  // namespace clientrecord
