#pragma once

#include <array>
#include <string>
#include <string_view>

namespace clientrecord {

// The rules of the record window's service tabs that need no window: tests call them directly.

// Starts a dated entry at the end of a notes text: today's date and ". ", on a new line
// unless the text is empty or already ends with a line break. The text passed follows.
std::string PoemData(std::string& texto);

// The appointment line the agenda keeps: owner, telephone, what is due, animal.
std::string LinhaAgenda(std::string_view proprietario, std::string_view fone, std::string_view compromisso,
                        std::string_view animal);

// Days ahead of the next-vaccine date lists ("2 semanas" ... "1 ano") and of the return date
// list ("1 semana" ... "1 mes").
inline constexpr std::array<int, 5> kPrazosVacina = {14, 21, 28, 182, 365};
inline constexpr std::array<int, 4> kPrazosRetorno = {7, 10, 14, 30};

// Today plus so many days, as a dd/mm/yyyy text.
std::string DataDaqui(int dias);

// One vaccine slot as the vaccination record writes it.
struct SlotVacina {
    std::string dataUltima;
    std::string ultima;
    std::string dataProxima;
    std::string proxima;
};

// The vaccination record after its double-click: an empty record gets a line for each slot
// given on a valid date; a record with text gets the return of each slot given today.
std::string AcrescentaVacinas(std::string_view registro, const SlotVacina& slot1, const SlotVacina& slot2);

}  // namespace clientrecord
