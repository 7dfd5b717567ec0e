#pragma once

#include <string>

namespace ui {
class Form;
}

namespace clientrecord::documents {

// The record window's money documents, from the owner and the account tab on screen, written
// under C:\Impressos on the paper chosen in the window and opened in the editor.

// Recibo.rtf: asks for the amount (default: the amount received), where it came from (default:
// the last entry of the account notes) and the date (default: the last consultation). A zero
// amount or a date that is no date ends it without a document.
void MenuRecibo_Click(const ui::Form& janela);

// NotaPromissoria.rtf in favour of the first veterinarian: asks for the amount (default: the
// amount owed) and the due date (default: thirty days from today).
void MenuNota_Click(const ui::Form& janela);

// AvisoHonorarios.rtf: the owner, the date and amount of the debt and the account notes.
void MenuHonorarios_Click(const ui::Form& janela);

// Envelopes.rtf with the clinic as sender.
void MenuRemetente_Click();

// The origin the receipt offers from the account notes: the text from the last "(" to the end
// (the entries end in "(animal) service"), else the last line with the line break before it
// when it holds four characters or more, else the whole notes.
std::string ProvenienteDasNotas(const std::string& notas);

}  // namespace clientrecord::documents
