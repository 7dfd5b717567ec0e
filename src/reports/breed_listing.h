#pragma once

#include <optional>
#include <string>

#include "platform/vb/variant.h"

namespace reports {

// The breed frame's texts as the user left them.
struct FiltroRaca {
    std::string especie;
    std::string raca;
    std::string sexo;  // "Masculino" or "Feminino": its first letter counts
    std::string idadeMinima;
    std::string idadeMaxima;
    std::string unidade;  // "anos", "meses", anything else days
};

// The age at `hoje` of an animal born on `nascimento`, in calendar boundaries of the unit
// (born 31 December, one year old on 1 January); nothing past the 16-bit range.
std::optional<int> IdadeNaUnidade(vb::Date nascimento, vb::Date hoje, const std::string& unidade);

// C:\Impressos\Racas1.txt with owner, animal and coat of each living animal of the breed,
// species and sex whose age lies in the range (a bound that is not a number sets no range),
// and C:\Impressos\Racas2.txt, the same lines with the owner's telephone and address, opened
// in Notepad; then the mailing labels of the breed's owners. A step that fails is passed over.
void ImprimeRaca(const FiltroRaca& filtro);

}  // namespace reports
