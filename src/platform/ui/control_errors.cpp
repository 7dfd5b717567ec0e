/*
 * Raises runtime error 340 with a Portuguese message that names the missing control-array index.
 */
#include "platform/ui/control_errors.h"

#include <string>

#include "platform/vb/errors.h"

namespace ui {

void RaiseMissingElement(int index) {
    throw vb::RuntimeError(err::ControlArrayElementMissing,
                           "O elemento '" + std::to_string(index) + "' da matriz de controle não existe");
}

}  // namespace ui
