#pragma once

#include "platform/db/recordset.h"

#include <optional>
#include <string>
#include <string_view>

namespace petshop {

// The score ball's picture in the bmp folder: "A" green, "B" yellow, "C" red, "D" and whatever
// sorts after it black; anything else shows no ball ("").
std::string ArquivoBola(std::string_view score);

// A double-click's step of the score: A→B→C→D→E→A, anything else B.
std::string ProximoScore(std::string_view score);

// 11 characters as 999.999.999-99; any other text stays (nothing).
std::optional<std::string> FormataCpf(std::string_view texto);

// 8 characters whose fourth from the end is not "-" as 99.999-999; any other text stays.
std::optional<std::string> FormataCep(std::string_view texto);

// The word put before a street of the postal-code table for its type code; the match list
// and the direct fill differ in PÇ, ES and BE.
std::string PrefixoRua(std::string_view tipo, bool naLista);

// A line of the postal-code match list: street 1-35, district 39-58, the city's first five
// characters 62-66, code 70-79, " | " between; all upper case.
std::string LinhaCep(std::string_view tipo, std::string_view endereco, std::string_view bairro, std::string_view cidade,
                     std::string_view cep);

// The street search proposed from the address box: six characters without the type word.
std::string PropostaRua(std::string_view endereco, std::string_view estadoClinica);

// The customer search of the counter: a field name of the search bar and the find text.
struct CriterioCliente {
    std::string criterio;
    db::Params parametros;
};
CriterioCliente CriterioPesquisa(std::string_view campo, std::string_view texto);

}  // namespace petshop
