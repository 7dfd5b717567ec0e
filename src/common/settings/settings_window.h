#pragma once

#include "common/settings/settings_form.h"
#include "platform/ui/buttons.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// The accounting access code that the locked screens expect: the user's code when one above
// zero is set, else the number formed by the last five characters of the first veterinarian's
// registration number. Error 6 when the number cannot be held.
std::int64_t SenhaEsperada();

// Whether a typed code unlocks: a number (blanks anywhere and leading zeros allowed) whose
// value is the expected code. An empty or non-numeric entry never unlocks.
bool SenhaConfere(std::string_view digitada);

// The clinic's address as the letterheads print it on one line: address, district, city,
// "-", state (its two characters as held), postal code and " Fone:" with the telephone; the
// other parts trimmed.
std::string LinhaEnderecoImpressos(std::string_view endereco, std::string_view bairro, std::string_view cidade,
                                   std::string_view estado, std::string_view cep, std::string_view fone);

// Whether the line fits the 80 characters of a printed line; when not, the settings' save
// says so and is to save nothing.
bool AddressLineFits(std::string_view linha);

// The user's settings: the second and third veterinarians, the clinic's address line, the
// services and footer lines and the text editor, saved to DADOSP.CFG; the word-processor
// search, the backup command line and the change of the accounting access code.
class TelaUsuario : public SettingsForm {
public:
    TelaUsuario();

    ui::CommandButton CmdDadosClinica{*this, "CmdDadosClinica"};
    ui::Label LabelVeterinario{*this, "LabelVeterinario"};
    ui::Label LabelSegUsuario{*this, "LabelSegUsuario"};
    ui::TextBox TextSegUsuario{*this, "TextSegUsuario"};
    ui::Label LabelCrmv2{*this, "LabelCrmv2"};
    ui::TextBox TextCrmv2{*this, "TextCrmv2"};
    ui::Label LabelTercUsuario{*this, "LabelTercUsuario"};
    ui::TextBox TextTercUsuário{*this, "TextTercUsuário"};
    ui::Label LabelCrmv3{*this, "LabelCrmv3"};
    ui::TextBox TextCrmv3{*this, "TextCrmv3"};
    ui::Label LabelEndereco{*this, "LabelEndereco"};
    ui::TextBox TextEndereco{*this, "TextEndereco"};
    ui::Label LabelBairro{*this, "LabelBairro"};
    ui::TextBox TextBairro{*this, "TextBairro"};
    ui::Label LabelCEP{*this, "LabelCEP"};
    ui::TextBox TextCEP{*this, "TextCEP"};
    ui::Label LabelFone{*this, "LabelFone"};
    ui::TextBox TextFone{*this, "TextFone"};
    ui::Label LabelAviso{*this, "LabelAviso"};
    ui::TextBox TextAviso{*this, "TextAviso"};
    ui::Label LabelRodape{*this, "LabelRodape"};
    ui::TextBox TextRodape{*this, "TextRodape"};
    ui::CommandButton CmdProcWord{*this, "CmdProcWord"};
    ui::TextBox TextEditorTexto{*this, "TextEditorTexto"};
    ui::Label LabelBackup{*this, "LabelBackup"};
    ui::CommandButton CmdBackup{*this, "CmdBackup"};
    ui::Label LabelSenha{*this, "LabelSenha"};
    ui::CommandButton CmdAlterarSenha{*this, "CmdAlterarSenha"};
    ui::CommandButton ComandoGravar{*this, "ComandoGravar"};
    ui::CommandButton ComandoFechar{*this, "ComandoFechar"};

protected:
    void Form_Paint() override;
    void Form_Unload(bool& cancel) override;

private:
    void ComandoGravar_Click();
    void ComandoFechar_Click();
    void CmdProcWord_Click();
    void CmdBackup_Click();
    void CmdAlterarSenha_Click();
    void CmdDadosClinica_Click();

    // Address, district, city, state, postal code and telephone as the letterheads print
    // them on one line.
    std::string LinhaEndereco() const;
    bool EditorAceito() const;
    void AvisaEditorInvalido() const;
};

}  // namespace common
