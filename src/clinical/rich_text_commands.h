#pragma once

#include <string>
#include <vector>

namespace ui {
class ImageList;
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

// A toolbar picture: its key in the image list and its file in the program's bmp folder.
struct Figura {
    std::string chave;
    std::string arquivo;
};

// Loads each picture into the list under its key; a missing file is error 53.
void CarregaFiguras(ui::ImageList& lista, const std::vector<Figura>& figuras);

}  // namespace clinical
