// The sale tab: a counter sale of products and services into the owner's account, with
// stock updates and a printed report.

#include <exception>
#include <map>

#include "clientrecord/record/layout.h"
#include "clientrecord/record/record_window.h"
#include "sales/sale_booking.h"
#include "sales/sale_report.h"
#include "platform/ui/application.h"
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

namespace clientrecord {

namespace {

constexpr int kDelete = 127;

bool Algarismo(int keyAscii) { return keyAscii >= '0' && keyAscii <= '9'; }

bool TeclaDeValor(int keyAscii) {
    return Algarismo(keyAscii) || keyAscii == ',' || keyAscii == ui::vbKeyBack || keyAscii == kDelete;
}

std::string Valor(double numero) { return vb::Format(numero, "#,##0.00"); }

}  // namespace

void frmTelaClieData1::MontaVendas() {
    ui::Frame& vendas = Frame1[7];
    Poe(Label34, vendas, 120, 120, 5400, 195);
    Negrito(Label34, false);
    Rotulo(LabelItem, vendas, "Item:", 120, 520, 480);
    Poe(ComboItem, vendas, 600, 480, 3000, 315);
    Rotulo(LabelUnidades, vendas, "Unid.:", 3720, 520, 480);
    Poe(TextoUnidades, vendas, 4200, 480, 500, 285);
    TextoUnidades.SetText("1");
    Rotulo(LabelPreco, vendas, "Unitário: R$", 4800, 520, 1020);
    Poe(TextPreco, vendas, 5820, 480, 1000, 285);
    Rotulo(LabelEstoque, vendas, "Estoque:", 6960, 520, 720);
    Poe(txtEstoque, vendas, 7680, 480, 700, 285);
    txtEstoque.SetEnabled(false);

    Rotulo(LabelParcial, vendas, "Parcial: R$", 120, 920, 1000);
    Poe(txtParcial, vendas, 1140, 880, 1100, 285);
    Rotulo(LabelSubTotal, vendas, "Total: R$", 2400, 920, 900);
    Poe(txtSubTotal, vendas, 3300, 880, 1200, 285);
    txtSubTotal.SetEnabled(false);
    Rotulo(LabelRecebido, vendas, "Rec.:", 4620, 920, 540);
    Poe(Recebido, vendas, 5160, 880, 1000, 285);
    Rotulo(LabelTroco, vendas, "Troco:", 6300, 920, 660);
    Poe(Troco, vendas, 6960, 880, 1100, 285);

    Rotulo(LabelColunas, vendas, "Unid.  Item                        Unitário  Parcial   Total     Estoque", 120, 1260,
           7200);
    Poe(List1, vendas, 120, 1460, 7200, 1400);
    const ui::Font colunas{.name = "Courier New", .size = 8.25, .bold = true};
    LabelColunas.SetFont(colunas);
    List1.SetFont(colunas);

    const std::array<std::pair<ui::CommandButton*, const char*>, 5> botoes = {{{&Adicionar, "&Adic. Item"},
                                                                              {&CmdExcluirLinha, "&Exc. Item"},
                                                                              {&ComandoVender, "&Vender"},
                                                                              {&Limpar, "&Limpar"},
                                                                              {&Imprimir, "&Imprimir"}}};
    int top = 1440;
    for (const auto& [botao, legenda] : botoes) {
        botao->SetCaption(legenda);
        Poe(*botao, vendas, 7440, top, 1440, 285);
        top += 300;
    }
    ComandoVender.SetCancel(true);

    Liga(Label34, Data1, "NOMECOMPLETO");
}

void frmTelaClieData1::LigaEventosVendas() {
    ComboItem.Change = [this] { PoemValores(); };
    ComboItem.Click = [this] { PoemValores(); };
    ComboItem.DblClick = [this] { Adicionar_Click(); };
    ComboItem.KeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) Adicionar_Click();
    };
    TextoUnidades.Change = [this] { CalculaParcial(); };
    TextoUnidades.GotFocus = [this] {
        TextoUnidades.SetSelStart(0);
        TextoUnidades.SetSelLength(vb::Len(TextoUnidades.Text()));
    };
    TextoUnidades.KeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) {
            Adicionar_Click();
        } else if (!Algarismo(keyAscii) && keyAscii != ui::vbKeyBack && keyAscii != kDelete) {
            keyAscii = 0;
        }
    };
    TextPreco.KeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) {
            Adicionar_Click();
        } else if (!TeclaDeValor(keyAscii)) {
            keyAscii = 0;
        }
    };
    for (ui::TextBox* valor : {&txtParcial, &txtSubTotal, &Troco})
        valor->KeyPress = [](int& keyAscii) {
            if (!TeclaDeValor(keyAscii)) keyAscii = 0;
        };
    txtParcial.Change = [this] { CalculaTroco(false); };
    Recebido.Change = [this] { CalculaTroco(true); };
    List1.DblClick = [this] { CmdExcluirLinha_Click(); };
    Adicionar.Click = [this] { Adicionar_Click(); };
    CmdExcluirLinha.Click = [this] { CmdExcluirLinha_Click(); };
    ComandoVender.Click = [this] { ComandoVender_Click(); };
    Limpar.Click = [this] { Limpar_Click(); };
    Imprimir.Click = [this] { Imprimir_Click(); };
}

