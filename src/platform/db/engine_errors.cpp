/*
 * Maps the database engine's error numbers to Portuguese descriptions and raises them as
 * vb::RuntimeError. Raise has DescribeError put an object's name into the description's '|' and
 * passes the text to Throw. Throw records it per thread under its number, then throws.
 * ErrorDescription returns that recorded text, so a handler given only the number still sees which
 * object failed. Numbers missing from the table fall back to vb::ErrorDescription.
 */
#include "platform/db/engine_errors.h"

#include <map>

namespace db {
namespace {

const std::map<int, std::string_view>& Descriptions() {
    // Built once, on the first call, and then only read by every thread; each '|' marks where
    // DescribeError puts the object's name.
    static const std::map<int, std::string_view> descriptions = {
        {err::ReservedError, "Erro reservado (|); não há mensagem para este erro."},
        {err::InvalidArgument, "Argumento inválido."},
        {err::TableExists, "A tabela '|' já existe."},
        {err::UpdateWithoutEdit, "Update ou CancelUpdate sem AddNew ou Edit."},
        {err::NoCurrentRecord, "Nenhum registro atual."},
        {err::DuplicateKey,
         "As alterações solicitadas na tabela não foram bem-sucedidas porque criariam valores "
         "duplicados no índice, chave primária ou relacionamento. Altere os dados no campo ou "
         "campos que contêm dados duplicados, remova o índice ou redefina o índice para "
         "permitir entradas duplicadas e tente novamente."},
        {err::FileNotFound, "Não foi possível encontrar o arquivo '|'."},
        {err::DiskFull, "Espaço insuficiente no disco."},
        {err::ReadOnly, "Não é possível atualizar. Banco de dados ou objeto somente leitura."},
        {err::NoTransaction, "Você tentou confirmar ou reverter uma transação sem antes iniciar uma transação."},
        {err::InvalidPath, "'|' não é um caminho válido."},
        {err::FileInUse, "Não foi possível usar '|'; arquivo já está em uso."},
        {err::CannotOpen,
         "Não é possível abrir o banco de dados '|'. Talvez ele não seja um banco de dados "
         "reconhecido pelo seu aplicativo ou o arquivo pode estar corrompido."},
        {err::PrimaryKeyNull, "Índice ou chave primária não pode conter um valor nulo."},
        {err::TooFewParameters, "Poucos parâmetros. Eram esperados |."},
        {err::UnknownField,
         "O mecanismo de banco de dados não reconhece '|' como um nome de campo ou expressão "
         "válida."},
        {err::SyntaxError, "Erro de sintaxe na expressão de consulta '|'."},
        {err::UnknownTable,
         "O mecanismo de banco de dados não pôde encontrar a tabela ou consulta de entrada "
         "'|'. Certifique-se de que ela existe e que seu nome está digitado corretamente."},
        {err::InvalidBookmark, "Indicador inválido."},
        {err::FieldTooSmall,
         "O campo é pequeno demais para aceitar a quantidade de dados que você tentou "
         "adicionar. Tente inserir ou colar menos dados."},
        {err::FieldNotUpdatable, "Não é possível atualizar o campo."},
        {err::RecordDeleted, "Registro excluído."},
        {err::FieldDefinedTwice, "Não é possível definir o campo '|' mais de uma vez."},
        {err::WriteConflict,
         "O mecanismo de banco de dados interrompeu o processo porque você e outro usuário "
         "estão tentando alterar os mesmos dados ao mesmo tempo."},
        {err::DatabaseExists, "O banco de dados já existe."},
        {err::Locked, "Não foi possível atualizar; atualmente bloqueado."},
        {err::NotSupported, "Operação não suportada para este tipo de objeto."},
        {err::ItemNotFound, "Item não encontrado nesta coleção."},
        {err::PrimaryKeyExists, "Já existe uma chave primária."},
        {err::RequiredField,
         "O campo '|' não pode conter um valor nulo porque a propriedade Required para este "
         "campo está definida como True. Insira um valor neste campo."},
        {err::ZeroLength, "O campo '|' não pode ser uma seqüência de caracteres de comprimento zero."},
        {err::UnrecognizedFormat, "Formato de banco de dados '|' não reconhecido."},
        {err::NumericOverflow, "Estouro de campo numérico."},
        {err::ObjectClosed, "Objeto inválido ou não mais definido."},
        {err::ConversionError, "Erro de conversão de tipo de dados."},
    };
    return descriptions;
}

std::map<int, std::string>& LastRaised() {
    // thread_local: each thread keeps its own last descriptions, one per number, and each raise of
    // a number replaces the one before.
    thread_local std::map<int, std::string> raised;
    return raised;
}

}  // namespace

std::string DescribeError(int number, std::string_view name) {
    const auto found = Descriptions().find(number);
    // Numbers outside this table, such as the general runtime's own, take vb::ErrorDescription,
    // and `name` goes unused.
    if (found == Descriptions().end()) return vb::ErrorDescription(number);
    // A copy, so the placeholder can be filled without touching the shared table.
    std::string description(found->second);
    // Only the first '|' is replaced: TableExists with name Clientes gives "A tabela 'Clientes' já
    // existe."
    if (const auto bar = description.find('|'); bar != std::string::npos) description.replace(bar, 1, name);
    return description;
}

std::string ErrorDescription(int number) {
    const auto raised = LastRaised().find(number);
    // Until this thread raises this number, the answer is the table's text with no object named.
    return raised != LastRaised().end() ? raised->second : DescribeError(number);
}

void Raise(int number, std::string_view name) { Throw(number, DescribeError(number, name)); }

void Throw(int number, std::string description) {
    // Recorded before the throw, so a handler that later asks ErrorDescription for this number
    // gets the text with the object named.
    LastRaised()[number] = description;
    throw vb::RuntimeError(number, std::move(description));
}

}  // namespace db
