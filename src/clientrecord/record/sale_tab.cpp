// The sale tab: a counter sale of products and services into the owner's account, with
// stock updates and a printed report.

#include <map>
#include <string>

#include "clientrecord/record/layout.h"
#include "clientrecord/record/record_window.h"
#include "common/module_state.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/clock.h"
#include "platform/vb/datetext.h"
#include "sales/sale_booking.h"
#include "sales/sale_report.h"

namespace clientrecord {

// Builds the sale tab inside Frame1[7] and handles its sale and print buttons. MontaVendas places
// the controls at fixed twip positions and binds the owner's name label to Data1.
// LigaEventosVendas hands the product records to saleEntry_ and connects the two buttons, so it
// must run before either click can act. Both clicks read the list that saleEntry_ keeps.
// ComboVender_Click saves the owner, books the list against the main database and shows the
// returned stock, while Imprimir_Click prints the same list with the owner's details and the total
// shown.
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
    // The header label and the list share one fixed-width face, so the padded column titles line
    // up over the rows.
    const ui::Font colunas{.name = "Courier New", .size = 8.25, .bold = true};
    LabelColunas.SetFont(colunas);
    List1.SetFont(colunas);

    const std::array<std::pair<ui::CommandButton*, const char*>, 5> botoes = {{{&Adicionar, "&Adic. Item"},
                                                                               {&CmdExcluirLinha, "&Exc. Item"},
                                                                               {&ComandoVender, "&Vender"},
                                                                               {&Limpar, "&Limpar"},
                                                                               {&Imprimir, "&Imprimir"}}};
    // The buttons stack down the right edge from top 1440, 300 twips apart, which leaves a 15-twip
    // gap under each 285-high button; the fifth lands at 2640.
    int top = 1440;
    for (const auto& [botao, legenda] : botoes) {
        botao->SetCaption(legenda);
        Poe(*botao, vendas, 7440, top, 1440, 285);
        top += 300;
    }
    // Marks Vender as the form's cancel button, so Esc starts the sale confirmation.
    ComandoVender.SetCancel(true);

    Liga(Label34, Data1, "NOMECOMPLETO");
}

void frmTelaClieData1::LigaEventosVendas() {
    // saleEntry_ is given RegistrosPetShop here, before any click reads its list.
    saleEntry_.SetProducts(&RegistrosPetShop);
    ComandoVender.Click = [this] { ComandoVender_Click(); };
    Imprimir.Click = [this] { Imprimir_Click(); };
}

// The list into the owner's account and each product's stock lowered by its units, together.
void frmTelaClieData1::ComandoVender_Click() {
    const sales::ListaVenda& lista = saleEntry_.Lista();
    // An empty list returns before the prompt, and Cancel leaves the account and the stock
    // untouched.
    if (lista.Vazia()) return;
    if (ui::MsgBox("Copiar lista para ficha do cliente e subtrair itens do estoque?", ui::vbOKCancel,
                   "vendas para " + TxtNome.Text()) == ui::vbCancel)
        return;
    ui::ReportErrors("ComandoVender_Click", [&] {
        // The owner's edits are stored first, so that the sale adds to the account as it stands.
        if (!Salva()) return;
        // The owner's CONTADOR is read after the save, because it keys both the account entry and
        // the return to this owner below.
        const vb::Variant dono = Data1.Recordset().Value("CONTADOR");
        // The entry text is built from the list, today's short date and the total box as it is
        // shown, without recomputing the total.
        const std::string texto = sales::TextoDaVenda(lista, vb::ShortDate(vb::Today()), txtSubTotal.Text());
        // BookSale returns stock values keyed by a long, and ShowStock puts them back into the
        // list.
        const std::map<long, vb::Variant> estoques = sales::BookSale(
            common::MainDatabasePath(), {lista, sales::SaleAccount{dono, texto, std::nullopt}, std::nullopt});
        // Repositions Data1 on the owner who was sold to, by CONTADOR, after the booking.
        Data1.Recordset().FindFirst("CONTADOR = ?", {dono});
        saleEntry_.ShowStock(estoques);
    });
}

void frmTelaClieData1::Imprimir_Click() {
    // Prints the current list whether or not it has been sold, with the owner's name, address,
    // district, city and the total text.
    sales::PrintSaleReport(saleEntry_.Lista(), {TxtNome.Text(), txtEndereco.Text(), TxtBairro.Text(), TxtCidade.Text()},
                           txtSubTotal.Text(), false);
}

}  // namespace clientrecord
