#pragma once

// Lists of owners and animals without a period, each opened as soon as it is written.
namespace reports {

// C:\Impressos\ListaDevedores.rtf: every owner marked as owing, with the date of the last
// change, telephone, amount owed, town, address and the debt note; opened in the user's
// editor. A step that fails is passed over.
void ImprimeDevedores();

// C:\Impressos\ListaEmail.rtf: every owner whose e-mail address holds "@", opened in the
// user's editor. A database or query that cannot be opened reaches the caller before the
// file is touched; later failures are passed over.
void ImprimeEmails();

// C:\Impressos\Diagnosticos.txt: asks for a text and lists every animal whose clinical notes
// contain it (letter case aside, dead animals too) with the notes in full, opened in Notepad.
// An answer of fewer than four characters leaves the file empty and unopened. A step that
// fails is passed over.
void ImprimeDiagnosticos();

}  // namespace reports
