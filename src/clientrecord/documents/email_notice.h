#pragma once

#include <string>
#include <vector>

namespace ui {
class Form;
class OleContainer;
}  // namespace ui

namespace clientrecord::documents {

// One row of the notice's table: an animal of the owner with a vaccine due.
struct VacinaDevida {
    std::string animal;
    std::string dataAplicada;
    std::string aplicada;
    std::string retorno;
    std::string aAplicar;
};

// The owner's living animals with a next vaccine, in the main database's order, each cell
// ready to be written (an empty date as "  /  /  ", a missing value as blanks). An owner no
// row names has none; no other owner's animals are ever listed.
std::vector<VacinaDevida> VacinasDevidas(const std::string& dono);

// C:\Impressos\AvisoVacinas.eml: an unsent message to the owner on screen (name and e-mail
// box) listing the vaccines due of his animals, handed to the mail program through the
// window's document container.
void MenuEmailVacinas_Click(const ui::Form& janela, ui::OleContainer& OLE1);

}  // namespace clientrecord::documents
