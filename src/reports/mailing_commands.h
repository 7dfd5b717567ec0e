#pragma once

#include <string>

// The short mailing commands of the reports window.
namespace reports {

// The clinic's card from the settings: name, first veterinarian and registration, second
// veterinarian and registration, address, "town-state Fone:telephone" and the footer line,
// each trimmed, joined by CR LF.
std::string TextoCartaoDeVisita();

// Puts the card on the clipboard, shows it, and opens the user's C:\Impressos\CartaoDeVisita.doc
// for pasting. A failure ends the command without a word.
void CopiaCartaoDeVisita();

// The mailing labels of the grooming customers, opened in Notepad.
void EtiquetasTosa();

// Asks for a neighbourhood and makes the mailing labels of its owners, opened in Notepad.
void EtiquetasBairro();

}  // namespace reports
