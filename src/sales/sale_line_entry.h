#pragma once

#include "platform/db/recordset.h"
#include "platform/vb/variant.h"
#include "sales/sale_list.h"

#include <map>
#include <optional>

namespace ui {
class ComboBox;
class CommandButton;
class ListBox;
class TextBox;
}  // namespace ui

namespace sales {

// The controls of a sale panel, owned and laid out by its window.
struct SaleControls {
    ui::ComboBox& ComboItem;
    ui::TextBox& TextoUnidades;
    ui::TextBox& TextPreco;
    ui::TextBox& txtEstoque;
    ui::TextBox& txtParcial;
    ui::TextBox& txtSubTotal;
    ui::TextBox& Recebido;
    ui::TextBox& Troco;
    ui::ListBox& List1;
    ui::CommandButton& Adicionar;
    ui::CommandButton& CmdExcluirLinha;
    ui::CommandButton& Limpar;
};

// The entry of sale lines that the record window's sale tab and the pet-shop counter share:
// the item look-up, the partial and the change, adding, removing and clearing lines, and the
// key filters of the boxes. It wires the controls' events when built, so it lives as long as
// its window. Amounts are read from the boxes as Currency and shown in the "#,##0.00" form.
class SaleLineEntry {
public:
    SaleLineEntry(const SaleControls& controls, ListaVenda::PrimeiroTotal primeiroTotal);
    SaleLineEntry(const SaleLineEntry&) = delete;
    SaleLineEntry& operator=(const SaleLineEntry&) = delete;

    // The products the item look-up searches: the window's own record set, kept open while
    // the window is. Without one the look-up finds nothing.
    void SetProducts(db::Recordset* products) { products_ = products; }

    const ListaVenda& Lista() const { return lista_; }
    // After a booking: the stock box shows what the sale left of the product last found.
    void ShowStock(const std::map<long, vb::Variant>& stocks);

    // The product named or coded by the item box: its name, price and stock, then the partial.
    void PoemValores();
    // Partial := units × unit price; a box that is no number leaves the partial as it was.
    void CalculaParcial();
    // Change := received − total (the partial while the total box is empty, when received
    // changed); a box that is no number leaves the change as it was.
    void CalculaTroco(bool peloRecebido);
    void Adicionar_Click();
    void CmdExcluirLinha_Click();
    void Limpar_Click();

private:
    void ConnectEvents();

    SaleControls boxes_;
    ListaVenda lista_;
    db::Recordset* products_ = nullptr;
    // Writing the stored name back into the item box raises the look-up once more.
    bool lookingUp_ = false;
    // The product the item box names after the last look-up (PetShop.CONTADOR).
    std::optional<long> produtoAtual_;
};

}  // namespace sales
