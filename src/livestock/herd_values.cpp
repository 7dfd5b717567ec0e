/*
 * Tests whether a field's text starts with a prefix; Null gives false.
 */
#include "livestock/herd_values.h"

#include "platform/vb/convert.h"

namespace livestock {

bool ComecaCom(const vb::Variant& valor, std::string_view inicio) {
    return !valor.IsNull() && vb::CStr(valor).starts_with(inicio);
}

}  // namespace livestock
