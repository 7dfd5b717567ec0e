/*
 * Checks two petshop report helpers against worked figures. SomaComissoes scans a day's sale
 * listing and adds the amount on each closing line to the salesperson named there, and
 * ValorSimples formats an amount plainly. LinhasDoResultado turns a month's stock, purchase, sale
 * and expense figures into RTF lines that end in a profitability percentage.
 */
#include "petshop/reports.h"
#include "sales/sale_list.h"

#include <gtest/gtest.h>

namespace {

using petshop::TotalVendedor;

vb::Currency Reais(double valor) { return vb::CurrencyFromDouble(valor); }

TEST(ComissoesTest, EachClosingLineCountsForItsSalesperson) {
    // Totals start empty and keep this order, so indexes 0 to 3 below are Ana, Bia, Rosa and Ana
    // Rosa.
    std::vector<TotalVendedor> totais = {{"Ana", {}}, {"Bia", {}}, {"Rosa", {}}, {"Ana Rosa", {}}};
    const std::string dia =
        "2     RAÇÃO   ...\r\nCliente: Não identificado      Vendedor:Ana >> R$ 1.234,50 > Vista\r\n\r\n"
        "Cliente: X   Vendedor:Bia >> R$ 10,00 > Prazo\r\n\r\n"
        "Cliente: Y   Vendedor:Ana >> R$ 5,50 > Vista\r\n"
        "Cliente: Z   Vendedor:Ana Rosa >> R$ 2,00 > Vista\r\n"
        "Cliente: Z   Vendedor:rosa >> R$ 4,00 > Vista\r\n"
        "Cliente: W   Vendedor:Bia >> R$ 7,00";
    petshop::SomaComissoes(dia, totais);
    // Ana's two lines add up to 1.234,50 + 5,50 = 1.240, and the Ana Rosa line counts only for Ana
    // Rosa.
    EXPECT_EQ(totais[0].total, Reais(1240));
    EXPECT_EQ(totais[1].total, Reais(10));  // a key without "> " after it ends the search
    EXPECT_EQ(totais[2].total, Reais(0));   // neither "Ana Rosa" nor "rosa" is "Rosa"
    EXPECT_EQ(totais[3].total, Reais(2));
    // ValorSimples drops thousands separators and trailing zeros, so 1234.5 gives "1234,5" and
    // zero gives "0".
    EXPECT_EQ(sales::ValorSimples(Reais(1234.5)), "1234,5");
    EXPECT_EQ(sales::ValorSimples(vb::Currency{}), "0");
}

TEST(ResultadoMensalTest, ProfitNetResultAndProfitability) {
    petshop::ResultadoMensal resultado;
    resultado.estoqueInicial = Reais(10000);
    resultado.compras = Reais(3000);
    resultado.vendas = Reais(5000);
    resultado.estoqueAtual = Reais(9000);
    resultado.outrasDespesas = Reais(500);
    // The expected figures fit cost of sales 10.000 + 3.000 - 9.000 = 4.000, profit 5.000 - 4.000
    // = 1.000, net 1.000 - 500 = 500 and profitability 500 / 5.000 = 10%.
    const std::vector<std::string> linhas = petshop::LinhasDoResultado(resultado);
    ASSERT_EQ(linhas.size(), 9U);
    EXPECT_EQ(linhas[1], "\\par Estoque no final do mês\\tab\\tab\\tab R$ 9.000,00");
    EXPECT_EQ(linhas[5], "\\par Lucro Total mensal\\tab\\tab\\tab R$ 1.000,00");
    EXPECT_EQ(linhas[6], "\\par Outras Despesas\\tab\\tab\\tab\\tab R$ 500,00");
    EXPECT_EQ(linhas[7], "\\par Resultado liquido Mensal\\tab\\tab\\tab R$ 500,00");
    EXPECT_EQ(linhas[8], "\\par Lucratividade: 10,00%");

    resultado.vendas = vb::Currency{};
    // With no sales, the profitability line, whose percentage is taken of sales, is left out,
    // which leaves eight lines.
    EXPECT_EQ(petshop::LinhasDoResultado(resultado).size(), 8U);
}

}  // namespace
