#pragma once

#include <string>
#include <utility>

namespace ui {
class Form;
}

namespace clientrecord::documents {

// Vaccination cards drawn directly on the current printer (print::CurrentPrinter()) from the
// owner and animal on the record window's screen and the clinic settings.

// The disposable card, one page on the paper in force, adapted to its width.
void MenuModelo1_Click(const ui::Form& janela);

// The A4 card's front (after the user confirms A4 paper), then, unless the user says No, its
// back. The printer's paper size is put back after each side.
void menuModelo2_Click(const ui::Form& janela);
// The A4 card's back: the ruled table where vaccinations are written by hand.
void MenuVersoModelo2_Click();

// The A5 landscape card's front, then, on the user's OK, its back. Printer failures are passed
// over step by step: what can be drawn is drawn.
void MenuMod3_Click(const ui::Form& janela);
// The A5 card's back: the identification block, confirmed field by field until each fits its
// place, over two empty ruled tables.
void MenuVerso3_Click(const ui::Form& janela);

// The services line of the A5 front in the lines it is printed in: whole up to 44 characters,
// else split at the last blank among the first 44 (the blank starting the second line).
std::pair<std::string, std::string> DivideAvisoCabecalho(const std::string& aviso);

}  // namespace clientrecord::documents
