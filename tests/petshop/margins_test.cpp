/*
 * Tests the margin helpers without a window: sale price and margin on each basis, the margin
 * settings file, and the fixed-width RTF lines of the sale and stock price lists.
 */
#include "petshop/margins.h"
#include "petshop_fixture.h"

#include "platform/fs/files.h"
#include "platform/fs/textfile.h"

#include <cmath>

namespace {

using petshop::PrecoCalculado;
using Resultado = PrecoCalculado::Resultado;

// COMPRA adds the margin to cost, 100 × 1.30 = 130. VENDA makes it a share of the sale, 100 / (1 −
// 0.30) = 142.857, and 99% gives 100 / 0.01 = 10000. VENDA at 100% gives MargemExcessiva, a zero
// margin gives SemMudanca, and an empty or lower-case basis is priced like COMPRA.
TEST(MargemTest, SalePriceOnEachBasis) {
    struct Caso {
        double compra;
        double margem;
        std::string base;
        Resultado resultado;
        double preco;
    };
    const Caso casos[] = {
        {100, 30, "COMPRA", Resultado::Preco, 130},  {100, 30, "VENDA", Resultado::Preco, 142.857142857},
        {100, 50, "COMPRA", Resultado::Preco, 150},  {100, 50, "VENDA", Resultado::Preco, 200},
        {100, 99, "VENDA", Resultado::Preco, 10000}, {100, 100, "VENDA", Resultado::MargemExcessiva, 0},
        {100, 100, "", Resultado::Preco, 200},       {100, 0, "VENDA", Resultado::SemMudanca, 0},
        {100, 50, "venda", Resultado::Preco, 150},
    };
    for (const Caso& caso : casos) {
        const PrecoCalculado calculado = petshop::PrecoDeVenda(caso.compra, caso.margem, caso.base);
        EXPECT_EQ(calculado.resultado, caso.resultado) << caso.margem << " " << caso.base;
        EXPECT_NEAR(calculado.preco, caso.preco, 1e-6) << caso.margem << " " << caso.base;
    }
}

TEST(MargemTest, MarginFromTheTwoPrices) {
    // Working back, VENDA gives (142.86 − 100) / 142.86 ≈ 30% and COMPRA gives (142.86 − 100) /
    // 100 = 42.86%. A zero divisor (cost on COMPRA, sale on VENDA) gives no result.
    EXPECT_NEAR(*petshop::MargemDeLucro(142.86, 100, "VENDA"), 30.0, 0.01);
    EXPECT_NEAR(*petshop::MargemDeLucro(142.86, 100, "COMPRA"), 42.86, 0.01);
    EXPECT_FALSE(petshop::MargemDeLucro(142.86, 0, "COMPRA"));
    EXPECT_FALSE(petshop::MargemDeLucro(0, 100, "VENDA"));
}

class MargemArquivoTest : public PetShopTest {};

TEST_F(MargemArquivoTest, SettingsFileRoundTripsAndAMissingOrShortFileGivesNothing) {
    fs::MkDir("C:\\kzn");
    const std::string caminho = petshop::ArquivoMargem("C:\\");
    // The path is the given root plus kzn\MargemLucro.kzn, and a missing file reads as nothing.
    EXPECT_EQ(caminho, "C:\\kzn\\MargemLucro.kzn");
    EXPECT_FALSE(petshop::LeConfiguracaoMargem(caminho));

    petshop::GravaConfiguracaoMargem(caminho, {.pelaVenda = false, .pelaCompra = true, .margemPadrao = "40"});
    fs::TextFile arquivo(caminho, fs::TextFile::Mode::Input);
    // The file holds three CRLF lines: the sale basis and the purchase basis as False/True, then
    // the margin text.
    EXPECT_EQ(arquivo.ReadToEnd(), "False\r\nTrue\r\n40\r\n");
    const auto lida = petshop::LeConfiguracaoMargem(caminho);
    ASSERT_TRUE(lida);
    EXPECT_FALSE(lida->pelaVenda);
    EXPECT_TRUE(lida->pelaCompra);
    EXPECT_EQ(lida->margemPadrao, "40");

    {
        // A file with only two lines is rejected as a whole.
        fs::TextFile curto(caminho, fs::TextFile::Mode::Output);
        curto.PrintLine("-1");
        curto.PrintLine("0");
    }
    EXPECT_FALSE(petshop::LeConfiguracaoMargem(caminho));
}

TEST(ListaPrecosTest, SaleAndStockListsHaveFixedColumns) {
    const std::vector<petshop::ProdutoLista> produtos = {
        {"RAÇÃO", 100.0, 142.86, 12, "DISTRIBUIDORA D'ÁVILA"},
        {"COLEIRA", 10.0, 0.0, 3, ""},
        {"BRINQUEDO", 0.0, 1234.5, std::nullopt, "X"},
    };
    const std::vector<std::string> venda = petshop::LinhasDaLista(petshop::TipoLista::Venda, produtos);
    ASSERT_EQ(venda.size(), 10U);
    EXPECT_EQ(venda[2], "\\deflang1033\\pard\\qc\\plain\\lang1046\\f0\\fs28\\b\\ul Lista de Produtos para Venda");
    // Sale lines pad the name with dots, then put R$ and a Brazilian-form price in 10 characters:
    // 142,86 plus four blanks.
    EXPECT_EQ(venda[4], "\\par \\plain\\f0\\fs18 RAÇÃO ........................ R$ 142,86    ");
    EXPECT_EQ(venda[6], "\\par \\plain\\f0\\fs18 BRINQUEDO .................... R$ 1.234,50  ");
    EXPECT_EQ(venda.back(), "\\par }");

    const std::vector<std::string> estoque = petshop::LinhasDaLista(petshop::TipoLista::Estoque, produtos);
    ASSERT_EQ(estoque.size(), 12U);
    // Stock lines hold the stock in 6 characters, cost and sale in 11 each, the sale-basis margin
    // in 6, then the supplier in 24. COLEIRA's 37 blanks are 7 after 0,00, then 6 and 24.
    EXPECT_EQ(estoque[6],
              "\\par \\plain\\f0\\fs18 12    RAÇÃO ........................ R$ 100,00     R$ 142,86     30,00 "
              "DISTRIBUIDORA D'ÁVILA   ");
    // No sale price: a blank margin; no supplier: a blank column.
    EXPECT_EQ(estoque[7], "\\par \\plain\\f0\\fs18 3     COLEIRA ...................... R$ 10,00      R$ 0,00" +
                              std::string(37, ' '));
    // A margin of 100 is cut to five characters.
    EXPECT_EQ(estoque[8].substr(estoque[8].size() - 30, 6), "100,0 ");
    // The heading's words stand over their columns.
    const std::string cabecalho = estoque[4].substr(std::string("\\par \\pard\\plain\\f0\\fs18 ").size());
    const std::string linha = estoque[7].substr(std::string("\\par \\plain\\f0\\fs18 ").size());
    EXPECT_EQ(cabecalho.find("PRODUTO"), linha.find("COLEIRA"));
    const std::string ultima = estoque[8].substr(std::string("\\par \\plain\\f0\\fs18 ").size());
    EXPECT_EQ(cabecalho.find("FORNECEDOR"), ultima.rfind('X'));
}

}  // namespace
