#pragma once

#include <string>

namespace fs {
class TextFile;
}

namespace common {

// The common pieces of the RTF documents. The caller opens its document in C:\Impressos for
// output, writes the head with IniciaRtf, its body, the end with FechaRtf, closes the file
// and opens it with AbreNoEditor; these procedures write whole lines into the caller's file
// and never open, close or move it. Settings and other outside texts are escaped on the way in.

// Paper codes of IniciaRtf: the position of a document window's paper choice. Any other code
// (the printer's default, or nothing chosen) writes no paper line.
namespace papel {
inline constexpr int Carta = 0;
inline constexpr int A4 = 1;
inline constexpr int A5 = 2;
inline constexpr int PadraoDaImpressora = 3;
}  // namespace papel

// "{\rtf1" with the documents' font table: every document whose text names fonts by number
// alone opens with it. \f0 is Courier New, \f1 Times New Roman, \f2 to \f4 and the default
// Arial, the faces the printer draws them in, so that a word processor shows the page as it
// prints.
std::string AberturaRtf();

// AberturaRtf(), the paper line, two empty paragraphs when asked, the footer, then the letterhead
// (`cabecalhoMontado` builds it from the settings even when the user has a letterhead file).
// `negrito` goes to the footer and the built letterhead.
void IniciaRtf(fs::TextFile& arquivo, bool comCabecalho, bool comRodape, bool negrito, bool cabecalhoMontado,
               bool paragrafosVazios, int codigoPapel);

// The footer group with the settings' RodapeImpressos, centred at 10 points.
void RodapeRtf(fs::TextFile& arquivo, bool negrito);

// The user's C:\Impressos\CABECALHO.RTF copied line for line when there is one and neither
// override asks for the built letterhead: the clinic's name, logo, veterinarians, services
// and address from the settings. Failures reach the caller; lines already copied stay.
void CabecalhoRtf(fs::TextFile& arquivo, bool negrito, bool montadoParaConfiguracao, bool montadoParaDocumento);

void FechaRtf(fs::TextFile& arquivo);

// Writes the user's letterhead file C:\Impressos\CABECALHO.RTF from the settings (the built
// letterhead alone, on Letter paper), replacing the one there. Failures reach the caller.
void WriteUserLetterhead();

// Each line of a typed text as a justified paragraph. The text is consumed: on return it holds
// only what followed its last line break (which was written too). A break is a CR and the one
// character after it (the LF of the pair); a CR in first place is never a break, so an empty
// line travels inside the next one, where readers ignore it. Failures show the "Aviso: " box.
void TxtRtf(std::string& texto, fs::TextFile& arquivo);

}  // namespace common
