#pragma once

#include <string>
#include <string_view>

namespace common {

// Layout on the current printer (print::CurrentPrinter()) for the documents drawn directly on
// it, measured with its real font metrics in its current scale.

// The clinic's letterhead from the settings, centred line by line from the printer's current
// line, in Courier New bold italic shrunk until the clinic's and the first veterinarian's
// names fit 85 % of the page; the small lines under them shrink further until they fit too.
// A clinic name starting with "´" means paper with a printed letterhead: ten blank lines
// keep its room. Leaves the font as Courier New 10, plain.
// Printer errors show the "Aviso: " box and end the letterhead.
void ImprimeCabecalho(bool comVeterinarios);

// The x at which the text, in the current font, is centred on the page, on its left half or
// on its right half, or at which it ends at the printable area's right edge when centred it
// would pass it. Without a printer: 0.
int CentralizaX(std::string_view texto);
int CentralizaXEsquerda(std::string_view texto);
int CentralizaXDireita(std::string_view texto);

// Shrinks the printer's font a point at a time, down to 4 points, until the text fits the
// width of the printable area.
void CabeNaLargura(std::string_view texto);

// The text with CR LF put in after the last blank that lets each line fit 85 % of the page,
// counted in characters of the current font's "x"; a line keeps one character more when it
// ends there, and a word longer than a line is cut. Existing line ends start new lines.
// Without a usable printer: the text unchanged.
std::string QuebraLinhas(const std::string& texto);

// The carriage returns of a text, looking at every character but the last of a longer text.
int ContaLinhas(std::string_view texto);

}  // namespace common
