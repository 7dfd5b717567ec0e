#pragma once

#include <optional>
#include <string>
#include <vector>

namespace petshop {

// What the sale price computation gives: nothing to change, the margin refused, or a price.
struct PrecoCalculado {
    enum class Resultado { SemMudanca, MargemExcessiva, Preco };
    Resultado resultado = Resultado::SemMudanca;
    double preco = 0;
};

// True when the basis text names the sale price; any other text means the purchase price.
bool BaseNaVenda(const std::string& base);

// Sale price from the purchase price and a margin in percent. A zero margin changes nothing;
// on the sale-price basis a margin of 100% or more is refused.
PrecoCalculado PrecoDeVenda(double compra, double margemPorcento, const std::string& base);

// Margin in percent from the two prices on the given basis; nothing for a zero divisor.
std::optional<double> MargemDeLucro(double venda, double compra, const std::string& base);

// The window's profit-margin settings, kept in MargemLucro.kzn.
struct ConfiguracaoMargem {
    bool pelaVenda = true;
    bool pelaCompra = false;
    std::string margemPadrao = "30";
};

// MargemLucro.kzn in the kzn folder of the database folder.
std::string ArquivoMargem(const std::string& diretorioBanco);
// Nothing when the file is missing or holds fewer than three lines.
std::optional<ConfiguracaoMargem> LeConfiguracaoMargem(const std::string& caminho);
void GravaConfiguracaoMargem(const std::string& caminho, const ConfiguracaoMargem& configuracao);

// One product as the price lists read it; a missing value is nothing.
struct ProdutoLista {
    std::string item;
    std::optional<double> compra;
    std::optional<double> venda;
    std::optional<int> estoque;
    std::string fornecedor;
};

enum class TipoLista { Venda, Estoque };

// The whole RTF text of a price list, one entry a line.
std::vector<std::string> LinhasDaLista(TipoLista tipo, const std::vector<ProdutoLista>& produtos);

}  // namespace petshop
