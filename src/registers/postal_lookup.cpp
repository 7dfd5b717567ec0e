/*
 * These helpers are for looking up an address in the CEP table. They ask the user whether to
 * search the web and which street to look for, and they open the postal-code page in the browser
 * from the Program Files folder. They query CEP rows by exact code or by a LIKE pattern and turn a
 * row into the direct street text or a fixed-column list line through PrefixoRua and LinhaCep.
 * PreencheDaEscolha reads a chosen list line back by those same columns, and TeclaNaLista calls it
 * on Return.
 */
#include "registers/postal_lookup.h"

#include "platform/shell/environ.h"
#include "platform/shell/launcher.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/convert.h"
#include "platform/vb/text.h"

namespace registers {

namespace {

constexpr const char* kPaginaCep = "https://www.correios.com.br/servicos/cep/cep_default.cfm";

}  // namespace

void AbrePaginaCep() {
    shell::Shell(shell::Environ("PROGRAMFILES") + "\\Internet Explorer\\IEXPLORE.EXE", {kPaginaCep},
                 shell::WindowStyle::NormalFocus);
}

bool PerguntaInternet() {
    // True only when the user answers Yes.
    return ui::MsgBox("Pesquisar na Internet? ", ui::vbYesNo, "Endereço não localizado.") == ui::vbYes;
}

std::string PerguntaRua(std::string_view proposta) {
    // The proposed street is the answer box's starting text.
    return ui::InputBox(
        "Dica: Use a função inversa. Deixe o campo endereço vazio e preencha o campo CEP. Os campos "
        "relacionados serão preechidos automaticamente.\r\n\r\nDigite o endereço a ser pesquisado:",
        "CEP", proposta);
}

db::Recordset CepsDoCodigo(db::Database& banco, std::string_view cep) {
    return banco.OpenRecordset("SELECT * FROM CEP WHERE CEP = ?", db::RecordsetType::Dynaset, {std::string(cep)});
}

db::Recordset CepsDaRua(db::Database& banco, std::string_view padrao) {
    return banco.OpenRecordset("SELECT * FROM CEP WHERE ENDERECO LIKE ?", db::RecordsetType::Dynaset,
                               {std::string(padrao)});
}

std::string RuaDireta(const db::Recordset& cep) {
    // The direct form: trimmed street after the direct-fill type word, all upper case.
    return vb::UCase(PrefixoRua(vb::TextOrEmpty(cep.Value("TIPO")), false) +
                     vb::Trim(vb::TextOrEmpty(cep.Value("ENDERECO"))));
}

std::string LinhaDaLista(const db::Recordset& cep, Blanks rua) {
    return LinhaCep(vb::TextOrEmpty(cep.Value("TIPO")), vb::TextOrEmpty(cep.Value("ENDERECO")),
                    vb::TextOrEmpty(cep.Value("BAIRRO")), vb::TextOrEmpty(cep.Value("CIDADE")),
                    vb::TextOrEmpty(cep.Value("CEP")), rua);
}

void PreencheDaEscolha(std::string_view linha, ui::TextBox& endereco, ui::TextBox& bairro, ui::TextBox& cep) {
    // A street box with fewer than 3 characters takes the list's street column 1 to 35; a longer
    // one is kept.
    if (vb::Len(endereco.Text()) < 3) endereco.SetText(vb::UCase(vb::Left(linha, 35)));
    // District from column 39, twenty characters, trimmed of padding.
    bairro.SetText(vb::UCase(vb::Trim(vb::Mid(linha, 39, 20))));
    // The last ten characters are the code column, 70 to 79.
    cep.SetText(vb::Right(linha, 10));
}

bool TeclaNaLista(int keyAscii, ui::ComboBox& lista, ui::Label& rotulo, ui::TextBox& endereco, ui::TextBox& bairro,
                  ui::TextBox& cep) {
    // Return fills the boxes from the list's text; any key other than Return or Escape returns
    // false and leaves the list as it is.
    if (keyAscii == ui::vbKeyReturn)
        PreencheDaEscolha(lista.Text(), endereco, bairro, cep);
    else if (keyAscii != ui::vbKeyEscape)
        return false;
    lista.SetVisible(false);
    rotulo.SetVisible(false);
    // Both Return and Escape hide the list and its label, but only Escape returns true.
    return keyAscii == ui::vbKeyEscape;
}

}  // namespace registers
