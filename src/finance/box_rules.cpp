#include "finance/box_rules.h"

#include "platform/vb/datetext.h"
#include "platform/vb/format.h"
#include "platform/vb/number.h"

namespace finance {

void FiltraTecla(int& keyAscii, std::string_view outros) {
    const bool digito = keyAscii >= '0' && keyAscii <= '9';
    const bool outro = keyAscii > 0 && keyAscii < 128 && outros.find(static_cast<char>(keyAscii)) != std::string_view::npos;
    if (!digito && !outro && keyAscii != 8 && keyAscii != 127) keyAscii = 0;
}

std::string FormaMonetaria(const std::string& texto) {
    const std::optional<double> valor = vb::ParseNumber(texto);
    if (texto.empty() || !valor) return texto;
    return vb::Format(*valor, "#,##0.00");
}

bool DataValida(const std::string& texto) { return vb::ParseDate(texto).has_value(); }

}  // namespace finance
