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

// The customer search of the counter: a field name of the search bar and the find text.
struct CriterioCliente {
    std::string criterio;
    db::Params parametros;
};
CriterioCliente CriterioPesquisa(std::string_view campo, std::string_view texto);

}  // namespace petshop
