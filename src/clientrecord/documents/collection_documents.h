#pragma once

namespace ui {
class Form;
}

namespace clientrecord::documents {

// Documents that collect what the owner on screen owes, opened in the editor.

// CartaCobranca.rtf: the letter with the account notes, date and amount of the debt, on the
// paper chosen in the window.
void MenuCartaCobranca_Click(const ui::Form& janela);

// cobrança.rtf: the small-claims court petition of the first veterinarian against the owner,
// for the execution of the promissory notes (asking for their due date) or, without a note,
// for a money judgment of the amount owed. Both carry the animal's clinical notes.
void MenuCobrancaComNota_Click(const ui::Form& janela);
void MenuCobrancaSemNota_Click(const ui::Form& janela);

}  // namespace clientrecord::documents
