#pragma once

#include "registers/owner_rules.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/lists.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"

#include <string>
#include <string_view>

namespace registers {

// The steps of the postal-code help that the record window's owner tab and the counter's
// customer tab take alike. Each window keeps its own order and its own way with errors.

// Starts the web browser on the postal service's postal-code search page, not waited for; a
// browser that cannot be started raises its error.
void AbrePaginaCep();

// "Pesquisar na Internet? " after a look-up that found nothing; true when the user says Yes.
bool PerguntaInternet();

// The street to look up, asked with the proposal as the default answer; "" on Cancel.
std::string PerguntaRua(std::string_view proposta);

// The rows of the postal-code table with exactly this code.
db::Recordset CepsDoCodigo(db::Database& banco, std::string_view cep);

// The rows of the postal-code table whose street matches the LIKE pattern.
db::Recordset CepsDaRua(db::Database& banco, std::string_view padrao);

// The street box's text of a direct fill from the current row: the direct fill's prefix and
// the trimmed street, upper case.
std::string RuaDireta(const db::Recordset& cep);

// The current row's line of the match list (LinhaCep).
std::string LinhaDaLista(const db::Recordset& cep, Blanks rua);

// Enter on a line of the match list: the street box takes the line's street column when it
// holds fewer than 3 characters, the district box the district column and the code box the
// code; the city and the state stay.
void PreencheDaEscolha(std::string_view linha, ui::TextBox& endereco, ui::TextBox& bairro, ui::TextBox& cep);

// A key on the match list `lista`, shown with its label `rotulo`: Enter fills the boxes from
// the chosen line (PreencheDaEscolha), Esc gives the list up; either hides the list and its
// label, and other keys do nothing. True for Esc, where the windows go on to offer the search
// on the internet.
bool TeclaNaLista(int keyAscii, ui::ComboBox& lista, ui::Label& rotulo, ui::TextBox& endereco, ui::TextBox& bairro,
                  ui::TextBox& cep);

}  // namespace registers
