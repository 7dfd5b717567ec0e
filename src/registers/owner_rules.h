#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace registers {

// The owner and address rules that the record window and the pet-shop counter share, with
// the postal-code table's street types. Where the two windows differ, the call names it.

// Whether a rule reads a text as it stands or trimmed of blanks at both ends.
enum class Blanks { Kept, Trimmed };

// The score ball's picture in the bmp folder: "A" green, "B" yellow, "C" red, "D" and whatever
// sorts after it by character code black; anything else no ball (""). The counter trims the
// score first, the record window compares it as it stands.
std::string ArquivoBola(std::string_view score, Blanks brancos);

// A double-click's step of the score: A→B→C→D→E→A, anything else B.
std::string ProximaCategoria(std::string_view score);

// An 11-character text as 999.999.999-99; any other text stays (nullopt).
std::optional<std::string> FormataCpf(std::string_view texto);

// The word put before a street of the postal-code table for its street-type code, trimmed and
// upper-cased: the match list and the direct fill differ in PÇ, ES and BE. Any other code gives
// the code and ". ".
std::string PrefixoRua(std::string_view tipo, bool naLista);

// A line of the postal-code match list in fixed columns: street 1-35, district 39-58, the
// city's first five characters 62-66, code 70-79, " | " between; all upper case. The record
// window trims the stored street, the counter lists it as stored.
std::string LinhaCep(std::string_view tipo, std::string_view endereco, std::string_view bairro, std::string_view cidade,
                     std::string_view cep, Blanks rua);

// The street search proposed from the street box: six characters without the type word; as
// typed when the clinic's state is "PT".
std::string PropostaRua(std::string_view rua, std::string_view estadoClinica);

}  // namespace registers
