// The counter's sale panel: the item look-up, the list, the change and the booking.
#include "petshop/counter_window.h"

#include "common/documents/editor.h"
#include "common/documents/printer_layout.h"
#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/fs/textfile.h"
#include "platform/print/current.h"
#include "platform/print/printer.h"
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

#include <cmath>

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
        if (!produtos_->NoMatch()) {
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
        AvisaListaCheia();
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
                     txtEstoque.Text()});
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
        const ItemVenda& entrada = lista_.Entrada(linha);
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
    const std::string resposta = vb::Trim(ui::InputBox("Confirme o valor:", "Venda no Pet Shop", txtSubTotal.Text()));
    const std::optional<double> valor = vb::ParseNumber(resposta);
    if (resposta.empty() || !valor) {
        ui::MsgBox("Valor impróprio", ui::vbCritical, "Venda cancelada");
        return;
    }
    const std::string quantia = vb::Format(vb::Variant(*valor), "##,##0.00");
    const std::string tipo = CheckAPrazo.Value() == 1 ? "Prazo" : "Vista";
    const bool comprador = CheckCliente.Value() == 1;
    try {
        // The stock of every line goes in together or not at all.
        db::Database banco = db::Database::Open(common::Modulo().DiretorioBanco + "QUORVAL.MDB");
        db::Recordset produtos = banco.OpenRecordset("PetShop", db::RecordsetType::Dynaset);
        db::Transaction transacao(banco);
        for (int n = 1; n <= lista_.Count(); ++n) {
            const ItemVenda& entrada = lista_.Entrada(n);
            const long estoque = static_cast<long>(vb::Fix(vb::Val(entrada.estoque) - vb::Val(entrada.unidades)));
            produtos.FindFirst("Item like ?", {vb::Trim(entrada.item) + "*"});
            if (produtos.NoMatch()) continue;
            produtos.Edit();
            produtos.SetValue("ESTOQUE", vb::Variant(static_cast<std::int32_t>(estoque)));
            produtos.Update();
        }
        transacao.Commit();
    } catch (const vb::RuntimeError& erro) {
        ui::ErrorBox(erro, "ComandoVender_Click");
        return;
    }

    std::string compras = txtCompras.Text();
    if (comprador) {
        if (!compras.empty()) compras += "\r\n";
        compras += vb::ShortDate(vb::Today()) + ":";
    }
    std::string movimento = RichMovimentoDoCaixa.Text();
    if (!movimento.empty()) movimento += "\r\n";
    if (CheckAPrazo.Value() == 1) {
        txtAPrazo.SetText(ValorSimples(vb::ParseNumber(txtAPrazo.Text()).value_or(0) + *valor));
        ChkDevedor.SetValue(1);
        txtHaver.SetText(ValorSimples(vb::ParseNumber(txtHaver.Text()).value_or(0) + *valor));
        txtDataDivida.SetText(vb::ShortDate(vb::Today()));
    } else {
        txtAVista.SetText(ValorSimples(vb::ParseNumber(txtAVista.Text()).value_or(0) + *valor));
    }
    for (int n = 1; n <= lista_.Count(); ++n) {
        const ItemVenda& entrada = lista_.Entrada(n);
        if (vb::Trim(entrada.item) == vb::Trim(ComboItem.Text())) {
            const double resto = vb::Val(txtEstoque.Text()) - vb::Val(entrada.unidades);
            txtEstoque.SetText((resto >= 0 ? " " : "") + vb::CStr(vb::Variant(resto)));
        }
        if (comprador) compras += "\r\n" + LinhaDaFicha(entrada);
        movimento += LinhaDoCaixa(entrada) + "\r\n";
    }
    if (comprador) {
        compras += "\r\n-------------------\r\nTotal: R$ " + quantia + " > " + tipo;
        movimento += "Cliente: " + txtNome.Text() + "   Vendedor:" + ComboVend.Text() + " >> R$ " + quantia + " > " +
                     tipo + "\r\n";
        txtCompras.SetText(compras);
    } else {
        movimento += "Cliente: Não identificado      Vendedor:" + ComboVend.Text() + " >> R$ " + quantia + " > " + tipo +
                     "\r\n";
    }
    RichMovimentoDoCaixa.SetText(movimento);
    RichMovimentoDoCaixa.SetSelStart(0);
    RichMovimentoDoCaixa.SetSelLength(vb::Len(movimento));
    RichMovimentoDoCaixa.SetSelFontName("Courier New");
    RichMovimentoDoCaixa.SetSelFontSize(8);
    RichMovimentoDoCaixa.SetSelBold(true);
    RichMovimentoDoCaixa.SetSelStart(0);
    RichMovimentoDoCaixa.SetSelLength(0);
}

void ClientesPetShop::Imprimir_Click() {
    // Paper whose printable height passes this many twips takes the blank lines and the footer.
    constexpr double kPaginaAlta = 10000;
    try {
        print::Printer& impressora = print::CurrentPrinter();
        impressora.SetScaleLeft(-std::round(impressora.ScaleWidth() / 15));
        common::ImprimeCabecalho(false);
        const bool alta = impressora.ScaleHeight() > kPaginaAlta;
        const auto brancas = [&impressora, alta](int linhas) {
            if (!alta) return;
            for (int i = 0; i < linhas; ++i) impressora.Print();
        };
        impressora.SetFontSize(impressora.ScaleWidth() > kPaginaAlta && alta ? 12 : 9);
        impressora.SetFontBold(false);
        impressora.SetFontItalic(false);
        brancas(2);
        impressora.Print(vb::ShortDate(vb::Today()));
        brancas(2);
        const std::string titulo = "*** RELATÓRIO DE SERVIÇOS E PRODUTOS ***";
        impressora.SetCurrentX(common::CentralizaX(titulo));
        impressora.Print(titulo);
        brancas(2);
        impressora.Print("Cliente: " + txtNome.Text());
        brancas(1);
        impressora.Print("Endereço: " + txtEndereco.Text() + " / " + TxtBairro.Text() + " / " + TxtCidade.Text());
        brancas(1);
        impressora.Print(std::string(63, '_'));
        impressora.SetFontUnderline(true);
        impressora.Print(kCabecalhoRelatorio);
        impressora.SetFontUnderline(false);
        for (const std::string& linha : lista_.Linhas()) impressora.Print(vb::Left(linha, 63));
        impressora.Print();
        impressora.Print(std::string(63, '='));
        brancas(1);
        impressora.Print("Total: R$" + txtSubTotal.Text());
        brancas(2);
        impressora.SetFontBold(true);
        impressora.SetFontUnderline(true);
        brancas(1);
        const std::string rodape = vb::Trim(common::Modulo().DadosClinica.RodapeImpressos.Value());
        if (alta && vb::Len(rodape) > 2) {
            impressora.SetCurrentY(0.9 * impressora.ScaleHeight());
            const int x = common::CentralizaX(rodape);
            impressora.SetCurrentX(x);
            impressora.Print(vb::String(vb::Len(rodape), "_"));
            impressora.SetCurrentX(x);
            impressora.Print(rodape);
        }
        impressora.SetFontItalic(false);
        impressora.SetFontBold(false);
        impressora.SetFontUnderline(false);
        impressora.NewPage();
        impressora.EndDoc();
    } catch (const vb::RuntimeError&) {
        // A printer that fails ends the report without a word.
    }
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
