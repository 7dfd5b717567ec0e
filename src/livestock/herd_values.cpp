#include "livestock/herd_values.h"

#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/errors.h"

namespace livestock {

bool ComecaCom(const vb::Variant& valor, std::string_view inicio) {
    return !valor.IsNull() && vb::CStr(valor).starts_with(inicio);
}

void MostraFalha(const std::exception& erro, std::string_view rotina) {
    const auto* runtime = dynamic_cast<const vb::RuntimeError*>(&erro);
    ui::MsgBox(runtime != nullptr ? runtime->Description() : std::string(erro.what()), ui::vbCritical,
               "Ocorreu erro na rotina " + std::string(rotina));
}

}  // namespace livestock
