#pragma once

#include "platform/ui/dialogs.h"
#include "platform/vb/variant.h"

#include <string_view>

namespace livestock {

// True when the field holds a text that begins with `inicio`, letter case respected.
bool ComecaCom(const vb::Variant& valor, std::string_view inicio);

// The livestock program's error box: the error's text alone, critical icon, titled
// "Ocorreu erro na rotina " and the procedure's name.
inline constexpr ui::ErrorBoxForm kCaixaFalha{.text = "", .title = "Ocorreu erro na rotina "};

}  // namespace livestock
