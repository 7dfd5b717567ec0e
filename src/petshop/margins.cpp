/*
 * Holds the price arithmetic, the margin settings file and the RTF price lists used by the product
 * window. PrecoDeVenda and MargemDeLucro are inverses on the same basis: when the basis text is
 * "VENDA" the margin is a share of the sale price, otherwise it is a share of the purchase price.
 * The settings file is three lines in a fixed order (sale flag, purchase flag, default margin),
 * and the writer and reader must keep that order. LinhasDaLista builds an RTF header, one
 * paragraph per product and a closing brace. Its stock list also recomputes each margin from the
 * printed price columns.
 */
#include "petshop/margins.h"

#include "common/text_services.h"
#include "platform/fs/textfile.h"
#include "platform/vb/convert.h"
#include "platform/vb/errors.h"
#include "platform/vb/format.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

namespace petshop {

namespace {

// LSet left-aligns the text in exactly largura characters, padding or cutting it, so the columns
// line up in the monospaced list.
std::string Coluna(const std::string& valor, int largura) { return vb::LSet(valor, largura); }

std::string Preco(const std::optional<double>& valor) {
    // A missing price prints as empty text, which the caller then pads into a blank column.
    return valor ? vb::Format(vb::Variant(*valor), "#,##0.00") : std::string();
}

// Accepts True or False in any letter case once trimmed, which is how GravaConfiguracaoMargem
// writes them. Any other text goes to CBool, so numeric text such as 0 or -1 is also read.
bool LeBooleano(const std::string& texto) {
    const std::string palavra = vb::Trim(texto);
    if (vb::StrComp(palavra, "True", vb::Compare::Text) == 0) return true;
    if (vb::StrComp(palavra, "False", vb::Compare::Text) == 0) return false;
    return vb::CBool(vb::Variant(palavra));
}

// The margin on the sale price, read back from the two printed price columns.
std::string MargemImpressa(const std::string& compra, const std::string& venda) {
    // The divisor is always the sale price, whatever basis the product uses. A missing or zero
    // sale price gives an empty column instead of a division by zero. A missing purchase price
    // counts as 0, which prints 100.00. Example: purchase 80 and sale 100 give (100 - 80) * 100 /
    // 100 = 20.00.
    const std::optional<double> valorVenda = vb::ParseNumber(vb::Trim(venda));
    if (!valorVenda || *valorVenda == 0) return {};
    const double valorCompra = vb::ParseNumber(vb::Trim(compra)).value_or(0);
    return vb::Format(vb::Variant((*valorVenda - valorCompra) * 100 / *valorVenda), "#0.00");
}

}  // namespace

bool BaseNaVenda(const std::string& base) { return base == "VENDA"; }

PrecoCalculado PrecoDeVenda(double compra, double margemPorcento, const std::string& base) {
    // A zero margin returns SemMudanca, so the caller leaves the sale price as it is.
    if (margemPorcento == 0) return {};
    const double margem = margemPorcento / 100;
    if (BaseNaVenda(base)) {
        // At a margin of 1 the divisor below would be zero, and above 1 the price would be
        // negative. Example with purchase 100 and margin 50: on the sale basis 100 / (1 - 0.5) =
        // 200, and on the purchase basis 100 * 1.5 = 150.
        if (margem >= 1) return {PrecoCalculado::Resultado::MargemExcessiva, 0};
        return {PrecoCalculado::Resultado::Preco, compra / (1 - margem)};
    }
    return {PrecoCalculado::Resultado::Preco, compra * (1 + margem)};
}

std::optional<double> MargemDeLucro(double venda, double compra, const std::string& base) {
    // Example with sale 150 and purchase 100: on the purchase basis the margin is 50 * 100 / 100 =
    // 50, and on the sale basis it is 50 * 100 / 150 = 33.33…
    const double divisor = BaseNaVenda(base) ? venda : compra;
    if (divisor == 0) return std::nullopt;
    return (venda - compra) * 100 / divisor;
}

// The folder is joined without a separator, so diretorioBanco must already end with a backslash.
std::string ArquivoMargem(const std::string& diretorioBanco) { return diretorioBanco + "kzn\\MargemLucro.kzn"; }

std::optional<ConfiguracaoMargem> LeConfiguracaoMargem(const std::string& caminho) {
    try {
        fs::TextFile arquivo(caminho, fs::TextFile::Mode::Input);
        ConfiguracaoMargem configuracao;
        // Lines are read in the same order GravaConfiguracaoMargem writes them. Reading past the
        // end raises, and the catch below handles it.
        configuracao.pelaVenda = LeBooleano(arquivo.LineInput());
        configuracao.pelaCompra = LeBooleano(arquivo.LineInput());
        configuracao.margemPadrao = arquivo.LineInput();
        return configuracao;
    } catch (const vb::RuntimeError&) {
        // A missing file, or one of fewer than three lines, holds no settings.
        return std::nullopt;
    }
}

void GravaConfiguracaoMargem(const std::string& caminho, const ConfiguracaoMargem& configuracao) {
    fs::TextFile arquivo(caminho, fs::TextFile::Mode::WholeOutput);
    arquivo.PrintLine(configuracao.pelaVenda ? "True" : "False");
    arquivo.PrintLine(configuracao.pelaCompra ? "True" : "False");
    arquivo.PrintLine(configuracao.margemPadrao);
    arquivo.Close();
}

std::vector<std::string> LinhasDaLista(TipoLista tipo, const std::vector<ProdutoLista>& produtos) {
    // These two lines open the RTF group with the font and colour tables. The final "\\par }"
    // closes this group.
    std::vector<std::string> linhas = {
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Courier New;;}{\\f1\\froman\\fcharset2 Symbol;}}",
        "{\\colortbl\\red0\\green0\\blue0;}"};
    if (tipo == TipoLista::Venda) {
        linhas.emplace_back("\\deflang1033\\pard\\qc\\plain\\lang1046\\f0\\fs28\\b\\ul Lista de Produtos para Venda");
    } else {
        linhas.emplace_back("\\deflang1033\\pard\\qc\\plain\\lang1046\\f0\\fs28\\b\\ul Estoque");
        linhas.emplace_back("\\par \\pard\\plain\\f0\\fs18");
        linhas.emplace_back(
            "\\par \\pard\\plain\\f0\\fs18 EST.  PRODUTO                        COMPRA        VENDA        LUCRO% "
            "FORNECEDOR");
    }
    linhas.emplace_back("\\par \\pard\\plain\\f0\\fs28");
    for (const ProdutoLista& produto : produtos) {
        // The item is fixed to 30 characters so the price columns start at the same place on every
        // line.
        const std::string nome = Coluna(common::CompletaTexto(produto.item, ".", 30), 30);
        // Prices are written whole, however wide.
        const std::string venda = vb::PadRight(Preco(produto.venda), 10);
        std::string linha = "\\par \\plain\\f0\\fs18 ";
        if (tipo == TipoLista::Venda) {
            linha += nome + " R$ " + venda;
        } else {
            const std::string compra = vb::PadRight(Preco(produto.compra), 10);
            // A product with no stored stock prints a blank stock column.
            const std::string estoque = produto.estoque ? std::to_string(*produto.estoque) : std::string();
            // The margin is read back from the already formatted price strings, so it reflects the
            // printed, rounded prices.
            linha += Coluna(estoque, 5) + " " + nome + " R$ " + compra + " R$ " + venda + " " +
                     Coluna(MargemImpressa(compra, venda), 5) + " " + Coluna(produto.fornecedor, 24);
        }
        linhas.push_back(std::move(linha));
    }
    linhas.emplace_back("\\par");
    linhas.emplace_back("\\par \\plain\\lang1046\\f0\\fs24");
    linhas.emplace_back("\\par }");
    return linhas;
}

}  // namespace petshop
