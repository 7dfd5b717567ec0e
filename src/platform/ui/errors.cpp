/*
 * Turns a control's error number into a vb::RuntimeError with its Portuguese description, and
 * hands numbers without a description here to vb::Raise.
 */
#include "platform/ui/errors.h"

#include <string>

#include "platform/vb/errors.h"

namespace ui {

void RaiseControlError(int number) {
    switch (number) {
    case err::InvalidPropertyValue:
        throw vb::RuntimeError(number, "Valor de propriedade inválido");
    case err::InvalidPropertyArrayIndex:
        throw vb::RuntimeError(number, "Índice de matriz de propriedades inválido");
    case err::TextPropertyReadOnly:
        throw vb::RuntimeError(number, "A propriedade 'Text' é somente leitura");
    case err::IndexOutOfBounds:
        throw vb::RuntimeError(number, "Índice fora dos limites");
    case err::ElementNotFound:
        throw vb::RuntimeError(number, "Elemento não encontrado");
    case err::KeyNotUnique:
        throw vb::RuntimeError(number, "A chave não é exclusiva na coleção");
    // CancelSelected and every number not listed above end up here.
    default:
        vb::Raise(number);
    }
}

void RaiseMissingElement(int index) {
    // The index that was asked for is put into the message, as in element '3'.
    throw vb::RuntimeError(err::ControlArrayElementMissing,
                           "O elemento '" + std::to_string(index) + "' da matriz de controle não existe");
}

}  // namespace ui
