/*
 * Checks ValorPorExtenso, which writes an amount of reais as upper-case Portuguese words between
 * "( " and " )", and the helpers that spell one digit group of a fixed-width digit string. Test
 * amounts are given in cents and turned into Currency by Reais. Groups are joined by " E " and the
 * cents follow the reais. Ten billion reais or more, and negative amounts, give an empty string.
 */
#include <gtest/gtest.h>

#include "common/amount_in_words.h"
#include "platform/vb/currency.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Currency keeps four decimal places, so cents times 100 is the scaled value: 1250 cents becomes
// 125000, that is 12.50.
vb::Currency Reais(std::int64_t cents) { return vb::Currency::FromScaled(cents * 100); }

TEST(ValorPorExtenso, WritesTheAmountWithTheDocumentsOwnBlanks) {
    // The expected strings keep the function's exact blanks, such as the two before " E" when
    // cents follow and the three after "UM REAL".
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "( ZERO REAIS )"},
        {100, "( UM REAL  )"},
        {101, "( UM REAL   E UM CENTAVOS )"},
        {110, "( UM REAL   E DEZ CENTAVOS )"},
        {202, "( DOIS REAIS  E DOIS CENTAVOS )"},
        {1250, "( DOZE REAIS  E CINQUENTA CENTAVOS )"},
        {1000, "( DEZ REAIS )"},
        {1700, "( DEZESSETE REAIS )"},
        {2100, "( VINTE E UM REAIS )"},
        {9000, "( NOVENTA REAIS )"},
        {10000, "( CEM REAIS )"},
        {10100, "( CENTO E UM REAIS )"},
        {11000, "( CENTO E DEZ REAIS )"},
        {14500, "( CENTO E QUARENTA E CINCO REAIS )"},
        {30500, "( TREZENTOS E CINCO REAIS )"},
        {92100, "( NOVECENTOS E VINTE E UM REAIS )"},
        {99900, "( NOVECENTOS E NOVENTA E NOVE REAIS )"},
        {100000, "( UM MIL REAIS )"},
        {101000, "( UM MIL E DEZ REAIS )"},
        {100500, "( UM MIL E CINCO REAIS )"},
        {190000, "( UM MIL E NOVECENTOS REAIS )"},
        {200100, "( DOIS MIL E UM REAIS )"},
        {1500000, "( QUINZE MIL REAIS )"},
        {20000000, "( DUZENTOS MIL REAIS )"},
        {100000000, "( UM MILHAO REAIS )"},
        {100000100, "( UM MILHAO E UM REAIS )"},
        {100005000, "( UM MILHAO E CINQUENTA REAIS )"},
        {110000000, "( UM MILHAO E CEM MIL REAIS )"},
        {200000000, "( DOIS MILHOES REAIS )"},
        {1000000000, "( DEZ MILHOES REAIS )"},
        {123456789,
         "( UM MILHAO E DUZENTOS E TRINTA E QUATRO MIL E QUINHENTOS E SESSENTA E SETE REAIS  E "
         "OITENTA E NOVE CENTAVOS )"},
        {100100100100, "( UM BILHAO E UM MILHAO E UM MIL E UM REAIS )"},
        {105000000000, "( UM BILHAO E CINQUENTA MILHOES REAIS )"},
        {300000070000, "( TRES BILHOES E SETECENTOS REAIS )"},
        {999999999999,
         "( NOVE BILHOES E NOVECENTOS E NOVENTA E NOVE MILHOES E NOVECENTOS E NOVENTA E NOVE MIL E "
         "NOVECENTOS E NOVENTA E NOVE REAIS  E NOVENTA E NOVE CENTAVOS )"},
    };
    // The cents value is printed on a failure to name the case.
    for (const auto& [cents, words] : cases) EXPECT_EQ(common::ValorPorExtenso(Reais(cents)), words) << cents;
}

TEST(ValorPorExtenso, AmountsBelowOneRealKeepTheZeroReais) {
    EXPECT_EQ(common::ValorPorExtenso(Reais(1)), "( ZERO REAIS  E UM CENTAVOS )");
    EXPECT_EQ(common::ValorPorExtenso(Reais(50)), "( ZERO REAIS  E CINQUENTA CENTAVOS )");
}

TEST(ValorPorExtenso, OutOfRangeAndNegativeAmountsGiveNoWords) {
    // 1,000,000,000,000 cents is ten billion reais, one cent past the largest amount written,
    // 9,999,999,999.99.
    EXPECT_EQ(common::ValorPorExtenso(Reais(1000000000000)), "");
    EXPECT_EQ(common::ValorPorExtenso(Reais(1000000000001)), "");
    EXPECT_EQ(common::ValorPorExtenso(Reais(-100)), "");
}

TEST(ValorPorExtenso, DecimalsPastTheCentsAreCutOff) {
    // 12.5099 is cut, not rounded, to 12.50; 3.0050 becomes 3.00, which has no cents words.
    EXPECT_EQ(common::ValorPorExtenso(vb::Currency::FromScaled(12'5099)), "( DOZE REAIS  E CINQUENTA CENTAVOS )");
    EXPECT_EQ(common::ValorPorExtenso(vb::Currency::FromScaled(3'0050)), "( TRES REAIS )");
}

TEST(WordBuilders, ReadTheDigitFormAtTheirPosition) {
    // Positions count from 1: the '2' of "XXXXXXXX12.50" is at 10, and the 'X' at 1 gives no word.
    EXPECT_EQ(common::UnidadePorExtenso("XXXXXXXX12.50", 10), "DOIS");
    EXPECT_EQ(common::UnidadePorExtenso("XXXXXXXX12.50", 1), "");
    // The tens word reads the digit before the position as well: at 10 it reads "12", while at 9
    // the 'X' in front gives nothing.
    EXPECT_EQ(common::DezenaPorExtenso("XXXXXXXX12.50", 10), "DOZE");
    EXPECT_EQ(common::DezenaPorExtenso("XXXXXXXX12.50", 9), "");
    // Positions 8 to 10 of "XXXXXXX100,00" hold "100".
    EXPECT_EQ(common::CentenaPorExtenso("XXXXXXX100,00", 10), "CEM");
    EXPECT_EQ(common::CentavosPorExtenso("XXXXXXXX12.50"), "CINQUENTA");
    EXPECT_EQ(common::CentavosPorExtenso("XXXXXXXX12.05"), "CINCO");
}

}  // namespace
