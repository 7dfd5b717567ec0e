#pragma once

namespace ui {
class RichTextBox;
}  // namespace ui

namespace clinical {

// The character and paragraph commands of the text windows. Each sets a style on the
// selection (or at the insertion point); none toggles it.
void Negrito(ui::RichTextBox& caixa);
void Sublinhado(ui::RichTextBox& caixa);
void NegritoSublinhado(ui::RichTextBox& caixa);
void Italico(ui::RichTextBox& caixa);
// Bold, italic and underline off.
void Normal(ui::RichTextBox& caixa);
// The selection's font size plus `pontos`. A selection mixing sizes has no size to add to and
// is left alone, and a size would never fall to 0 or below.
void MudaTamanhoFonte(ui::RichTextBox& caixa, int pontos);

}  // namespace clinical
