#pragma once

#include "platform/db/recordset.h"

#include <optional>
#include <string>
#include <string_view>

namespace petshop {

// 8 characters whose fourth from the end is not "-" as 99.999-999; any other text stays.
std::optional<std::string> FormataCep(std::string_view texto);

// The customer search of the counter: a field name of the search bar and the find text.
struct CriterioCliente {
    std::string criterio;
    db::Params parametros;
};
CriterioCliente CriterioPesquisa(std::string_view campo, std::string_view texto);

}  // namespace petshop
