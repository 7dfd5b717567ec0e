/*
 * Text helpers for counter sales: the sum of two typed amounts, the two report lines of a sold
 * entry and the full-list warning.
 */
#include "sales/counter_lines.h"

#include "platform/ui/dialogs.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

#include <optional>

namespace sales {

std::optional<std::string> SomaSimples(const std::string& caixa, const std::string& acrescimo) {
    const std::optional<double> atual = vb::ParseNumber(vb::Trim(caixa));
    const std::optional<double> mais = vb::ParseNumber(vb::Trim(acrescimo));
    // If either text fails to parse there is no sum; otherwise "10" and "5" give ValorSimples(15).
    if (!atual || !mais) return std::nullopt;
    return ValorSimples(*atual + *mais);
}

std::string LinhaDoCaixa(const ItemVenda& e) {
    // The fields are joined as given with fixed gaps, so any padding comes from the entry itself.
    return e.unidades + " " + e.item + "   " + e.precoUnitario + "  " + e.parcial + "  " + e.subTotal + "  " + e.estoque;
}

std::string LinhaDaFicha(const ItemVenda& e) {
    return e.unidades + " " + e.item + " > R$ " + e.precoUnitario + " = " + e.parcial;
}

void AvisaListaCheia() { ui::MsgBox("Número máximo de itens por venda", ui::vbInformation, "100 itens por venda"); }

}  // namespace sales
