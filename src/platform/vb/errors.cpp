/*
 * Maps the runtime's error numbers to their Portuguese descriptions and throws them as
 * RuntimeError. ErrorDescription looks a number up in a table built on first use and falls back to
 * a generic application-defined text for any number not in it. Raise pairs the number with that
 * text, so every error it throws carries both.
 */
#include "platform/vb/errors.h"

#include <map>

namespace vb {

std::string ErrorDescription(int number) {
    // A function-local static, so the table is built once, on the first call, and is only read
    // after that.
    static const std::map<int, std::string> descriptions = {
        {err::InvalidProcedureCall, "Chamada de procedimento ou argumento inválido"},
        {err::Overflow, "Estouro"},
        {err::OutOfMemory, "Memória insuficiente"},
        {err::SubscriptOutOfRange, "Subscrito fora do intervalo"},
        {err::DivisionByZero, "Divisão por zero"},
        {err::TypeMismatch, "Tipos incompatíveis"},
        {err::BadFileName, "Nome ou número de arquivo incorreto"},
        {err::FileNotFound, "Arquivo não encontrado"},
        {err::BadFileMode, "Modo de arquivo incorreto"},
        {err::FileAlreadyOpen, "Arquivo já aberto"},
        {err::DeviceIoError, "Erro de E/S do dispositivo"},
        {err::FileAlreadyExists, "O arquivo já existe"},
        {err::DiskFull, "Disco cheio"},
        {err::InputPastEnd, "Entrada após o final do arquivo"},
        {err::TooManyFiles, "Arquivos demais"},
        {err::DeviceUnavailable, "Dispositivo não disponível"},
        {err::PermissionDenied, "Permissão negada"},
        {err::DiskNotReady, "O disco não está pronto"},
        {err::PathFileAccessError, "Erro de acesso ao caminho/arquivo"},
        {err::PathNotFound, "Caminho não encontrado"},
        {err::ObjectVariableNotSet, "Variável de objeto ou variável do bloco With não definida"},
        {err::InvalidPatternString, "Seqüência de caracteres padrão inválida"},
        {err::InvalidUseOfNull, "Uso inválido de Null"},
        // Controls and the printer object.
        {380, "Valor de propriedade inválido"},
        {381, "Índice de matriz de propriedades inválido"},
        {383, "A propriedade 'Text' é somente leitura"},
        {481, "Imagem inválida"},
        {482, "Erro de impressora"},
        {484,
         "Problema ao obter informações da impressora do sistema. "
         "Verifique se a impressora está instalada corretamente."},
        {32755, "Cancelar foi selecionado"},
        {35600, "Índice fora dos limites"},
        {35601, "Elemento não encontrado"},
        {35602, "A chave não é exclusiva na coleção"},
    };
    const auto found = descriptions.find(number);
    // A number that is not in the table, including zero or a negative one, gets the generic text
    // rather than failing, so Raise accepts any number.
    return found != descriptions.end() ? found->second : "Erro definido pelo aplicativo ou pelo objeto";
}

void Raise(int number) { throw RuntimeError(number, ErrorDescription(number)); }

}  // namespace vb
