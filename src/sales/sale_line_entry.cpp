/*
 * Drives the line entry of a sale panel. The constructor wires each control's events to the member
 * handlers, which read and write the boxes through the shared SaleControls references and keep the
 * lines in lista_. Choosing an item runs PoemValores: it looks the text up in the products record
 * set, remembers the product in produtoAtual_, fills in the price and stock, then calls
 * CalculaParcial. Adding copies the boxes into lista_ and the list box; removing rebuilds the list
 * box from lista_ after its totals are recomputed. The look-up finds nothing until SetProducts is
 * given a record set, and lookingUp_ keeps it from running inside itself.
 */
#include "sales/sale_line_entry.h"

#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/ui/lists.h"
#include "platform/ui/textbox.h"
#include "platform/vb/convert.h"
#include "platform/vb/currency.h"
#include "platform/vb/errors.h"
#include "platform/vb/format.h"
#include "platform/vb/number.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"

namespace sales {

namespace {

// A box's amount; error 13 when its text is not a number.
vb::Currency Amount(const ui::TextBox& box) {
    // ParseCurrency yields nothing for text that is no number. Raising here lets the ResumeNext or
    // ReportErrors wrapped around the caller decide what the failure does.
    const std::optional<vb::Currency> amount = vb::ParseCurrency(box.Text());
    if (!amount) vb::Raise(vb::err::TypeMismatch);
    return *amount;
}

std::string Shown(vb::Currency amount) { return vb::Format(amount, "#,##0.00"); }

// Set while a look-up runs, whichever way it ends.
class Busy {
public:
    // The flag is set on construction and cleared on destruction, so a look-up that throws still
    // leaves it false.
    explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
    ~Busy() { flag_ = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& flag_;
};

void SelectAll(ui::TextBox& box) {
    box.SetSelStart(0);
    // With the whole text selected, the next key typed replaces the units instead of adding to
    // them.
    box.SetSelLength(vb::Len(box.Text()));
}

}  // namespace

SaleLineEntry::SaleLineEntry(const SaleControls& controls, ListaVenda::PrimeiroTotal primeiroTotal)
    : boxes_(controls), lista_(primeiroTotal) {
    // Events are wired once, here, and the lambdas capture this, which is why the class cannot be
    // copied.
    ConnectEvents();
}

void SaleLineEntry::ConnectEvents() {
    SaleControls& b = boxes_;
    // Typing in the item box and picking from its list both run the look-up again.
    b.ComboItem.Change = [this] { PoemValores(); };
    b.ComboItem.Click = [this] { PoemValores(); };
    b.ComboItem.DblClick = [this] { Adicionar_Click(); };
    // Enter in the item box adds the line, but unlike the units and price boxes it does not clear
    // the key.
    b.ComboItem.KeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) Adicionar_Click();
    };
    b.TextoUnidades.Change = [this] { CalculaParcial(); };
    // b refers to the member boxes_, so capturing it by reference stays valid as long as the
    // object does.
    b.TextoUnidades.GotFocus = [&b] { SelectAll(b.TextoUnidades); };
    // Enter adds the line in the units and price boxes; the others take numbers only.
    const auto addOnEnter = [this](std::string_view others) {
        // others views a string literal, so the captured view outlives the call that made it.
        return [this, others](int& keyAscii) {
            if (keyAscii == ui::vbKeyReturn) {
                // Clearing the key keeps Enter from reaching the box.
                keyAscii = 0;
                Adicionar_Click();
            } else {
                ui::KeepNumberKeys(keyAscii, others);
            }
        };
    };
    b.TextoUnidades.KeyPress = addOnEnter("");
    // The price box also lets the decimal comma through, while the units box lets nothing extra
    // through.
    b.TextPreco.KeyPress = addOnEnter(",");
    for (ui::TextBox* box : {&b.txtParcial, &b.txtSubTotal, &b.Troco})
        box->KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
    // A new partial recomputes the change only once something has been received; a new received
    // amount always does.
    b.txtParcial.Change = [this] { CalculaTroco(false); };
    b.Recebido.Change = [this] { CalculaTroco(true); };
    b.List1.DblClick = [this] { CmdExcluirLinha_Click(); };
    b.Adicionar.Click = [this] { Adicionar_Click(); };
    b.CmdExcluirLinha.Click = [this] { CmdExcluirLinha_Click(); };
    b.Limpar.Click = [this] { Limpar_Click(); };
}

void SaleLineEntry::ShowStock(const std::map<long, vb::Variant>& stocks) {
    // Nothing changes when no product was found last, or when that product is not among those
    // sold.
    if (!produtoAtual_) return;
    if (const auto sold = stocks.find(*produtoAtual_); sold != stocks.end())
        boxes_.txtEstoque.SetText(vb::Str(vb::CDbl(sold->second)));
}

