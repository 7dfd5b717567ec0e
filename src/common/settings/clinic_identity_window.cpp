/*
 * Edits the clinic's identity held in the shared record Modulo().DadosClinica. The constructor
 * lays out the boxes and ties Save to Grava and Close to Unload. Form_Paint copies the record into
 * the boxes at the first paint only. Grava checks the printed address line with the new city and
 * state, and asks for the accounting code when the registration number changes. It then copies the
 * trimmed boxes into the record, saves the settings and may rewrite the letterhead. Form_Unload
 * offers to save only when Alterada finds a box that differs from the record.
 */
#include "common/settings/clinic_identity_window.h"

#include "common/clinic_settings.h"
#include "common/documents/rtf_services.h"
#include "common/module_state.h"
#include "common/settings/settings_window.h"
#include "platform/fs/files.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/text.h"

#include <exception>

namespace common {
namespace {

// The rebuild of the letterhead is offered only while this file exists.
constexpr const char* kCabecalhoUsuario = "C:\\Impressos\\CABECALHO.RTF";

}  // namespace

TelaClinica::TelaClinica() : SettingsForm("TelaClinica") {
    SetCaption("Dados da Clínica");
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    // A client area of 7710 by 2415, plus the fixed frame and caption.
    Move(0, 0, 7710 + 90, 2415 + 375);

    PlaceLabel(LabelNomeClinica, "Clínica:", 240, 240);
    TextNomeClinica.Move(1560, 240, 3255, 285);
    TextNomeClinica.SetMaxLength(35);
    PlaceLabel(LabelCgc, "CGC:", 5040, 240);
    TextCgc.Move(5640, 240, 1815, 285);
    TextCgc.SetMaxLength(18);
    PlaceLabel(LabelCidade, "Cidade:", 240, 600);
    TextCidade.Move(1560, 600, 3255, 285);
    TextCidade.SetMaxLength(15);
    PlaceLabel(LabelEstado, "UF:", 5040, 600);
    TextEstado.Move(5640, 600, 495, 285);
    // Two characters, the same width that Grava keeps when it forms the state.
    TextEstado.SetMaxLength(2);
    PlaceLabel(LabelVeterinario, "1º Veterinário:", 240, 960);
    TextVeterinario.Move(1560, 960, 3255, 285);
    TextVeterinario.SetMaxLength(35);
    PlaceLabel(LabelCrmv, "CRMV", 5040, 960);
    TextCrmv.Move(5640, 960, 1815, 285);
    TextCrmv.SetMaxLength(13);
    PlaceLabel(LabelCpf, "CPF:", 240, 1320);
    TextCpf.Move(1560, 1320, 3255, 285);
    TextCpf.SetMaxLength(14);
    PlaceSaveAndClose(ComandoGravar, ComandoFechar, 1860);

    ComandoGravar.Click = [this] { Grava(); };
    ComandoFechar.Click = [this] { Unload(); };
}

void TelaClinica::Form_Paint() {
    // Later paints return here, so edits typed since the first paint stay in the boxes.
    if (!FirstPaint()) return;
    const RegistroClinica& dados = Modulo().DadosClinica;
    TextNomeClinica.SetText(vb::Trim(dados.NomeClinica.Value()));
    TextCgc.SetText(vb::Trim(dados.CgcClinica.Value()));
    TextCidade.SetText(vb::Trim(dados.CidadeClinica.Value()));
    TextEstado.SetText(vb::Trim(dados.EstadoClinica.Value()));
    TextVeterinario.SetText(vb::Trim(dados.NomeVeterinario1.Value()));
    TextCrmv.SetText(vb::Trim(dados.CrmvVeterinario1.Value()));
    TextCpf.SetText(vb::Trim(dados.CpfVeterinario1.Value()));
}

bool TelaClinica::Alterada() const {
    const RegistroClinica& dados = Modulo().DadosClinica;
    // Both sides are trimmed, so blanks around a value do not count as a change.
    const auto difere = [](const ui::TextBox& caixa, const std::string& campo) {
        return vb::Trim(caixa.Text()) != vb::Trim(campo);
    };
    return difere(TextNomeClinica, dados.NomeClinica) || difere(TextCgc, dados.CgcClinica) ||
           difere(TextCidade, dados.CidadeClinica) || difere(TextEstado, dados.EstadoClinica) ||
           difere(TextVeterinario, dados.NomeVeterinario1) || difere(TextCrmv, dados.CrmvVeterinario1) ||
           difere(TextCpf, dados.CpfVeterinario1);
}

bool TelaClinica::Grava() {
    bool gravado = false;
    ui::ReportErrors("ComandoGravar_Click", [&] {
        RegistroClinica& dados = Modulo().DadosClinica;
        // The state is formed once, so the line that is checked and the value that is stored are
        // the same.
        const vb::FixedString<2> estado(vb::Trim(TextEstado.Text()));
        // Only city and state come from the boxes here. Address, district, postal code and
        // telephone are the held values, which the user settings edit. A line past 80 characters
        // is reported by AddressLineFits, and nothing is saved.
        if (!AddressLineFits(LinhaEnderecoImpressos(dados.EnderecoClinica.Value(), dados.BairroClinica.Value(),
                                                    TextCidade.Text(), estado.Value(), dados.CepClinica.Value(),
                                                    dados.FoneClinica.Value()))) {
            return;
        }
        // The registration number gives the default access code of the accounting screens:
        // only who knows the code in force may change it.
        if (vb::Trim(TextCrmv.Text()) != vb::Trim(dados.CrmvVeterinario1.Value()) &&
            !SenhaConfere(ui::PasswordBox("Senha de acesso à contabilidade:", "Alteração do CRMV"))) {
            ui::MsgBox("Valor não confere", ui::vbOKOnly, "Alteração do CRMV");
            return;
        }
        // This is taken before the copy below, because afterwards the boxes and the record agree
        // and it would always be false.
        const bool alterada = Alterada();
        dados.NomeClinica = vb::Trim(TextNomeClinica.Text());
        dados.CgcClinica = vb::Trim(TextCgc.Text());
        dados.CidadeClinica = vb::Trim(TextCidade.Text());
        dados.EstadoClinica = estado.Value();
        dados.NomeVeterinario1 = vb::Trim(TextVeterinario.Text());
        dados.CrmvVeterinario1 = vb::Trim(TextCrmv.Text());
        dados.CpfVeterinario1 = vb::Trim(TextCpf.Text());
        SaveClinicSettings();

        // The user's letterhead file was written from the settings once; documents copy it.
        if (alterada && fs::FileExists(kCabecalhoUsuario) &&
            ui::MsgBox("Refazer o cabeçalho dos impressos (C:\\IMPRESSOS\\CABECALHO.RTF) com os novos dados?",
                       ui::vbYesNo + ui::vbQuestion, "Cabeçalho dos impressos") == ui::vbYes) {
            WriteUserLetterhead();
        }
        gravado = true;
    });
    return gravado;
}

// Unsaved changes are offered for saving; the window closes in every case.
void TelaClinica::Form_Unload(bool& /*cancel*/) {
    if (!Alterada()) return;
    if (ui::MsgBox("Salvar as alterações?", ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2,
                   "Confirmação de dados") == ui::vbYes) {
        // When Grava refuses, for a long address line or a wrong code, the edits are lost as the
        // window closes.
        Grava();
    }
}

}  // namespace common
