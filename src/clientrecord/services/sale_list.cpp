/*
 * Keeps the lines of a sale as fixed-width texts and formats them for the list box and for the
 * owner's reference text. Acrescenta pads every field through Campo, Remove recomputes the running
 * subtotals from the removed position on by reading them back through ValorVenda, and TextoDaVenda
 * walks the lines by their 1-based numbers.
 */
#include "clientrecord/services/sale_list.h"

#include "platform/vb/convert.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

namespace clientrecord {

// Left cuts first, so the padding is never negative: Campo("abcdefg", 5) gives "abcde" and
// Campo("abc", 5) gives "abc  ".
std::string Campo(std::string_view texto, int largura) {
    const std::string cortado = vb::Left(texto, largura);
    return cortado + vb::Space(largura - vb::Len(cortado));
}

// Trims off the blanks that Campo adds before converting.
double ValorVenda(std::string_view texto) { return vb::CDbl(vb::Trim(texto)); }

const LinhaVenda& ListaVenda::Linha(int n) const {
    // Numbers are 1-based; 0 or anything past the count raises error 9.
    if (n < 1 || n > Quantidade()) vb::Raise(9);
    return linhas_[static_cast<std::size_t>(n - 1)];
}

std::string ListaVenda::Texto(int n) const {
    const LinhaVenda& linha = Linha(n);
    return linha.unidades + "  " + linha.item + "  " + linha.precoUnitario + "  " + linha.parcial + "  " +
           linha.subTotal + "  " + linha.estoqueNaInclusao;
}

void ListaVenda::Acrescenta(std::string_view unidades, std::string_view item, std::string_view precoUnitario,
                            std::string_view parcial, std::string_view subTotal, std::string_view estoque) {
    linhas_.push_back({Campo(unidades, 5), Campo(item, 26), Campo(precoUnitario, 8), Campo(parcial, 8),
                       Campo(subTotal, 8), Campo(estoque, 5)});
}

void ListaVenda::Remove(int k) {
    // Called only for its bounds check, so a bad k raises before anything is erased.
    Linha(k);
    linhas_.erase(linhas_.begin() + (k - 1));
    for (int i = k; i <= Quantidade(); ++i) {
        LinhaVenda& linha = linhas_[static_cast<std::size_t>(i - 1)];
        if (i == 1) {
            linha.subTotal = linha.parcial;
            continue;
        }
        const double total = ValorVenda(linhas_[static_cast<std::size_t>(i - 2)].subTotal) + ValorVenda(linha.parcial);
        linha.subTotal = Campo(vb::CStr(total), 8);
    }
}

std::string TextoDaVenda(const ListaVenda& lista, std::string_view data, std::string_view total) {
    std::string texto = std::string(data) + ":";
    for (int i = 1; i <= lista.Quantidade(); ++i) {
        const LinhaVenda& linha = lista.Linha(i);
        texto += "\r\n" + linha.unidades + " " + vb::Trim(linha.item) + " > R$ " + linha.parcial;
    }
    if (lista.Quantidade() > 1) texto += "\r\n-------------------\r\nTotal: R$ " + std::string(total);
    return texto;
}

}  // namespace clientrecord
