/*
 * Turns money figures into report text. SomaComissoes scans a day's sales text for each
 * salesperson's closing amounts and adds them to that person's total. LinhasDoResultado builds the
 * RTF lines of the monthly result.
 */
#include "petshop/reports.h"

#include "platform/vb/format.h"
#include "platform/vb/number.h"
#include "platform/vb/variant.h"

#include <optional>

namespace petshop {

namespace {

// Amounts get digit grouping and always two decimals, so 1234.5 becomes 1,234.50.
std::string Formatado(vb::Currency valor) { return vb::Format(vb::Variant(valor), "###,##0.00"); }

}  // namespace

void SomaComissoes(const std::string& textoVendas, std::vector<TotalVendedor>& totais) {
    for (TotalVendedor& vendedor : totais) {
        // The closing line names the salesperson right after "Vendedor:": "Rosa" is not "Ana Rosa".
        const std::string chave = "Vendedor:" + vendedor.vendedor + " >> R$ ";
        std::size_t inicio = 0;
        while ((inicio = textoVendas.find(chave, inicio)) != std::string::npos) {
            const std::size_t valor = inicio + chave.size();
            const std::size_t fim = textoVendas.find("> ", valor);
            if (fim == std::string::npos) break;
            // An amount that does not parse is skipped, and the scan goes on after it.
            if (const std::optional<vb::Currency> quantia = vb::ParseCurrency(textoVendas.substr(valor, fim - valor)))
                vendedor.total += *quantia;
            // Resuming past the "> " means the same closing line is never counted twice.
            inicio = fim + 2;
        }
    }
}

std::vector<std::string> LinhasDoResultado(const ResultadoMensal& r) {
    std::vector<std::string> linhas = {
        "\\pard\\par\\b\\ul Lucratividade: \\ulnone\\b0",
        "\\par Estoque no final do mês\\tab\\tab\\tab R$ " + Formatado(r.estoqueAtual),
        "\\par Faturamento Mensal\\tab\\tab\\tab R$ " + Formatado(r.vendas),
        "\\par Estoque no início do mês\\tab\\tab\\tab R$ " + Formatado(r.estoqueInicial),
        "\\par Compras mensais\\tab\\tab\\tab R$ " + Formatado(r.compras),
        "\\par Lucro Total mensal\\tab\\tab\\tab R$ " + Formatado(r.Lucro()),
        "\\par Outras Despesas\\tab\\tab\\tab\\tab R$ " + Formatado(r.outrasDespesas),
        "\\par Resultado liquido Mensal\\tab\\tab\\tab R$ " + Formatado(r.Liquido()),
    };
    // Without sales there is no base for the percentage, so the line is left out rather than
    // dividing by zero.
    if (r.vendas != vb::Currency{}) {
        // For example, a net result of 300 on sales of 1500 gives 20.00%.
        const double lucratividade = r.Liquido() / r.vendas * 100;
        linhas.push_back("\\par Lucratividade: " + vb::Format(vb::Variant(lucratividade), "##0.00") + "%");
    }
    return linhas;
}

}  // namespace petshop
