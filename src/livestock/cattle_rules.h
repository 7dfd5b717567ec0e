#pragma once

#include "platform/vb/datetime.h"

#include <string>
#include <string_view>

namespace livestock {

// The rules of the cattle window's boxes, apart from the window.

// The age from a birth text, in the unit "anos" (days / 365, one decimal), "meses" (calendar
// months, the day ignored) or "dias"; empty when the birth text is not a date.
std::string IdadeTexto(std::string_view nascimento, std::string_view unidade, vb::Date hoje);

// True when the digits leading an age typed in the age box make a number above 0.
bool IdadeInformada(std::string_view idade);

// The birth date, as text, of an animal `idade` units old today, the age read with the
// decimal comma ("1,5" anos is 547 days back). Error 13 when it is not a number.
std::string NascimentoPelaIdade(std::string_view idade, std::string_view unidade, vb::Date hoje);

// The double-click shortcuts, each the box's next text.
std::string CicloNascimento(std::string_view texto, vb::Date hoje);
std::string CicloDataVazia(std::string_view texto, vb::Date hoje);
// The probable calving 275 days after the coverage; nothing is made up without a coverage date.
std::string CicloPartoProvavel(std::string_view texto, std::string_view cobertura);
std::string CicloSexo(std::string_view texto);
std::string CicloDiagnostico(std::string_view texto);
std::string CicloTuberculina(std::string_view texto);
std::string CicloTitulo(std::string_view texto);

}  // namespace livestock
