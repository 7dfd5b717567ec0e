/*
 * Raises the printer object's error numbers with their Portuguese descriptions. Any other number
 * is passed on to vb::Raise, so no call returns.
 */
#include "platform/print/errors.h"

#include "platform/vb/errors.h"

namespace print {

void Raise(int number) {
    switch (number) {
    case err::InvalidPropertyValue: throw vb::RuntimeError(number, "Valor de propriedade inválido");
    case err::InvalidPicture: throw vb::RuntimeError(number, "Imagem inválida");
    case err::PrinterError: throw vb::RuntimeError(number, "Erro de impressora");
    case err::NoPrinter:
        throw vb::RuntimeError(number, "Problema ao obter informações da impressora do sistema. "
                                       "Verifique se a impressora está instalada corretamente.");
    default: vb::Raise(number);
    }
}

}  // namespace print
