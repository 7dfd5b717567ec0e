#pragma once

#include "platform/ui/toolbar_builder.h"

namespace ui {
class Menu;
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

// The menu items of those commands in a text window.
struct MenusDeTexto {
    ui::Menu& negrito;
    ui::Menu& sublinhado;
    ui::Menu& negritoSublinhado;
    ui::Menu& italico;
    ui::Menu& normal;
    ui::Menu& maior;
    ui::Menu& menor;
    ui::Menu& esquerda;
    ui::Menu& direita;
    ui::Menu& centro;
};
// Makes each item run its command on `caixa`; the font sizes step by 2 points.
void LigaMenusDeTexto(const MenusDeTexto& menus, ui::RichTextBox& caixa);

// The pictures of the text commands' toolbar buttons, and the buttons themselves in the order
// the text windows show them (bold first, the paragraph alignments last).
inline constexpr ui::ImageFile kFigurasDeTexto[] = {{"negrito", "negrito.bmp"},       {"italico", "italico.bmp"},
                                                    {"sublinhado", "sublinhado.bmp"}, {"negsubl", "negsubl.bmp"},
                                                    {"normal", "normal.bmp"},         {"maior", "maior.bmp"},
                                                    {"menor", "menor.bmp"},           {"centro", "centro.bmp"},
                                                    {"esquerda", "esquerda.bmp"},     {"direita", "direita.bmp"}};
inline constexpr ui::ToolbarEntry kBotoesDeTexto[] = {{"negrito", "Negrito"},
                                                      {"sublinhado", "Sublinhado"},
                                                      {"negsubl", "Negrito e Sublinhado"},
                                                      {"italico", "Itálico"},
                                                      {"normal", "Normal"},
                                                      {nullptr, nullptr},
                                                      {"maior", "Fonte maior"},
                                                      {"menor", "Fonte menor"},
                                                      {nullptr, nullptr},
                                                      {"esquerda", "Parágrafo a esquerda"},
                                                      {"direita", "Parágrafo a direita"},
                                                      {"centro", "Parágrafo centralizado"}};

}  // namespace clinical
