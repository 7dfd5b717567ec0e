// The counter's sale panel: the item look-up, the list, the change and the booking.
#include "petshop/counter_window.h"

#include "sales/sale_booking.h"
#include "sales/sale_report.h"
#include "common/database_services.h"
#include "common/documents/editor.h"
#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/fs/textfile.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/errors.h"
#include "platform/vb/format.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

#include <map>

namespace petshop {

namespace {

std::optional<double> Numero(const std::string& texto) { return vb::ParseNumber(vb::Trim(texto)); }

std::string Monetario(double valor) { return vb::Format(vb::Variant(valor), "#,##0.00"); }

// The sale's column heads over the list's first 63 characters.
constexpr const char* kCabecalhoRelatorio = "UNID.  ITEM                        UNITARIO  PARCIAL   SUBTOTAL";

}  // namespace

void ClientesPetShop::PoemValores() {
    // Writing the stored name back into the item box raises this look-up once more.
    if (buscandoItem_ || !produtos_) return;
    buscandoItem_ = true;
    try {
        const std::string texto = ComboItem.Text();
        produtos_->FindFirst("Item = ?", {texto});
        if (produtos_->NoMatch()) {
            produtos_->FindFirst("CODIGO = ?", {texto});
            if (!produtos_->NoMatch()) {
                ui::App().Beep();
                ui::App().Beep();
            }
        }
        produtoAtual_.reset();
        if (!produtos_->NoMatch()) {
            produtoAtual_ = vb::CLng(produtos_->Value("CONTADOR"));
            const std::string nome = vb::CStr(produtos_->Value("ITEM"));
            ComboItem.SetText(nome);
            ComboItem.SetSelStart(0);
            ComboItem.SetSelLength(vb::Len(nome));
            TextPreco.SetText(vb::Format(produtos_->Value("PVENDA"), "#,##0.00"));
            const vb::Variant estoque = produtos_->Value("ESTOQUE");
            txtEstoque.SetText(vb::IsNull(estoque) ? "0" : vb::CStr(estoque));
            CalculaParcial();
        }
    } catch (const vb::RuntimeError& erro) {
        ui::ErrorBox(erro, "PoemValores");
    }
    buscandoItem_ = false;
}

void ClientesPetShop::CalculaParcial() {
    const std::optional<double> unidades = Numero(TextoUnidades.Text());
    const std::optional<double> preco = Numero(TextPreco.Text());
    if (unidades && preco) txtParcial.SetText(Monetario(*unidades * *preco));
}

void ClientesPetShop::CalculaTroco(bool peloRecebido) {
    const std::optional<double> recebido = Numero(Recebido.Text());
    const bool semTotal = txtSubTotal.Text().empty();
    const std::optional<double> total = Numero(peloRecebido && semTotal ? txtParcial.Text() : txtSubTotal.Text());
    if (recebido && total) Troco.SetText(Monetario(*recebido - *total));
}

void ClientesPetShop::TextoUnidades_KeyDown(int& keyCode) {
    int passo = 0;
    if (keyCode == ui::vbKeyUp || keyCode == ui::vbKeyPageUp) passo = 1;
    if (keyCode == ui::vbKeyDown || keyCode == ui::vbKeyPageDown) passo = -1;
    if (passo == 0) return;
    TextoUnidades.SetText(vb::Trim(vb::CStr(vb::Variant(vb::Val(TextoUnidades.Text()) + passo))));
}

void ClientesPetShop::Adicionar_Click() {
    if (lista_.Cheia()) {
        sales::AvisaListaCheia();
        return;
    }
    if (TextoUnidades.Text().empty()) TextoUnidades.SetText("1");
    CalculaParcial();
    if (ComboItem.Text().empty() || txtParcial.Text().empty()) {
        ui::MsgBox("Escolha o item e digite as unidades");
        return;
    }
    const std::optional<double> parcial = Numero(txtParcial.Text());
    const std::optional<double> total = txtSubTotal.Text().empty() ? std::optional<double>(0) : Numero(txtSubTotal.Text());
    if (!parcial || !total) return;
    txtSubTotal.SetText(Monetario(*total + *parcial));
    txtSubTotal.SetEnabled(true);
    lista_.Adiciona({TextoUnidades.Text(), ComboItem.Text(), TextPreco.Text(), txtParcial.Text(), txtSubTotal.Text(),
                     txtEstoque.Text(), produtoAtual_});
    List1.AddItem(lista_.Linha(lista_.Count()));
}

void ClientesPetShop::ReconstroiLista() {
    List1.Clear();
    for (const std::string& linha : lista_.Linhas()) List1.AddItem(linha);
}

void ClientesPetShop::CmdExcluirLinha_Click() {
    if (lista_.Vazia()) return;
    try {
        if (List1.ListIndex() < 0) List1.SetListIndex(List1.ListCount() - 1);
        const int linha = List1.ListIndex() + 1;
        const sales::ItemVenda& entrada = lista_.Entrada(linha);
        if (ui::MsgBox("Remover " + entrada.item + " R$ " + entrada.precoUnitario, ui::vbYesNo, "Vendas - Pet Shop") ==
            ui::vbNo)
            return;
        lista_.Remove(linha);
        ReconstroiLista();
        txtSubTotal.SetText(lista_.TotalFinal());
    } catch (const vb::RuntimeError& erro) {
        ui::ErrorBox(erro, "CmdExcluirLinha_Click");
    }
}

void ClientesPetShop::Limpar_Click() {
    lista_.Limpa();
    List1.Clear();
    for (ui::TextBox* caixa : {&TextPreco, &txtEstoque, &txtParcial, &txtSubTotal, &Recebido, &Troco}) caixa->SetText("");
    TextoUnidades.SetText("1");
}

void ClientesPetShop::ComandoVender_Click() {
    if (lista_.Vazia()) return;
    AtualizaComprador();
    const bool comprador = CheckCliente.Value() == 1;
    const bool aPrazo = CheckAPrazo.Value() == 1;
    // A charge goes only to the customer ticked as the buyer.
    if (aPrazo && !comprador) {
        PedeCliente();
        return;
    }
    const std::string resposta = vb::Trim(ui::InputBox("Confirme o valor:", "Venda no Pet Shop", txtSubTotal.Text()));
    const std::optional<double> valor = vb::ParseNumber(resposta);
    if (resposta.empty() || !valor) {
        ui::MsgBox("Valor impróprio", ui::vbCritical, "Venda cancelada");
        return;
    }
    const std::string quantia = vb::Format(vb::Variant(*valor), "##,##0.00");
    const std::string tipo = aPrazo ? "Prazo" : "Vista";
    const vb::Date hoje = vb::Today();

    std::string compras = vb::ShortDate(hoje) + ":";
    std::string movimento;
    for (int n = 1; n <= lista_.Count(); ++n) {
        const sales::ItemVenda& entrada = lista_.Entrada(n);
        compras += "\r\n" + sales::LinhaDaFicha(entrada);
        movimento += sales::LinhaDoCaixa(entrada) + "\r\n";
    }
    compras += "\r\n-------------------\r\nTotal: R$ " + quantia + " > " + tipo;
    const std::string cliente = comprador ? txtNome.Text() + "   " : std::string("Não identificado      ");
    movimento += "Cliente: " + cliente + "Vendedor:" + ComboVend.Text() + " >> R$ " + quantia + " > " + tipo + "\r\n";

    std::map<long, vb::Variant> estoques;
    try {
        std::optional<sales::SaleAccount> conta;
        if (comprador) {
            // The customer's own edits go first, so that the sale adds to the row as it stands.
            Data1.UpdateRecord();
            if (!common::HasCurrentRow(Data1)) {
                PedeCliente();
                return;
            }
            conta = sales::SaleAccount{Data1.Recordset().Value("CONTADOR"), compras,
                                              aPrazo ? std::optional<double>(*valor) : std::nullopt};
        }
        if (MostraODia(hoje)) Data2.UpdateRecord();
        estoques = sales::BookSale(
            common::Modulo().DiretorioBanco + "QUORVAL.MDB",
            {lista_, conta, sales::SaleDayCash{hoje, aPrazo, vb::CurrencyFromDouble(*valor), movimento}});
    } catch (const vb::RuntimeError& erro) {
        ui::ErrorBox(erro, "ComandoVender_Click");
        return;
    }
    // The screen shows the rows as the sale left them.
    try {
        if (comprador) common::ShowStoredRow(Data1);
        if (MostraODia(hoje)) common::ShowStoredRow(Data2);
    } catch (const vb::RuntimeError& erro) {
        ui::ErrorBox(erro, "ComandoVender_Click");
    }
    if (produtoAtual_ && estoques.contains(*produtoAtual_)) txtEstoque.SetText(vb::Str(vb::CDbl(estoques[*produtoAtual_])));
}

void ClientesPetShop::PedeCliente() {
    ui::MsgBox("Localize o cliente na aba Clientes e marque a caixa Cliente.", ui::vbExclamation, "Venda no Pet Shop");
}

bool ClientesPetShop::MostraODia(const vb::Date& dia) const {
    try {
        if (!common::HasCurrentRow(Data2)) return false;
        const vb::Variant data = Data2.Recordset().Value("ULTALT");
        return !vb::IsNull(data) && vb::DateDiff("d", vb::CDate(data), dia) == 0;
    } catch (const vb::RuntimeError&) {
        return false;
    }
}

void ClientesPetShop::Imprimir_Click() {
    sales::PrintSaleReport(lista_, {txtNome.Text(), txtEndereco.Text(), TxtBairro.Text(), TxtCidade.Text()},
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
        arquivo.PrintLine(vb::String(vb::Len(endereco), "_"));
        if (const std::string servicos = vb::Trim(dados.AvisoCabecalho.Value()); !servicos.empty())
            arquivo.PrintLine(servicos);
        arquivo.PrintLine(endereco);
        arquivo.PrintLine();
        arquivo.PrintLine(vb::ShortDate(vb::Today()) + "  -  *** RELATÓRIO DE SERVIÇOS E PRODUTOS ***");
        arquivo.PrintLine();
        arquivo.PrintLine("Cliente: " + txtNome.Text());
        arquivo.PrintLine("Endereço: " + txtEndereco.Text() + " / " + TxtBairro.Text() + " / " + TxtCidade.Text());
        arquivo.PrintLine(std::string(63, '_'));
        arquivo.PrintLine(kCabecalhoRelatorio);
        for (const std::string& linha : lista_.Linhas()) arquivo.PrintLine(vb::Left(linha, 63));
        arquivo.PrintLine(std::string(63, '='));
        arquivo.PrintLine("Total: R$ " + txtSubTotal.Text());
        arquivo.Close();
    } catch (const vb::RuntimeError&) {
        return;
    }
    common::AbreNoEditor(caminho, true);
}

}  // namespace petshop
