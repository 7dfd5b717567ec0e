#pragma once

#include <string>

namespace registers {

// Adds an appointment to the row of its day in AGENDA, made when the day has none, and
// commits at once; then "Gravado compromisso". A day row holding more than one character
// keeps its text and takes the appointment on a new line. `dia` is a date text; one that is
// no date, and the empty-date mark "11/11/1111", book nothing and show the "Rotina Agendar" box.
void Agendar(const std::string& texto, const std::string& dia);

}  // namespace registers
