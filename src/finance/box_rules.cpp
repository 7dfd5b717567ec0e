/*
 * Puts amount text into "#,##0.00" form when it parses as a number, and tells whether a text reads
 * as a date.
 */
#include "finance/box_rules.h"

#include "platform/vb/datetext.h"
#include "platform/vb/format.h"
#include "platform/vb/number.h"

namespace finance {

std::string FormaMonetaria(const std::string& texto) {
    const std::optional<double> valor = vb::ParseNumber(texto);
    if (texto.empty() || !valor) return texto;
    return vb::Format(*valor, "#,##0.00");
}

bool DataValida(const std::string& texto) { return vb::ParseDate(texto).has_value(); }

}  // namespace finance
