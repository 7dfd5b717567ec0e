// The counter's money reports: the day cash, the commissions, the month's result and the
// stock value.
#include "petshop/counter_window.h"
#include "petshop/reports.h"

#include "common/documents/editor.h"
#include "common/documents/rtf_services.h"
#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/fs/textfile.h"
#include "platform/rtf/document.h"
#include "platform/rtf/reader.h"
#include "platform/rtf/writer.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/number.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"
#include "sales/sale_list.h"

#include <optional>
#include <vector>

namespace petshop {

namespace {

// Stock times a price over all products; a product without either adds nothing.
vb::Currency ValorDoEstoque(db::Database& banco, const char* campoPreco) {
    // Starts at zero, so an empty table or one where no product has both values gives zero.
    vb::Currency soma{};
    // An error while opening the table is not caught here and reaches the caller; only errors from
    // a single product are caught below.
    db::Recordset produtos = banco.OpenRecordset("PetShop");
    for (; !produtos.Eof(); produtos.MoveNext()) {
        try {
            // An empty optional from either field skips the product without stopping the sum.
            const std::optional<double> estoque = vb::NumberOrNull(produtos.Value("ESTOQUE"));
            const std::optional<double> preco = vb::NumberOrNull(produtos.Value(campoPreco));
            // Each product is converted to Currency before it is added; for example a stock of 3
            // at 2.5 adds 7.50.
            if (estoque && preco) soma += vb::CurrencyFromDouble(*estoque * *preco);
        } catch (const vb::RuntimeError&) {
            // An unreadable product adds nothing.
        }
    }
    // The loop advances in its step clause, so a product that throws is skipped and the next one
    // is still read.
    return soma;
}

// A stored sales text read as plain text, whether the box kept it as rich text or not.
std::string TextoSimples(const vb::Variant& valor) {
    // A null value reads as empty text, which adds nothing to any seller.
    if (vb::IsNull(valor)) return {};
    const std::string texto = vb::CStr(valor);
    // Rich text is parsed and flattened, so the caller sees the same plain text whichever way the
    // box stored the sales.
    return rtf::LooksLikeRtf(texto) ? rtf::ToPlainText(rtf::Parse(texto)) : texto;
}

// The day rows of the month of `dia` (its own year only), in date order.
db::Recordset DiasDoMes(db::Database& banco, const vb::Date& dia) {
    // The first day of the given day's month and year.
    const vb::Date primeiro = vb::DateSerial(vb::Year(dia), vb::Month(dia), 1);
    // A half-open range from that first day up to the first day of the next month; DateAdd carries
    // December into January of the next year, and the ordering gives the reports their date order.
    return banco.OpenRecordset("SELECT * FROM CaixaPetShop WHERE ULTALT >= ? AND ULTALT < ? ORDER BY ULTALT",
                               db::RecordsetType::Dynaset, {primeiro, vb::DateAdd("m", 1, primeiro)});
}

// Writes each entry as its own printed line and closes the file; every caller wraps this in a try
// and skips opening the editor when it fails.
void Grava(const std::string& caminho, const std::vector<std::string>& linhas) {
    fs::TextFile arquivo(caminho, fs::TextFile::Mode::Output);
    for (const std::string& linha : linhas) arquivo.PrintLine(linha);
    arquivo.Close();
}

}  // namespace

// Builds the day-cash document from what the accounting panel shows now, and not from the stored
// row.
void ClientesPetShop::MenuCaixa_Click() {
    const std::string caminho = "C:\\Impressos\\Caixa.rtf";
    try {
        // The date is escaped once and used in both the title and the amounts line.
        const std::string data = rtf::Escape(txtData.Text());
        // Plain box texts go through rtf::Escape, while the three rich boxes are inserted as their
        // own RTF text; the final line ends with the closing brace.
        Grava(caminho, {common::AberturaRtf() + "\\viewkind4\\uc1\\pard\\qc\\ul\\b\\f0\\fs20 PET SHOP - CAIXA - " +
                            data + "  \\ulnone\\par",
                        "\\pard\\par\\par",
                        "\\par " + data + " >  À vista: R$ " + rtf::Escape(txtAVista.Text()) + "   A prazo: R$ " +
                            rtf::Escape(txtAPrazo.Text()) + "  Compras: R$ " + rtf::Escape(txtComprasReal.Text()) +
                            "  Outras Despesas: R$ " + rtf::Escape(TxtDespesasReal.Text()) + " \\par",
                        "Vendas: \\b0\\par", RichMovimentoDoCaixa.TextRTF() + " \\par", "Compras: \\b0\\par",
                        RichRelatCompras.TextRTF() + " \\par", "Outras Despesas: \\b0\\par",
                        RichRelatOutrasDesp.TextRTF() + " }"});
    } catch (const vb::RuntimeError&) {
        // The old day cash ended here without a word at its first failure; no document opens.
        return;
    }
    // Reached only after the whole file was written, since every failure returned above.
    common::AbreNoEditor(caminho, false);
}

void ClientesPetShop::MenuComissoes_Click() {
    // One entry per seller with a zero total, in table order; SomaComissoes adds to these entries.
    std::vector<TotalVendedor> totais;
    // A failure stops the lambda, and the names read before it are kept.
    vb::ResumeNext([&] {
        db::Database banco = db::Database::Open(common::MainDatabasePath());
        db::Recordset vendedores = banco.OpenRecordset("VENDEDORES");
        for (; !vendedores.Eof(); vendedores.MoveNext()) {
            const vb::Variant nome = vendedores.Value("VENDEDOR");
            if (!vb::IsNull(nome)) totais.push_back({vb::CStr(nome), {}});
        }
    });
    // Without sellers there is nothing to total, so no document is written.
    if (totais.empty()) return;

    // The month of the day shown, in its own year, read on a connection of its own: the
    // accounting tab stays on its day.
    std::string primeiraData;
    std::string ultimaData;
    try {
        // A date box that does not parse skips the summing, but the report is still written with
        // an empty period and zero totals.
        if (const std::optional<vb::Date> data = vb::ParseDate(txtData.Text())) {
            db::Database banco = db::Database::Open(common::MainDatabasePath());
            for (db::Recordset dias = DiasDoMes(banco, *data); !dias.Eof(); dias.MoveNext()) {
                const std::string dia = vb::ShortDate(vb::CDate(dias.Value("ULTALT")));
                // Rows come in date order, so the period shows the first and last days that have
                // rows, not the bounds of the month.
                if (primeiraData.empty()) primeiraData = dia;
                ultimaData = dia;
                // Each day's sales text goes to SomaComissoes as plain text, together with the
                // running totals.
                SomaComissoes(TextoSimples(dias.Value("RELATVENDAS")), totais);
            }
        }
    } catch (const vb::RuntimeError&) {
        // What was summed before the failure is reported.
    }

    const std::string caminho = "C:\\Impressos\\Comissoes.rtf";
    try {
        std::vector<std::string> linhas = {
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier "
            "New;}{\\f1\\fnil\\fcharset0 Times New Roman;}}",
            "\\viewkind4\\uc1\\pard\\qc\\ul\\b\\f0\\fs20 RELAT\\'d3RIO DE TOTAIS DE VENDAS POR VENDEDOR \\ulnone\\par",
            "\\b0\\par",
            "\\pard\\qr\\tx5964\\b PER\\'cdODO DE " + rtf::Escape(primeiraData) + " \\'c0 " + rtf::Escape(ultimaData) +
                "\\par",
            "\\par\\par\\par\\pard\\tx5964\\b0"};
        // Every seller gets a line, including one whose total stayed zero.
        for (const TotalVendedor& vendedor : totais)
            linhas.push_back(rtf::Escape(vendedor.vendedor) + ":    R$ " + sales::ValorSimples(vendedor.total) +
                             " \\par");
        linhas.emplace_back("\\par\\b\\par\\pard\\qc\\b0\\f1\\par}");
        Grava(caminho, linhas);
    } catch (const vb::RuntimeError&) {
        // A document that cannot be written is not opened, and the old command said nothing.
        return;
    }
    common::AbreNoEditor(caminho, false);
}

void ClientesPetShop::MenuRelatorioMensal_Click() {
    // AtualizaComprador replaces a date box that does not parse with today, so the parse below
    // normally succeeds.
    AtualizaComprador();
    const std::string caminho = "C:\\Impressos\\RelatorioPetShop.rtf";
    try {
        db::Database banco = db::Database::Open(common::MainDatabasePath());
        ResultadoMensal resultado;
        // The stock at sale prices is worked out before the question, so the dialog title can show
        // it as today's value.
        resultado.estoqueAtual = ValorDoEstoque(banco, "PVENDA");
        const std::optional<vb::Date> data = vb::ParseDate(txtData.Text());
        if (!data) return;
        const int mes = vb::Month(*data);
        const int ano = vb::Year(*data);
        // The month is shown without padding; month 3 shows as 3, not 03.
        const std::string resposta =
            ui::InputBox("Valor do estoque em 01/" + std::to_string(mes) + "/" + std::to_string(ano),
                         "Pet Shop - Valor Estoque. Hoje = R$ " + sales::ValorSimples(resultado.estoqueAtual), "");
        const std::optional<double> inicial = vb::ParseNumber(vb::Trim(resposta));
        // An empty answer, one that is no number, or zero cancels without writing a document.
        if (!inicial || *inicial == 0) return;
        resultado.estoqueInicial = vb::CurrencyFromDouble(*inicial);

        // The month starts at its first day that has a row, and ends with the month: a later
        // year's same month is another month.
        db::Recordset dias = DiasDoMes(banco, *data);
        // A month with no day rows shows a message and writes nothing.
        if (dias.Eof()) {
            ui::MsgBox("Não foi localizado mes do relatório");
            return;
        }
        std::vector<std::string> linhas = {common::AberturaRtf() +
                                               "\\viewkind4\\uc1\\pard\\qc\\ul\\b\\f0\\fs20 PET SHOP - RELAT\\'d3RIO "
                                               "FINANCEIRO - " +
                                               std::to_string(mes) + "/" + std::to_string(ano) + "  \\ulnone\\par",
                                           "\\pard\\par\\par", "Vendas: \\b0\\par"};
        // Purchase and expense texts are collected across the days and written after the sales
        // section, each under its date.
        std::string colecaoCompras;
        std::string colecaoDespesas;
        // Adds the field to the given total and returns its formatted text; a null field adds
        // nothing and leaves its label out of the day's line. For example AVISTA 100 and APRAZO 50
        // on one day add 150 to vendas.
        const auto soma = [&dias](const char* campo, vb::Currency& total) -> std::optional<std::string> {
            const vb::Variant valor = dias.Value(campo);
            if (vb::IsNull(valor)) return std::nullopt;
            const vb::Currency quantia = vb::CCur(valor);
            total += quantia;
            return sales::ValorSimples(quantia);
        };
        for (; !dias.Eof(); dias.MoveNext()) {
            const std::string dataDoDia = vb::ShortDate(vb::CDate(dias.Value("ULTALT")));
            linhas.push_back("\\par " + dataDoDia + " > ");
            if (const auto v = soma("AVISTA", resultado.vendas)) linhas.push_back("À vista: R$ " + *v + "  ");
            if (const auto v = soma("APRAZO", resultado.vendas)) linhas.push_back("A prazo: R$ " + *v + "  ");
            if (const auto v = soma("DESPESASCOMPRAS", resultado.compras)) linhas.push_back("Compras: R$ " + *v + "  ");
            if (const auto v = soma("OUTRASDESPESAS", resultado.outrasDespesas))
                linhas.push_back("Outras Despesas: R$ " + *v + " \\par");
            // The day's stored sales text is appended as it is.
            if (const vb::Variant vendas = dias.Value("RELATVENDAS"); !vb::IsNull(vendas))
                linhas.push_back(vb::CStr(vendas) + " \\par");
            // Null or empty purchase texts add nothing, not even their date.
            if (const vb::Variant compras = dias.Value("RELATCOMPRAS");
                !vb::IsNull(compras) && !vb::CStr(compras).empty())
                colecaoCompras += " \\par " + dataDoDia + " \\par " + vb::CStr(compras);
            if (const vb::Variant despesas = dias.Value("RELATDESPESAS");
                !vb::IsNull(despesas) && !vb::CStr(despesas).empty())
                colecaoDespesas += " \\par " + dataDoDia + " \\par " + vb::CStr(despesas);
        }
        linhas.emplace_back("\\par\\ul\\b Compras: \\ulnone\\b0");
        linhas.push_back("\\par" + colecaoCompras + "\\par");
        linhas.emplace_back("\\par\\ul\\b Outras Despesas: \\ulnone\\b0");
        linhas.push_back("\\par " + colecaoDespesas + "\\par");
        // LinhasDoResultado renders the sales, purchases, expenses and stock values gathered in
        // resultado.
        for (std::string& linha : LinhasDoResultado(resultado)) linhas.push_back(std::move(linha));
        linhas.emplace_back("\\par \\plain\\f3\\fs17\\par ");
        linhas.emplace_back(
            "\\par\\par\\ Obs.: Nos pequenos negócios os lucros gerados devem ser por volta de 3% do valor dos "
            "investimentos. A lucratividade deve ficar em torno de 5% a 10%.");
        // This closing brace ends the document.
        linhas.emplace_back("}");
        Grava(caminho, linhas);
    } catch (const vb::RuntimeError&) {
        // The old monthly result ended here without a word; no document opens.
        return;
    }
    common::AbreNoEditor(caminho, false);
}

void ClientesPetShop::MenuValorEstoque_Click() {
    // Both values start at zero and stay zero if the connection or a table cannot be opened, so
    // the message below still appears.
    vb::Currency compra{};
    vb::Currency venda{};
    vb::ResumeNext([&] {
        db::Database banco = db::Database::Open(common::MainDatabasePath());
        compra = ValorDoEstoque(banco, "PRECO");
        // The same product table is read twice, once at the purchase price and once at the sale
        // price.
        venda = ValorDoEstoque(banco, "PVENDA");
    });
    // The message is shown whatever happened above.
    ui::MsgBox("Pelo preço de compra = R$ " + sales::ValorSimples(compra) + "\r\nPelo preço de venda = R$ " +
                   sales::ValorSimples(venda),
               ui::vbInformation, "Valor do Estoque");
}

}  // namespace petshop
