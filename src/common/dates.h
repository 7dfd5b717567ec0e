#pragma once

#include <string>
#include <string_view>

namespace common {

// Dates travel as dd/mm/yyyy texts; a text counts as a date when the runtime reads it as one
// (day, month, year). A date given back as text takes the dd/mm/yyyy form.

// "5 de abril de 2008". A text that is not a date is replaced by today's date first, in the
// caller's variable too.
std::string DataPorExtenso(std::string& data);

// "Domingo", "Segunda Feira", ... "Sabado", as the agenda shows them. A text that is not a
// date is replaced by today's date first, in the caller's variable too.
std::string DiaDaSemana(std::string& data);

// Checks a date chosen for a vaccine against Sundays and the clinic's holidays, and offers to
// move it to the day before, again and again while the user accepts. Returns the date that
// stands (the caller's variable follows each move), or the text unchanged after the
// " não é uma data." box.
std::string VerificaFeriado(std::string& data);

// Up arrow (38) one day later, Down arrow (40) one day earlier; any other key, a text that is
// not a date, or a step past the calendar's ends gives the text unchanged.
std::string MudaDataComSeta(int codigoTecla, const std::string& texto);

// The empty-date mark "11/11/1111" printed as "  /  /  "; any other text as it stands.
std::string LimpaDataVazia(std::string_view texto);

}  // namespace common
