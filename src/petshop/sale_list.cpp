/*
 * Keeps the item lines of a sale. ListaVenda stores each ItemVenda with every field padded to a
 * fixed width, numbers its entries from 1, and rebuilds the running subtotals when one entry is
 * removed. Free functions build the line texts for the sale box and the slip, and add one text
 * number to another. Another shows the full list warning.
 */
#include "petshop/sale_list.h"

#include "platform/ui/dialogs.h"
#include "platform/vb/errors.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

#include <optional>
#include <utility>

namespace petshop {

namespace {

// A box that does not hold a number raises TypeMismatch instead of giving a value.
double LeValor(const std::string& texto) {
    const std::optional<double> numero = vb::ParseNumber(vb::Trim(texto));
    if (!numero) vb::Raise(vb::err::TypeMismatch);
    return *numero;
}

std::string TextoSimples(double numero) { return CampoFixo(ValorSimples(numero), ListaVenda::kLarguraValor); }

}  // namespace

std::string ValorSimples(double numero) { return vb::NumberText(numero, ','); }

std::optional<std::string> SomaSimples(const std::string& caixa, const std::string& acrescimo) {
    const std::optional<double> atual = vb::ParseNumber(vb::Trim(caixa));
    const std::optional<double> mais = vb::ParseNumber(vb::Trim(acrescimo));
    // If either text is not a number, there is no sum.
    if (!atual || !mais) return std::nullopt;
    return ValorSimples(*atual + *mais);
}

std::string LinhaDoCaixa(const ItemVenda& e) {
    return e.unidades + " " + e.item + "   " + e.precoUnitario + "  " + e.parcial + "  " + e.subTotal + "  " + e.estoque;
}

std::string LinhaDaFicha(const ItemVenda& e) {
    return e.unidades + " " + e.item + " > R$ " + e.precoUnitario + " = " + e.parcial;
}

std::string CampoFixo(const std::string& valor, int largura) { return vb::LSet(valor, largura); }

void AvisaListaCheia() { ui::MsgBox("Número máximo de itens por venda", ui::vbInformation, "100 itens por venda"); }

// Entries are numbered 1 to Count; any other n makes at() throw.
const ItemVenda& ListaVenda::Entrada(int n) const { return entradas_.at(static_cast<std::size_t>(n - 1)); }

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
    // A full list adds nothing and returns false.
    if (Cheia()) return false;
    entradas_.push_back({CampoFixo(valores.unidades, kLarguraUnidades), CampoFixo(valores.item, kLarguraItem),
                         CampoFixo(valores.precoUnitario, kLarguraValor), CampoFixo(valores.parcial, kLarguraValor),
                         CampoFixo(valores.subTotal, kLarguraValor),
                         CampoFixo(valores.estoque, kLarguraEstoque)});
    return true;
}

void ListaVenda::Remove(int k) {
    // An out-of-range k leaves the list as it is.
    if (k < 1 || k > Count()) return;
    // The work is done on a copy, so if LeValor raises partway through, entradas_ keeps its old
    // entries.
    std::vector<ItemVenda> restantes = entradas_;
    restantes.erase(restantes.begin() + (k - 1));
    const auto inicio = static_cast<std::size_t>(k - 1);
    // Subtotals before k are unchanged; from k on, each is the previous subtotal plus its own
    // parcial. With parcials 10, 5 and 3, removing entry 1 gives subtotals 5 and 8.
    for (std::size_t i = inicio; i < restantes.size(); ++i) {
        // In ComoParcial mode the first subtotal is the parcial text itself, not reparsed and
        // reformatted.
        if (i == 0 && primeiroTotal_ == PrimeiroTotal::ComoParcial) {
            restantes[0].subTotal = restantes[0].parcial;
        } else if (i == 0) {
            restantes[0].subTotal = TextoSimples(LeValor(restantes[0].parcial));
        } else {
            restantes[i].subTotal = TextoSimples(LeValor(restantes[i - 1].subTotal) + LeValor(restantes[i].parcial));
        }
    }
    entradas_ = std::move(restantes);
}

// The sale total is the last running subtotal; an empty list gives an empty string.
std::string ListaVenda::TotalFinal() const { return entradas_.empty() ? std::string() : entradas_.back().subTotal; }

}  // namespace petshop