// The product named or coded by the item box: its name, price and stock.
void frmTelaClieData1::PoemValores() {
    if (procurandoItem_) return;
    procurandoItem_ = true;
    try {
        const std::string texto = ComboItem.Text();
        RegistrosPetShop.FindFirst("Item = ?", {texto});
        if (RegistrosPetShop.NoMatch()) {
            RegistrosPetShop.FindFirst("CODIGO = ?", {texto});
            if (!RegistrosPetShop.NoMatch()) {
                ui::App().Beep();
                ui::App().Beep();
            }
        }
        produtoAtual_.reset();
        if (!RegistrosPetShop.NoMatch()) {
            produtoAtual_ = vb::CLng(RegistrosPetShop.Value("CONTADOR"));
            ComboItem.SetText(vb::CStr(RegistrosPetShop.Value("ITEM")));
            ComboItem.SetSelStart(0);
            ComboItem.SetSelLength(vb::Len(ComboItem.Text()));
            TextPreco.SetText(Valor(vb::CDbl(RegistrosPetShop.Value("PVENDA"))));
            const vb::Variant estoque = RegistrosPetShop.Value("ESTOQUE");
            txtEstoque.SetText(vb::IsNull(estoque) ? "0" : vb::CStr(estoque));
            CalculaParcial();
        }
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "PoemValores");
    }
    procurandoItem_ = false;
}

void frmTelaClieData1::CalculaParcial() {
    vb::ResumeNext([this] {
        txtParcial.SetText(Valor(sales::ValorVenda(TextoUnidades.Text()) * sales::ValorVenda(TextPreco.Text())));
    });
}

void frmTelaClieData1::CalculaTroco(bool peloRecebido) {
    vb::ResumeNext([this, peloRecebido] {
        if (peloRecebido) {
            const std::string& base = txtSubTotal.Text().empty() ? txtParcial.Text() : txtSubTotal.Text();
            Troco.SetText(Valor(sales::ValorVenda(Recebido.Text()) - sales::ValorVenda(base)));
        } else if (!Recebido.Text().empty()) {
            Troco.SetText(Valor(sales::ValorVenda(Recebido.Text()) - sales::ValorVenda(txtSubTotal.Text())));
        }
    });
}

