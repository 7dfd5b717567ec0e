#pragma once

#include "platform/vb/variant.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sales {

// The values of one sale line as typed or found: units, item, unit price, partial, running
// total and the product's stock when the line was added; and the product the line was picked
// from (PetShop.CONTADOR), none for a service typed by hand.
struct ItemVenda {
    std::string unidades;
    std::string item;
    std::string precoUnitario;
    std::string parcial;
    std::string subTotal;
    std::string estoque;
    std::optional<long> produto = std::nullopt;
};

// The sale item list of the record window's sale tab and the pet-shop counter: at most 100
// lines. Each value is kept in a fixed-width field, cut or padded with blanks, and each line
// of the list box is the six fields two blanks apart. The amounts stay as the texts shown
// and are read back as Currency when a total is recomputed.
class ListaVenda {
public:
    // How a removal restarts the running totals at the first line: the record window keeps
    // that line's partial as it stands, the counter writes every recomputed total plainly.
    enum class PrimeiroTotal { ComoParcial, Simples };

    explicit ListaVenda(PrimeiroTotal primeiroTotal = PrimeiroTotal::ComoParcial) : primeiroTotal_(primeiroTotal) {}

    static constexpr int kMaximoItens = 100;
    static constexpr int kLarguraUnidades = 5;
    static constexpr int kLarguraItem = 26;
    static constexpr int kLarguraValor = 8;
    static constexpr int kLarguraEstoque = 5;

    int Count() const { return static_cast<int>(entradas_.size()); }
    bool Vazia() const { return entradas_.empty(); }
    bool Cheia() const { return Count() >= kMaximoItens; }

    // Entry n, counted from 1, with every field at its full width; error 9 outside the list.
    const ItemVenda& Entrada(int n) const;
    // The list-box line of entry n (70 characters).
    std::string Linha(int n) const;
    std::vector<std::string> Linhas() const;

    // Appends a line; a full list refuses it and returns false.
    bool Adiciona(const ItemVenda& valores);
    // Removes line k and carries the running totals from k on: each becomes the previous
    // line's total plus its own partial, written as a plain decimal text. A total or partial
    // that does not read as a number raises the type-mismatch error and leaves the list whole.
    void Remove(int k);
    void Limpa() { entradas_.clear(); }

    // The last line's running total as stored, or empty text for an empty list.
    std::string TotalFinal() const;

private:
    PrimeiroTotal primeiroTotal_;
    std::vector<ItemVenda> entradas_;
};

// A text left-aligned in a field of `largura` characters, cut or padded with blanks.
std::string Campo(std::string_view texto, int largura);

// Stored text followed by more on a line of its own (no line break before it in an empty text).
std::string AppendLine(const vb::Variant& stored, const std::string& text);

// A sum written back without a pattern: decimal comma, no grouping, no trailing zeros (1234,5).
std::string ValorSimples(vb::Currency valor);

// What a sale of the record window adds to the owner's reference text after its line break:
// the date and ":", one line per item, and, from two lines on, a rule and the total.
std::string TextoDaVenda(const ListaVenda& lista, std::string_view data, std::string_view total);

// The line a sold entry of the counter adds to the day's sales text (70 characters, no line
// end) and to the customer's purchases text (no line end).
std::string LinhaDoCaixa(const ItemVenda& entrada);
std::string LinhaDaFicha(const ItemVenda& entrada);

}  // namespace sales
