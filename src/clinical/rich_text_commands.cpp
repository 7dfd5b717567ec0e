/*
 * Implements the text windows' character and paragraph commands on a RichTextBox and binds them to
 * menu items.
 */
#include "clinical/rich_text_commands.h"

#include "platform/ui/menu.h"
#include "platform/ui/rich_textbox.h"

namespace clinical {

void Negrito(ui::RichTextBox& caixa) { caixa.SetSelBold(true); }

void Sublinhado(ui::RichTextBox& caixa) { caixa.SetSelUnderline(true); }

void NegritoSublinhado(ui::RichTextBox& caixa) {
    caixa.SetSelBold(true);
    caixa.SetSelUnderline(true);
}

void Italico(ui::RichTextBox& caixa) { caixa.SetSelItalic(true); }

void Normal(ui::RichTextBox& caixa) {
    caixa.SetSelUnderline(false);
    caixa.SetSelBold(false);
    caixa.SetSelItalic(false);
}

// SelFontSize is empty for a selection of mixed sizes. Size 10 with −2 gives 8, but size 2 with −2
// would give 0 and is left unchanged.
void MudaTamanhoFonte(ui::RichTextBox& caixa, int pontos) {
    const std::optional<double> tamanho = caixa.SelFontSize();
    if (!tamanho || *tamanho + pontos <= 0) return;
    caixa.SetSelFontSize(*tamanho + pontos);
}

// Each handler captures caixa by reference, so the box must outlive the menu items that hold the
// handlers.
void LigaMenusDeTexto(const MenusDeTexto& menus, ui::RichTextBox& caixa) {
    menus.negrito.Click = [&caixa] { Negrito(caixa); };
    menus.sublinhado.Click = [&caixa] { Sublinhado(caixa); };
    menus.negritoSublinhado.Click = [&caixa] { NegritoSublinhado(caixa); };
    menus.italico.Click = [&caixa] { Italico(caixa); };
    menus.normal.Click = [&caixa] { Normal(caixa); };
    menus.maior.Click = [&caixa] { MudaTamanhoFonte(caixa, 2); };
    menus.menor.Click = [&caixa] { MudaTamanhoFonte(caixa, -2); };
    menus.esquerda.Click = [&caixa] { caixa.SetSelAlignment(rtf::Alignment::Left); };
    menus.direita.Click = [&caixa] { caixa.SetSelAlignment(rtf::Alignment::Right); };
    menus.centro.Click = [&caixa] { caixa.SetSelAlignment(rtf::Alignment::Center); };
}

}  // namespace clinical