void frmTelaClieData1::Adicionar_Click() {
    if (ListaVendas.Cheia()) {
        ui::MsgBox("Número máximo de itens por venda", ui::vbInformation, "100 itens por venda");
        return;
    }
    try {
        if (TextoUnidades.Text().empty()) {
            TextoUnidades.SetText("1");
        } else {
            CalculaParcial();
        }
        if (txtParcial.Text().empty() || ComboItem.Text().empty()) {
            ui::MsgBox("Escolha o item e digite as unidades");
            return;
        }
        const double total = txtSubTotal.Text().empty() ? sales::ValorVenda(txtParcial.Text())
                                                        : sales::ValorVenda(txtSubTotal.Text()) + sales::ValorVenda(txtParcial.Text());
        txtSubTotal.SetText(Valor(total));
        txtSubTotal.SetEnabled(true);
        ListaVendas.Adiciona({TextoUnidades.Text(), ComboItem.Text(), TextPreco.Text(), txtParcial.Text(),
                              txtSubTotal.Text(), txtEstoque.Text(), produtoAtual_});
        List1.AddItem(ListaVendas.Linha(ListaVendas.Count()));
    } catch (const vb::RuntimeError&) {
        // A total edited into no number adds nothing.
    }
}

void frmTelaClieData1::CmdExcluirLinha_Click() {
    try {
        const int total = ListaVendas.Count();
        if (total == 0) return;
        if (List1.ListIndex() < 0) List1.SetListIndex(total - 1);
        const int linha = List1.ListIndex() + 1;
        const sales::ItemVenda& escolhida = ListaVendas.Entrada(linha);
        if (ui::MsgBox("Remover " + escolhida.item + " R$ " + escolhida.precoUnitario, ui::vbYesNo,
                       "Vendas - Pet Shop") == ui::vbNo)
            return;
        ListaVendas.Remove(linha);
        List1.Clear();
        for (int i = 1; i <= ListaVendas.Count(); ++i) List1.AddItem(ListaVendas.Linha(i));
        txtSubTotal.SetText(ListaVendas.Count() > 0 ? ListaVendas.Entrada(ListaVendas.Count()).subTotal
                                                         : std::string());
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "CmdExcluirLinha_Click");
    }
}

void frmTelaClieData1::Limpar_Click() {
    ListaVendas.Limpa();
    List1.Clear();
    for (ui::TextBox* caixa : {&TextPreco, &txtEstoque, &txtParcial, &txtSubTotal, &Recebido, &Troco})
        caixa->SetText("");
    TextoUnidades.SetText("1");
}

// The list into the owner's account and each product's stock lowered by its units, together.
void frmTelaClieData1::ComandoVender_Click() {
    if (ListaVendas.Count() == 0) return;
    if (ui::MsgBox("Copiar lista para ficha do cliente e subtrair itens do estoque?", ui::vbOKCancel,
                   "vendas para " + TxtNome.Text()) == ui::vbCancel)
        return;
    try {
        // The owner's edits are stored first, so that the sale adds to the account as it stands.
        if (!Salva()) return;
        const vb::Variant dono = Data1.Recordset().Value("CONTADOR");
        const std::string texto = sales::TextoDaVenda(ListaVendas, vb::ShortDate(vb::Today()), txtSubTotal.Text());
        std::map<long, vb::Variant> estoques =
            sales::BookSale(CaminhoBanco(), {ListaVendas, sales::SaleAccount{dono, texto, std::nullopt}, std::nullopt});
        Data1.Recordset().FindFirst("CONTADOR = ?", {dono});
        if (produtoAtual_ && estoques.contains(*produtoAtual_))
            txtEstoque.SetText(vb::Str(vb::CDbl(estoques[*produtoAtual_])));
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "ComandoVender_Click");
    }
}

void frmTelaClieData1::Imprimir_Click() {
    sales::PrintSaleReport(ListaVendas, {TxtNome.Text(), txtEndereco.Text(), TxtBairro.Text(), TxtCidade.Text()},
                    txtSubTotal.Text(), false);
}

}  // namespace clientrecord
