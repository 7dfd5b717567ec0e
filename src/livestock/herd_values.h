#pragma once

#include "platform/vb/variant.h"

#include <exception>
#include <string>
#include <string_view>

namespace livestock {

// True when the field holds a text that begins with `inicio`, letter case respected.
bool ComecaCom(const vb::Variant& valor, std::string_view inicio);

// The livestock program's failure box: the description alone, critical icon, titled
// "Ocorreu erro na rotina " and the procedure's name.
void MostraFalha(const std::exception& erro, std::string_view rotina);

}  // namespace livestock
