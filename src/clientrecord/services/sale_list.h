#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace clientrecord {

// One line of a counter sale, each value left-aligned in its fixed width.
struct LinhaVenda {
    std::string unidades;           // 5
    std::string item;               // 26
    std::string precoUnitario;      // 8
    std::string parcial;            // 8
    std::string subTotal;           // 8
    std::string estoqueNaInclusao;  // 5
};

// The sale item list of the record window's sale tab: at most 100 lines, each with the
// running total up to it.
class ListaVenda {
public:
    static constexpr int kMaximo = 100;

    int Quantidade() const { return static_cast<int>(linhas_.size()); }
    bool Cheia() const { return Quantidade() >= kMaximo; }
    // Line n, counted from 1.
    const LinhaVenda& Linha(int n) const;
    // The line as the list box shows it: the six columns two blanks apart, 70 characters.
    std::string Texto(int n) const;

    void Acrescenta(std::string_view unidades, std::string_view item, std::string_view precoUnitario,
                    std::string_view parcial, std::string_view subTotal, std::string_view estoque);
    // Removes line k; the running totals from k on are summed anew as plain decimal texts.
    void Remove(int k);
    void Limpa() { linhas_.clear(); }

private:
    std::vector<LinhaVenda> linhas_;
};

// A text left-aligned in a field of `largura` characters, cut or padded with blanks.
std::string Campo(std::string_view texto, int largura);

// An amount as the sale tab reads it under the regional settings ("1.234,50", "37,5").
double ValorVenda(std::string_view texto);

// What a sale adds to the owner's reference text after its line break: the date and ":", one
// line per item, and, from two lines on, a rule and the total.
std::string TextoDaVenda(const ListaVenda& lista, std::string_view data, std::string_view total);

}  // namespace clientrecord
