#pragma once

#include "platform/vb/currency.h"

#include <string>
#include <vector>

namespace petshop {

// A salesperson's sales in a period, summed from the closing lines of the sales texts.
struct TotalVendedor {
    std::string vendedor;
    vb::Currency total{};
};

// Adds to each salesperson the amounts after "Vendedor:<name> >> R$ " up to the next "> " in one
// day's sales text, the name matched whole and with its letter case. A key without a "> " after it ends that
// salesperson's search in the text.
void SomaComissoes(const std::string& textoVendas, std::vector<TotalVendedor>& totais);

// The month's figures of the monthly result.
struct ResultadoMensal {
    vb::Currency estoqueAtual{};
    vb::Currency estoqueInicial{};
    vb::Currency vendas{};
    vb::Currency compras{};
    vb::Currency outrasDespesas{};

    vb::Currency Lucro() const { return (estoqueAtual + vendas) - (estoqueInicial + compras); }
    vb::Currency Liquido() const { return Lucro() - outrasDespesas; }
};

// The results section of the monthly report, one RTF line each; the profitability line is
// left out for a month without sales.
std::vector<std::string> LinhasDoResultado(const ResultadoMensal& resultado);

}  // namespace petshop
