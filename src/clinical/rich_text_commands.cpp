#include "clinical/rich_text_commands.h"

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

void MudaTamanhoFonte(ui::RichTextBox& caixa, int pontos) {
    const std::optional<double> tamanho = caixa.SelFontSize();
    if (!tamanho || *tamanho + pontos <= 0) return;
    caixa.SetSelFontSize(*tamanho + pontos);
}

}  // namespace clinical