void SaleLineEntry::PoemValores() {
    // Setting the item box's text below fires Change again, and lookingUp_ turns that nested call
    // away.
    if (lookingUp_ || !products_) return;
    const Busy busy(lookingUp_);
    ui::ReportErrors("PoemValores", [&] {
        db::Recordset& products = *products_;
        const std::string texto = boxes_.ComboItem.Text();
        // The text is tried first as an item name, then as a product code; a match by code beeps
        // twice.
        products.FindFirst("Item = ?", {texto});
        if (products.NoMatch()) {
            products.FindFirst("CODIGO = ?", {texto});
            if (!products.NoMatch()) {
                ui::App().Beep();
                ui::App().Beep();
            }
        }
        // Cleared before the result is known, so a look-up that finds nothing leaves no stale
        // product for the next line.
        produtoAtual_.reset();
        if (!products.NoMatch()) {
            produtoAtual_ = vb::CLng(products.Value("CONTADOR"));
            boxes_.ComboItem.SetText(vb::CStr(products.Value("ITEM")));
            boxes_.ComboItem.SetSelStart(0);
            boxes_.ComboItem.SetSelLength(vb::Len(boxes_.ComboItem.Text()));
            // A price left empty cannot be shown: error 94, as the old Format gave.
            boxes_.TextPreco.SetText(Shown(vb::CCur(products.Value("PVENDA"))));
            const vb::Variant estoque = products.Value("ESTOQUE");
            // A null stock shows as 0.
            boxes_.txtEstoque.SetText(vb::IsNull(estoque) ? "0" : vb::CStr(estoque));
            CalculaParcial();
        }
    });
}

void SaleLineEntry::CalculaParcial() {
    // For example, units 2 and price 12,50 give a partial of 25,00. If either box is no number,
    // Amount raises and ResumeNext leaves the partial as it was.
    vb::ResumeNext(
        [this] { boxes_.txtParcial.SetText(Shown(Amount(boxes_.TextoUnidades) * Amount(boxes_.TextPreco))); });
}

void SaleLineEntry::CalculaTroco(bool peloRecebido) {
    SaleControls& b = boxes_;
    if (!peloRecebido && b.Recebido.Text().empty()) return;
    // When the received amount changed and there is no subtotal yet, the change is reckoned from
    // the partial; in every other case, from the subtotal.
    const ui::TextBox& total = peloRecebido && b.txtSubTotal.Text().empty() ? b.txtParcial : b.txtSubTotal;
    vb::ResumeNext([&b, &total] { b.Troco.SetText(Shown(Amount(b.Recebido) - Amount(total))); });
}

void SaleLineEntry::Adicionar_Click() {
    SaleControls& b = boxes_;
    if (lista_.Cheia()) {
        ui::MsgBox("Número máximo de itens por venda", ui::vbInformation, "100 itens por venda");
        return;
    }
    // A partial or total that is no number refuses the line, and says so.
    ui::ReportErrors("Adicionar_Click", [&] {
        // An empty units box becomes 1. Otherwise the partial is refreshed, so the line adds what
        // the boxes now show.
        if (b.TextoUnidades.Text().empty()) {
            b.TextoUnidades.SetText("1");
        } else {
            CalculaParcial();
        }
        // Returning here leaves only the lambda, so no line is added.
        if (b.txtParcial.Text().empty() || b.ComboItem.Text().empty()) {
            ui::MsgBox("Escolha o item e digite as unidades");
            return;
        }
        const vb::Currency parcial = Amount(b.txtParcial);
        // The running total is this partial on the first line, or else the shown subtotal plus
        // this partial: subtotal 25,00 and partial 10,00 give 35,00.
        const vb::Currency total = b.txtSubTotal.Text().empty() ? parcial : Amount(b.txtSubTotal) + parcial;
        b.txtSubTotal.SetText(Shown(total));
        b.txtSubTotal.SetEnabled(true);
        // The entry stores the boxes' texts and the product last looked up, and lista_ cuts or
        // pads each text to its width.
        lista_.Adiciona({b.TextoUnidades.Text(), b.ComboItem.Text(), b.TextPreco.Text(), b.txtParcial.Text(),
                         b.txtSubTotal.Text(), b.txtEstoque.Text(), produtoAtual_});
        // The list box shows the line as stored, so its fields line up in columns.
        b.List1.AddItem(lista_.Linha(lista_.Count()));
    });
}

void SaleLineEntry::CmdExcluirLinha_Click() {
    SaleControls& b = boxes_;
    if (lista_.Vazia()) return;
    ui::ReportErrors("CmdExcluirLinha_Click", [&] {
        // With no line selected, the last line is offered for removal.
        if (b.List1.ListIndex() < 0) b.List1.SetListIndex(lista_.Count() - 1);
        // List box indices count from 0, while list entries count from 1.
        const int linha = b.List1.ListIndex() + 1;
        const ItemVenda& entrada = lista_.Entrada(linha);
        if (ui::MsgBox("Remover " + entrada.item + " R$ " + entrada.precoUnitario, ui::vbYesNo, "Vendas - Pet Shop") ==
            ui::vbNo)
            return;
        // Remove recomputes the running totals, so the list box is rebuilt from every line and the
        // subtotal box takes the last total.
        lista_.Remove(linha);
        b.List1.Clear();
        for (const std::string& texto : lista_.Linhas()) b.List1.AddItem(texto);
        b.txtSubTotal.SetText(lista_.TotalFinal());
    });
}

void SaleLineEntry::Limpar_Click() {
    SaleControls& b = boxes_;
    // The item box and produtoAtual_ are left as they are; only the lines and the amount boxes are
    // emptied, and the units reset to 1.
    lista_.Limpa();
    b.List1.Clear();
    for (ui::TextBox* box : {&b.TextPreco, &b.txtEstoque, &b.txtParcial, &b.txtSubTotal, &b.Recebido, &b.Troco})
        box->SetText("");
    b.TextoUnidades.SetText("1");
}

}  // namespace sales
