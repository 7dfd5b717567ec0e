#pragma once

#include "sales/sale_list.h"

#include <optional>
#include <string>

namespace sales {

// A box's amount plus a typed one, as plain text; nothing when either is not a number.
std::optional<std::string> SomaSimples(const std::string& caixa, const std::string& acrescimo);

// The line a sold entry adds to the day's sales text (70 characters, no line end).
std::string LinhaDoCaixa(const ItemVenda& entrada);
// The line a sold entry adds to the customer's purchases text (no line end).
std::string LinhaDaFicha(const ItemVenda& entrada);

// "Número máximo de itens por venda" under the title "100 itens por venda", information icon.
void AvisaListaCheia();

}  // namespace sales
