#pragma once

#include <string>

namespace fs {
class TextFile;
}

namespace common {

// Envelope blocks and the vaccine-due notice, written into an RTF document the caller has
// open (rtf_services.h). They read the main database in DiretorioBanco and never write to it;
// a step that fails is passed over and the rest is still written.

// One envelope block. The first veterinarian's name exactly as held (filled to its width)
// gives the clinic's sender block, headed "Remetente:". Any other name is an owner's: the
// address comes from that owner's CLIENTES row, whose stored name replaces `nome`, and a page
// break follows. A name no row holds is written as given over blank address lines, never
// over another owner's address.
void ImprimeEnvelope(std::string& nome, fs::TextFile& arquivo);

// C:\Impressos\Envelopes.rtf with the clinic's sender block alone, opened in the editor.
void ImprimeRemetente();

// The name without a leading doctor's title ("Dr. ", "Dra. ", "Dra "), any letter case. A
// name that is the title alone, or merely starts with those letters, comes back unchanged.
std::string RetiraTitulo(const std::string& nome);

// One owner's notice: letterhead, title, the owner, a row for each living animal with a
// vaccine due (first vaccine slot of every animal, then the second), closing advice and a page
// break. The caller writes the document's "{\rtf1" before and its end after.
void ImprimeAvisoVencimentos(const std::string& nomeDono, fs::TextFile& arquivo);

}  // namespace common
