#pragma once

#include <array>
#include <optional>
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

// A money text in the "#,##0.00" form (1234,5 gives 1.234,50); a text that is no number
// stays as it is.
std::string FormataValor(std::string_view texto);

// A name without its leading title: "DR. " and "DRA. " go; any other name stays.
std::string RetiraTitulo(std::string_view nome);

// What a consultation line says after its date: the veterinarian's first three letters, the
// animal, and the vaccine given today (slot 1, then slot 2) or "CONSULTA".
std::string LinhaConsulta(std::string_view veterinario, std::string_view animal, const SlotVacina& slot1,
                          const SlotVacina& slot2);

// The description that the cash-book posting proposes from the reference text: its last
// line, or from its last "(" when that comes later; at most 25 characters.
std::string PropostaReferente(std::string_view referente);

// The boarding calculation appended to the hotel notes: six lines, each after a line break,
// with the days from check-in to check-out and their value. nullopt when the rate is no
// amount or a date is no date.
std::optional<std::string> CalculoDiarias(std::string_view diaria, std::string_view entrada, std::string_view saida);

// The next grooming a week on: from the date given when it lies after today, else from today.
std::string ProximaTosa(std::string_view data);

// The end of the grooming notes that the grooming charge proposes: from their last ")" or
// their last line break, whichever comes later; at most 25 characters, trimmed.
std::string CaudaTosa(std::string_view notas);

}  // namespace clientrecord
