// The counter's sale panel: the item look-up, the list, the change and the booking.
#include "petshop/counter_window.h"

#include "common/database_services.h"
#include "common/documents/editor.h"
#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/fs/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/errors.h"
#include "platform/vb/format.h"
#include "platform/vb/number.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"
#include "sales/sale_booking.h"
#include "sales/sale_report.h"

#include <map>

namespace petshop {

namespace {

// The sale's column heads over the list's first 63 characters.
constexpr const char* kCabecalhoRelatorio = "UNID.  ITEM                        UNITARIO  PARCIAL   SUBTOTAL";

}  // namespace

// Up or PageUp adds 1 and Down or PageDown subtracts 1, while other keys leave the box alone.
void ClientesPetShop::TextoUnidades_KeyDown(int& keyCode) {
    int passo = 0;
    if (keyCode == ui::vbKeyUp || keyCode == ui::vbKeyPageUp) passo = 1;
    if (keyCode == ui::vbKeyDown || keyCode == ui::vbKeyPageDown) passo = -1;
    if (passo == 0) return;
    // Val reads text that is no number as 0, so "abc" becomes "1" after Up, and Down can go below
    // zero.
    TextoUnidades.SetText(vb::Trim(vb::CStr(vb::Variant(vb::Val(TextoUnidades.Text()) + passo))));
}

void ClientesPetShop::ComandoVender_Click() {
    const sales::ListaVenda& lista = saleEntry_.Lista();
    // An empty list books nothing.
    if (lista.Vazia()) return;
    AtualizaComprador();
    const bool comprador = CheckCliente.Value() == 1;
    const bool aPrazo = CheckAPrazo.Value() == 1;
    // A charge goes only to the customer ticked as the buyer.
    if (aPrazo && !comprador) {
        PedeCliente();
        return;
    }
    // The subtotal is offered as the default, so the amount booked is whatever the user confirms
    // or types.
    const std::string resposta = vb::Trim(ui::InputBox("Confirme o valor:", "Venda no Pet Shop", txtSubTotal.Text()));
    // An amount beyond the Currency range is refused like a text that is no number.
    std::optional<vb::Currency> valor;
    vb::ResumeNext([&] { valor = vb::ParseCurrency(resposta); });
    if (resposta.empty() || !valor) {
        ui::MsgBox("Valor impróprio", ui::vbCritical, "Venda cancelada");
        return;
    }
    // The confirmed amount is formatted once and used in both the customer text and the day-cash
    // text.
    const std::string quantia = vb::Format(*valor, "##,##0.00");
    const std::string tipo = aPrazo ? "Prazo" : "Vista";
    const vb::Date hoje = vb::Today();

    // The customer's purchase text: a date header, one line per item, then the total and the
    // payment type.
    std::string compras = vb::ShortDate(hoje) + ":";
    std::string movimento;
    // The list's entries are numbered from 1.
    for (int n = 1; n <= lista.Count(); ++n) {
        const sales::ItemVenda& entrada = lista.Entrada(n);
        compras += "\r\n" + sales::LinhaDaFicha(entrada);
        movimento += sales::LinhaDoCaixa(entrada) + "\r\n";
    }
    compras += "\r\n-------------------\r\nTotal: R$ " + quantia + " > " + tipo;
    // The trailing spaces keep "Vendedor:" apart from the name that comes before it.
    const std::string cliente = comprador ? txtNome.Text() + "   " : std::string("Não identificado      ");
    movimento += "Cliente: " + cliente + "Vendedor:" + ComboVend.Text() + " >> R$ " + quantia + " > " + tipo + "\r\n";

    // Left empty when the sale is refused or waits for its customer.
    std::optional<std::map<long, vb::Variant>> estoques;
    // A failure is reported under this name, leaves estoques empty and skips the screen refresh
    // below.
    ui::ReportErrors("ComandoVender_Click", [&] {
        std::optional<sales::SaleAccount> conta;
        if (comprador) {
            // The customer's own edits go first, so that the sale adds to the row as it stands.
            Data1.UpdateRecord();
            // With no current customer row, the sale waits for one to be found.
            if (!common::HasCurrentRow(Data1)) {
                PedeCliente();
                return;
            }
            // The amount goes on the customer's account only for a charge; a cash sale passes no
            // amount.
            conta = sales::SaleAccount{Data1.Recordset().Value("CONTADOR"), compras, aPrazo ? valor : std::nullopt};
        }
        // When the panel shows today's row, its unsaved edits are written first, so the booking
        // adds to them and does not overwrite them.
        if (MostraODia(hoje)) Data2.UpdateRecord();
        estoques = sales::BookSale(common::MainDatabasePath(),
                                   {lista, conta, sales::SaleDayCash{hoje, aPrazo, *valor, movimento}});
    });
    if (!estoques) return;
    // The screen shows the rows as the sale left them.
    ui::ReportErrors("ComandoVender_Click", [&] {
        if (comprador) common::ShowStoredRow(Data1);
        if (MostraODia(hoje)) common::ShowStoredRow(Data2);
    });
    // The new stock for each product goes back to the entry panel.
    saleEntry_.ShowStock(*estoques);
}

void ClientesPetShop::PedeCliente() {
    ui::MsgBox("Localize o cliente na aba Clientes e marque a caixa Cliente.", ui::vbExclamation, "Venda no Pet Shop");
}

bool ClientesPetShop::MostraODia(const vb::Date& dia) const {
    try {
        // No current row means no day is shown.
        if (!common::HasCurrentRow(Data2)) return false;
        const vb::Variant data = Data2.Recordset().Value("ULTALT");
        // Only the calendar day counts: a difference of zero days, whatever the times.
        return !vb::IsNull(data) && vb::DateDiff("d", vb::CDate(data), dia) == 0;
    } catch (const vb::RuntimeError&) {
        // A day that cannot be read is not the day shown.
        return false;
    }
}

void ClientesPetShop::Imprimir_Click() {
    sales::PrintSaleReport(saleEntry_.Lista(), {txtNome.Text(), txtEndereco.Text(), TxtBairro.Text(), TxtCidade.Text()},
                           txtSubTotal.Text(), true);
}

void ClientesPetShop::CmdEditar_Click() {
    const std::string caminho = "C:\\Impressos\\vendas.txt";
    try {
        const common::RegistroClinica& dados = common::Modulo().DadosClinica;
        std::string endereco = vb::Trim(dados.EnderecoClinica.Value()) + " " + vb::Trim(dados.BairroClinica.Value()) +
                               " " + vb::Trim(dados.CidadeClinica.Value()) + "-" +
                               vb::Trim(dados.EstadoClinica.Value()) + " " + vb::Trim(dados.CepClinica.Value());
        const std::string fone = vb::Trim(dados.FoneClinica.Value());
        if (!fone.empty()) endereco += " Fone:" + fone;
        fs::TextFile arquivo(caminho, fs::TextFile::Mode::Output);
        arquivo.PrintLine(dados.NomeClinica.Value());
        // The underline is as long as the address line printed below it.
        arquivo.PrintLine(vb::String(vb::Len(endereco), "_"));
        // The notice line is printed only when it has text.
        if (const std::string servicos = vb::Trim(dados.AvisoCabecalho.Value()); !servicos.empty())
            arquivo.PrintLine(servicos);
        arquivo.PrintLine(endereco);
        arquivo.PrintLine();
        arquivo.PrintLine(vb::ShortDate(vb::Today()) + "  -  *** RELATÓRIO DE SERVIÇOS E PRODUTOS ***");
        arquivo.PrintLine();
        arquivo.PrintLine("Cliente: " + txtNome.Text());
        arquivo.PrintLine("Endereço: " + txtEndereco.Text() + " / " + TxtBairro.Text() + " / " + TxtCidade.Text());
        // 63 characters is the width of the column heads, and each sale line is cut to that width
        // below.
        arquivo.PrintLine(std::string(63, '_'));
        arquivo.PrintLine(kCabecalhoRelatorio);
        for (const std::string& linha : saleEntry_.Lista().Linhas()) arquivo.PrintLine(vb::Left(linha, 63));
        arquivo.PrintLine(std::string(63, '='));
        arquivo.PrintLine("Total: R$ " + txtSubTotal.Text());
        arquivo.Close();
    } catch (const vb::RuntimeError&) {
        // The old text report ended here without a word; no editor opens.
        return;
    }
    // Opens the file only once it has been written completely.
    common::AbreNoEditor(caminho, true);
}

}  // namespace petshop
