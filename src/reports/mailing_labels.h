#pragma once

#include "platform/vb/variant.h"

#include <string>

namespace reports {

// The mailing list for the word processor's mail merge, by category: "VACINAS" (owners of the
// living animals with a next vaccine due between the two days), "ANIVERSARIO" (owners of the
// owner category `categoriaDono` with a living animal born in the month `mesNascimento`,
// compared as text), "RAÇAS" (owners of a living animal whose breed contains `busca`),
// "BAIRRO" (owners whose neighbourhood contains `busca`, which receives its trimmed upper-case
// form) and "TOSA" (the grooming customers). The list refills the table ETIQUETAS and
// C:\Impressos\Etiquetas.txt, one line per owner, and ends with the report box; arguments
// that a category does not read are placeholders. A step that fails is passed over.
void ImprimeEtiqueta(const std::string& categoria, vb::Date primeiroDia, vb::Date ultimoDia,
                     const std::string& mesNascimento, const std::string& categoriaDono, std::string& busca);

// The empty date "11/11/1111" that the callers put in the places of the unused dates.
vb::Date DataVazia();

}  // namespace reports
