#pragma once

#include "reports/list_support.h"

#include <string>

// The frame of the reports window's RTF lists: a head with the list's title underlined and
// bold in Courier at 10 points, one paragraph per body line, and the end.
namespace reports {

void IniciaDocumentoLista(ArquivoLista& lista, const std::string& titulo);

// "\par ", the text, " \par"; the text's own "\", "{" and "}" are escaped.
void LinhaDocumentoLista(ArquivoLista& lista, const std::string& texto);

void FechaDocumentoLista(ArquivoLista& lista);

}  // namespace reports
