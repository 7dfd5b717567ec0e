/*
 * Keeps the lines of a sale as fixed-width texts and builds the texts derived from them. Adiciona
 * pads or cuts each field with Campo as it stores it. Linha and Linhas join the stored fields for
 * the list box, and Remove recomputes the running totals by reading the stored amount texts back
 * as Currency. TextoDaVenda, LinhaDoCaixa and LinhaDaFicha format stored entries for texts kept
 * outside the list.
 */
#include "sales/sale_list.h"

#include "platform/vb/convert.h"
#include "platform/vb/currency.h"
#include "platform/vb/errors.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

#include <optional>
#include <utility>

namespace sales {

namespace {

// Text that is no number raises the type-mismatch error, which stops Remove before it changes the
// list.
vb::Currency Amount(const std::string& text) {
    const std::optional<vb::Currency> amount = vb::ParseCurrency(text);
    if (!amount) vb::Raise(vb::err::TypeMismatch);
    return *amount;
}

// A recomputed total is written plainly, then fitted to kLarguraValor like every other stored
// amount, and cut when it is longer.
std::string TotalField(vb::Currency total) { return Campo(ValorSimples(total), ListaVenda::kLarguraValor); }

}  // namespace

std::string Campo(std::string_view texto, int largura) { return vb::LSet(texto, largura); }

std::string AppendLine(const vb::Variant& stored, const std::string& text) {
    const std::string before = vb::TextOrEmpty(stored);
    // For example, stored "a" and text "b" give "a\r\nb", while stored text that reads as empty
    // gives just "b".
    return before.empty() ? text : before + "\r\n" + text;
}

std::string ValorSimples(vb::Currency valor) { return vb::CStr(valor); }

const ItemVenda& ListaVenda::Entrada(int n) const {
    // Out-of-range numbers raise error 9 instead of reading past the vector.
    if (n < 1 || n > Count()) vb::Raise(vb::err::SubscriptOutOfRange);
    return entradas_[static_cast<std::size_t>(n - 1)];
}

std::string ListaVenda::Linha(int n) const {
    const ItemVenda& e = Entrada(n);
    return e.unidades + "  " + e.item + "  " + e.precoUnitario + "  " + e.parcial + "  " + e.subTotal + "  " +
           e.estoque;
}

std::vector<std::string> ListaVenda::Linhas() const {
    std::vector<std::string> linhas;
    for (int n = 1; n <= Count(); ++n) linhas.push_back(Linha(n));
    return linhas;
}

bool ListaVenda::Adiciona(const ItemVenda& valores) {
    // A full list refuses the line by returning false; the panel checks Cheia itself before
    // calling.
    if (Cheia()) return false;
    entradas_.push_back({Campo(valores.unidades, kLarguraUnidades), Campo(valores.item, kLarguraItem),
                         Campo(valores.precoUnitario, kLarguraValor), Campo(valores.parcial, kLarguraValor),
                         Campo(valores.subTotal, kLarguraValor), Campo(valores.estoque, kLarguraEstoque),
                         valores.produto});
    return true;
}

void ListaVenda::Remove(int k) {
    if (k < 1 || k > Count()) return;
    // The work is done on a copy, so a mismatch raised midway leaves entradas_ untouched; the copy
    // is moved in only at the end.
    std::vector<ItemVenda> restantes = entradas_;
    restantes.erase(restantes.begin() + (k - 1));
    // Lines before k keep their totals. Recomputing starts at index k-1, which now holds the line
    // that followed the removed one.
    const auto inicio = static_cast<std::size_t>(k - 1);
    for (std::size_t i = inicio; i < restantes.size(); ++i) {
        if (i == 0 && primeiroTotal_ == PrimeiroTotal::ComoParcial) {
            restantes[0].subTotal = restantes[0].parcial;
        } else if (i == 0) {
            restantes[0].subTotal = TotalField(Amount(restantes[0].parcial));
        } else {
            // Each total reads the one just recomputed before it, so the loop must run in order.
            restantes[i].subTotal = TotalField(Amount(restantes[i - 1].subTotal) + Amount(restantes[i].parcial));
        }
    }
    entradas_ = std::move(restantes);
}

std::string ListaVenda::TotalFinal() const { return entradas_.empty() ? std::string() : entradas_.back().subTotal; }

std::string TextoDaVenda(const ListaVenda& lista, std::string_view data, std::string_view total) {
    std::string texto = std::string(data) + ":";
    for (int i = 1; i <= lista.Count(); ++i) {
        const ItemVenda& linha = lista.Entrada(i);
        texto += "\r\n" + linha.unidades + " " + vb::Trim(linha.item) + " > R$ " + linha.parcial;
    }
    // A single line gets no total section.
    if (lista.Count() > 1) texto += "\r\n-------------------\r\nTotal: R$ " + std::string(total);
    return texto;
}

std::string LinhaDoCaixa(const ItemVenda& e) {
    return e.unidades + " " + e.item + "   " + e.precoUnitario + "  " + e.parcial + "  " + e.subTotal + "  " +
           e.estoque;
}

std::string LinhaDaFicha(const ItemVenda& e) {
    return e.unidades + " " + e.item + " > R$ " + e.precoUnitario + " = " + e.parcial;
}

}  // namespace sales
