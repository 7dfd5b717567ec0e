/*
 * Checks that raising each runtime error number throws a vb::RuntimeError whose number,
 * Description and what() all agree with the Portuguese description. A number with no description
 * of its own, such as 1234, gets the generic application-defined text.
 */
#include "platform/vb/errors.h"

#include "platform/vb/raised.h"

#include <gtest/gtest.h>

namespace {

TEST(Errors, RaisedErrorsCarryTheirPortugueseDescription) {
    struct Case {
        int number;
        const char* description;
    };
    const Case cases[] = {
        {vb::err::InvalidProcedureCall, "Chamada de procedimento ou argumento inválido"},
        {vb::err::Overflow, "Estouro"},
        {vb::err::SubscriptOutOfRange, "Subscrito fora do intervalo"},
        {vb::err::DivisionByZero, "Divisão por zero"},
        {vb::err::TypeMismatch, "Tipos incompatíveis"},
        {vb::err::InvalidPatternString, "Seqüência de caracteres padrão inválida"},
        {vb::err::InvalidUseOfNull, "Uso inválido de Null"},
        {1234, "Erro definido pelo aplicativo ou pelo objeto"},
    };
    for (const auto& c : cases) {
        try {
            vb::Raise(c.number);
            // Raise must not return, so reaching this line means nothing was thrown, and the case
            // fails with its number.
            ADD_FAILURE() << c.number;
        } catch (const vb::RuntimeError& e) {
            EXPECT_EQ(e.Number(), c.number);
            EXPECT_EQ(e.Description(), c.description);
            EXPECT_STREQ(e.what(), c.description);
        }
    }
}

}  // namespace
