/*
 * Holds the accounting access-code rules, the address-line helpers, and the user settings window.
 * SenhaEsperada derives the expected code from the shared record, and SenhaConfere compares a
 * typed entry with it. The clinic window also uses SenhaConfere and the address helpers.
 * TelaUsuario fills its boxes from Modulo().DadosClinica at the first paint. Save checks the
 * 80-character address line and the editor path before it copies the trimmed boxes into the record
 * and saves it. The access-code change writes only to the record in memory.
 */
#include "common/settings/settings_window.h"

#include "common/clinic_settings.h"
#include "common/documents/editor.h"
#include "common/module_state.h"
#include "common/settings/clinic_identity_window.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/shell/environ.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/errors.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

#include <cmath>
#include <exception>
#include <optional>
#include <regex>
#include <string>

namespace common {
namespace {

// An access code has at most five digits.
constexpr std::int64_t kMaiorSenha = 99999;
// The number of characters in one printed line. LinhaEnderecoImpressos adds ten characters of
// separators, so the six parts may hold 70 together.
constexpr int kLarguraLinhaImpressos = 80;

// A typed code read by value, when it is a number: digits with an optional sign and decimal
// point; blanks, tabs and line feeds anywhere are skipped, as the value of a text skips them.
std::optional<double> ValorDigitado(std::string_view texto) {
    // Only space, tab and line feed are dropped: " 1 2 3" becomes "123". A carriage return stays,
    // and it makes the text no number.
    std::string numero;
    for (const char c : texto) {
        if (c != ' ' && c != '\t' && c != '\n') numero += c;
    }
    // Accepts "42", "-7", "+3." and ".5". Rejects "", "1e3", "1,5" and "12a", so vb::Val is given
    // only a plain number.
    static const std::regex kNumero(R"([+-]?(\d+\.?\d*|\.\d+))");
    if (!std::regex_match(numero, kNumero)) return std::nullopt;
    return vb::Val(numero);
}

// A whole number as the code's type holds it, half to even; error 6 past its range.
std::int64_t CodigoInteiro(double valor) {
    const double arredondado = vb::Round(valor);
    // The 9.0e18 bound stays under the int64 maximum of about 9.22e18, so the cast below is
    // defined. Infinities and NaN also raise.
    if (!std::isfinite(arredondado) || std::fabs(arredondado) > 9.0e18) vb::Raise(vb::err::Overflow);
    return static_cast<std::int64_t>(arredondado);
}

// A new code: a positive whole number of at most five digits, or nothing.
std::optional<std::int64_t> NovaSenha(std::string_view resposta) {
    // For example, "01234" gives 1234 and "1234.6" rounds to 1235. The values "0", "-5" and
    // "100000" fall outside 1..99999 and give nothing.
    const std::optional<double> valor = ValorDigitado(vb::Trim(resposta));
    if (!valor) return std::nullopt;
    const std::int64_t codigo = CodigoInteiro(*valor);
    if (codigo < 1 || codigo > kMaiorSenha) return std::nullopt;
    return codigo;
}

std::string Aparado(const std::string& texto) { return vb::Trim(texto); }

}  // namespace

std::int64_t SenhaEsperada() {
    const RegistroClinica& dados = Modulo().DadosClinica;
    const std::string senha = Aparado(dados.SenhaContabilidade);
    // A held code of "0", or one whose value is not above zero, falls back to the registration
    // number.
    if (!senha.empty() && vb::Val(senha) > 0) return CodigoInteiro(vb::Val(senha));
    // With "CRMV-SP 04321", the last five characters are "04321", giving 4321.
    return CodigoInteiro(vb::Val(vb::Right(Aparado(dados.CrmvVeterinario1), 5)));
}

bool SenhaConfere(std::string_view digitada) {
    const std::optional<double> valor = ValorDigitado(digitada);
    if (!valor) return false;
    try {
        // The values are compared, not rounded: "04321" and "4321.0" unlock 4321, but "4321.4"
        // does not.
        return *valor == static_cast<double>(SenhaEsperada());
    } catch (const vb::RuntimeError&) {
        // An expected code that cannot be formed unlocks nothing.
        return false;
    }
}

TelaUsuario::TelaUsuario() : SettingsForm("TelaUsuario") {
    SetCaption("Configuração do Usuário");
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    // The controls fill a client area of 7710 by 4995; the fixed frame and caption add to it.
    Move(0, 0, 7710 + 90, 4995 + 375);

    // Bold italic marks the first veterinarian's line, which this window only shows.
    ui::Font destaque;
    destaque.bold = true;
    destaque.italic = true;
    CmdDadosClinica.Move(1560, 60, 5895, 375);
    CmdDadosClinica.SetCaption("Dados da clínica e do 1º veterinário");
    LabelVeterinario.Move(240, 480, 7215, 255);
    LabelVeterinario.SetFont(destaque);
    // AutoSize lets the label follow the length of the caption set at each paint.
    LabelVeterinario.SetAutoSize(true);

    PlaceLabel(LabelSegUsuario, "2º Veterinário:", 240, 840);
    TextSegUsuario.Move(1560, 840, 3255, 285);
    PlaceLabel(LabelCrmv2, "CRMV", 5040, 840);
    TextCrmv2.Move(5640, 840, 1815, 285);
    // Thirteen characters, the same as the registration box of the clinic window.
    TextCrmv2.SetMaxLength(13);
    PlaceLabel(LabelTercUsuario, "3º Veterinário:", 240, 1200);
    TextTercUsuário.Move(1560, 1200, 3255, 285);
    PlaceLabel(LabelCrmv3, "CRMV", 5040, 1200);
    TextCrmv3.Move(5640, 1200, 1815, 285);
    TextCrmv3.SetMaxLength(13);
    PlaceLabel(LabelEndereco, "Endereço:", 240, 1560);
    // The address boxes set no length limit; their combined length is checked when saving and
    // closing.
    TextEndereco.Move(1560, 1560, 3255, 285);
    PlaceLabel(LabelBairro, "Bairro:", 5040, 1560);
    TextBairro.Move(5640, 1560, 1815, 285);
    PlaceLabel(LabelCEP, "CEP:", 240, 1920);
    TextCEP.Move(1560, 1920, 3255, 285);
    PlaceLabel(LabelFone, "Fone:", 5040, 1920);
    TextFone.Move(5640, 1920, 1815, 285);
    PlaceLabel(LabelAviso, "Aviso:", 240, 2280);
    TextAviso.Move(1560, 2280, 5895, 285);
    PlaceLabel(LabelRodape, "Rodapé:", 240, 2640);
    TextRodape.Move(1560, 2640, 5895, 285);
    CmdProcWord.Move(120, 2950, 1335, 375);
    CmdProcWord.SetCaption("Editor de Texto");
    TextEditorTexto.Move(1560, 3000, 5895, 285);
    PlaceLabel(LabelBackup, "Backup:", 240, 3480);
    CmdBackup.Move(1560, 3360, 5895, 375);
    CmdBackup.SetCaption("Editar linha de comando para backup do banco de dados (QUORVAL.MDB)");
    PlaceLabel(LabelSenha, "Senha:", 240, 3840);
    CmdAlterarSenha.Move(1560, 3840, 5895, 375);
    CmdAlterarSenha.SetCaption("Alterar a senha de acesso à contabilidade");
    PlaceSaveAndClose(ComandoGravar, ComandoFechar, 4440);

    ComandoGravar.Click = [this] { ComandoGravar_Click(); };
    ComandoFechar.Click = [this] { ComandoFechar_Click(); };
    CmdProcWord.Click = [this] { CmdProcWord_Click(); };
    CmdBackup.Click = [this] { CmdBackup_Click(); };
    CmdAlterarSenha.Click = [this] { CmdAlterarSenha_Click(); };
    CmdDadosClinica.Click = [this] { CmdDadosClinica_Click(); };
}

void TelaUsuario::Form_Paint() {
    ui::ReportErrors("Form_Paint", [this] {
        const RegistroClinica& dados = Modulo().DadosClinica;
        // Not edited here: it follows the clinic's data as they are saved elsewhere.
        LabelVeterinario.SetCaption(Aparado(dados.NomeVeterinario1) + " " + Aparado(dados.CrmvVeterinario1) +
                                    " CPF: " + Aparado(dados.CpfVeterinario1));
        // This is placed after the label so that every repaint still refreshes the label once the
        // clinic window has saved.
        if (!FirstPaint()) return;
        TextSegUsuario.SetText(Aparado(dados.NomeVeterinario2));
        TextCrmv2.SetText(Aparado(dados.CrmvVeterinario2));
        TextTercUsuário.SetText(Aparado(dados.NomeVeterinario3));
        TextCrmv3.SetText(Aparado(dados.CrmvVeterinario3));
        TextEndereco.SetText(Aparado(dados.EnderecoClinica));
        TextBairro.SetText(Aparado(dados.BairroClinica));
        TextCEP.SetText(Aparado(dados.CepClinica));
        TextFone.SetText(Aparado(dados.FoneClinica));
        TextAviso.SetText(Aparado(dados.AvisoCabecalho));
        TextRodape.SetText(Aparado(dados.RodapeImpressos));
        TextEditorTexto.SetText(Aparado(dados.EditorTexto));
    });
}

std::string LinhaEnderecoImpressos(std::string_view endereco, std::string_view bairro, std::string_view cidade,
                                   std::string_view estado, std::string_view cep, std::string_view fone) {
    // The state is not trimmed. Example: "Rua A 10", "Centro", "CIDADE", "SP", "13000-000" and
    // "3333-0000" give "Rua A 10 Centro CIDADE-SP 13000-000 Fone:3333-0000".
    return vb::Trim(endereco) + " " + vb::Trim(bairro) + " " + vb::Trim(cidade) + "-" + std::string(estado) + " " +
           vb::Trim(cep) + " Fone:" + vb::Trim(fone);
}

bool AddressLineFits(std::string_view linha) {
    // A line of exactly 80 characters fits; a line of 81 shows the box and returns false.
    if (vb::Len(linha) <= kLarguraLinhaImpressos) return true;
    ui::MsgBox(
        "O espaço ocupado pela soma dos espaços endereço, bairro, cep, cidade, estado e telefone é "
        "muito grande para caber numa única linha nos impressos.",
        ui::vbCritical + ui::vbOKOnly, "Refazer - Máximo: 80 caracteres");
    return false;
}

std::string TelaUsuario::LinhaEndereco() const {
    const RegistroClinica& dados = Modulo().DadosClinica;
    // Address, district, postal code and telephone come from this window's boxes, and city and
    // state from the held record. This is the counterpart of the clinic window's check.
    return LinhaEnderecoImpressos(TextEndereco.Text(), TextBairro.Text(), dados.CidadeClinica.Value(),
                                  dados.EstadoClinica.Value(), TextCEP.Text(), TextFone.Text());
}

// The editor box names a present program file whose name ends in "EXE", in any case; a
// pattern names no file.
bool TelaUsuario::EditorAceito() const {
    try {
        // Only the last three characters of the name found are compared, upper-cased. A name
        // ending in "exe" passes, and one ending in "com" does not.
        return vb::UCase(vb::Right(fs::FindFile(Aparado(TextEditorTexto.Text())), 3)) == "EXE";
    } catch (const vb::RuntimeError&) {
        return false;  // a drive with no disk holds no editor
    }
}

void TelaUsuario::AvisaEditorInvalido() const {
    ui::MsgBox("O caminho para editor de texto '" + Aparado(TextEditorTexto.Text()) + "´não é válido.");
}

void TelaUsuario::ComandoGravar_Click() {
    ui::ReportErrors("ComandoGravar_Click", [this] {
        // The address line is checked before the editor, so each press reports only the first
        // failure.
        if (!AddressLineFits(LinhaEndereco())) return;
        if (!EditorAceito()) {
            AvisaEditorInvalido();
            // A box of fewer than two characters gets a default WordPad path, but nothing is saved
            // until Save is pressed again.
            if (vb::Len(Aparado(TextEditorTexto.Text())) < 2) {
                TextEditorTexto.SetText(shell::Environ("PROGRAMFILES") + "\\Acessórios\\WORDPAD.EXE");
            }
            return;
        }
        // Reached only when both checks pass; a refusal above leaves the record untouched.
        RegistroClinica& dados = Modulo().DadosClinica;
        dados.EnderecoClinica = Aparado(TextEndereco.Text());
        dados.BairroClinica = Aparado(TextBairro.Text());
        dados.CepClinica = Aparado(TextCEP.Text());
        dados.FoneClinica = Aparado(TextFone.Text());
        dados.RodapeImpressos = Aparado(TextRodape.Text());
        dados.NomeVeterinario2 = Aparado(TextSegUsuario.Text());
        dados.CrmvVeterinario2 = Aparado(TextCrmv2.Text());
        dados.AvisoCabecalho = Aparado(TextAviso.Text());
        dados.NomeVeterinario3 = Aparado(TextTercUsuário.Text());
        dados.CrmvVeterinario3 = Aparado(TextCrmv3.Text());
        dados.EditorTexto = Aparado(TextEditorTexto.Text());
        SaveClinicSettings();
    });
}

void TelaUsuario::ComandoFechar_Click() {
    // Yes keeps the window open so the line can be shortened. No, or a line that fits, goes on to
    // close.
    if (vb::Len(LinhaEndereco()) > kLarguraLinhaImpressos &&
        ui::MsgBox("O espaço ocupado pela soma dos espaços endereço, bairro, cep, cidade, estado e telefone é "
                   "muito grande para caber numa única linha nos impressos. Refazer?",
                   ui::vbCritical + ui::vbYesNo, "Máximo: 80 caracteres") == ui::vbYes) {
        return;
    }
    // Unloading runs Form_Unload, which asks whether to save.
    Unload();
}

// Closing is never refused; Yes saves with the Save's own checks and says again what kept
// the settings from being saved.
void TelaUsuario::Form_Unload(bool& /*cancel*/) {
    ui::ReportErrors("Form_Unload", [this] {
        // vbDefaultButton2 makes No the default answer.
        if (ui::MsgBox("Salvar as alterações?", ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2,
                       "Confirmação de dados") == ui::vbNo) {
            return;
        }
        ComandoGravar_Click();
        // ComandoGravar_Click returns no result, so its two checks are redone here in the same
        // order, address line first.
        if (vb::Len(LinhaEndereco()) > kLarguraLinhaImpressos) {
            ui::MsgBox("Límite de caracteres ultrapassados as alterações não serão gravadas.",
                       ui::vbCritical + ui::vbOKOnly, "Máximo: 80 caracteres");
        } else if (!EditorAceito()) {
            AvisaEditorInvalido();
        }
    });
}

// Stores the settings only when a word processor was found; the boxes' edits stay unsaved.
void TelaUsuario::CmdProcWord_Click() {
    ProcuraWord();
    // The box is reloaded from the record, so any path typed there is replaced by the held one.
    TextEditorTexto.SetText(Aparado(Modulo().DadosClinica.EditorTexto));
}

void TelaUsuario::CmdBackup_Click() {
    if (ui::MsgBox("Deseja editar a linha de comando?", ui::vbYesNo, "Configuração de backup do banco de dados") ==
        ui::vbYes) {
        AbreNoEditor(fs::AppPath() + "\\KZN\\CmdBackup.kzn", true);
    }
}

// After the clinic window saves, this window's label shows the new data at its next paint.
void TelaUsuario::CmdDadosClinica_Click() { ui::App().Window<TelaClinica>().Show(); }

// The new code takes effect in memory at once; it reaches DADOSP.CFG with the next save.
void TelaUsuario::CmdAlterarSenha_Click() {
    ui::ReportErrors("CmdAlterarSenha_Click", [] {
        // A wrong or non-numeric old code ends the change before a new one is asked for.
        if (!SenhaConfere(ui::PasswordBox("Senha antiga:", "Alteração de senha"))) {
            ui::MsgBox("Valor não confere", ui::vbOKOnly, "Alteração de senha");
            return;
        }
        std::int64_t novaSenha = 0;
        // Retry asks for both entries again. An invalid first entry, or Cancel, ends without a
        // change.
        for (;;) {
            const std::optional<std::int64_t> nova =
                NovaSenha(ui::PasswordBox("Nova senha", "Digite nova senha com 5 números"));
            if (!nova) {
                ui::MsgBox("valor inválido");
                return;
            }
            // An invalid confirmation gives nothing, which never equals a valid code, so it counts
            // as a mismatch. "042" and "42" confirm each other.
            if (NovaSenha(ui::PasswordBox("Nova senha", "Confirme o valor da nova senha")) == nova) {
                novaSenha = *nova;
                break;
            }
            if (ui::MsgBox("Os valores digitados não conferem", ui::vbRetryCancel, "Alteração da senha") ==
                ui::vbCancel) {
                return;
            }
        }
        // Stored as plain digits: "04321" is kept as "4321", which SenhaEsperada reads back as the
        // same value.
        Modulo().DadosClinica.SenhaContabilidade = std::to_string(novaSenha);
        ui::MsgBox("Salve as alterações para confirmar", ui::vbOKOnly, "Alteração da senha");
    });
}

}  // namespace common
