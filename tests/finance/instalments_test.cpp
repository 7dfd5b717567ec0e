/*
 * Tests TaxaEmbutida, which finds the monthly rate built into a list of instalments for a financed
 * amount. It also tests MenuCrediario_Click, which asks for the plan through input boxes and
 * prompts, shows the rate and offers another calculation. Each dialog test queues every expected
 * box, in order, before the single call that consumes them.
 */
#include "finance/instalments.h"
#include "finance_fixture.h"

#include "platform/ui/dialogs.h"
#include "platform/vb/currency.h"

namespace {

using finance::TaxaEmbutida;

vb::Currency Reais(double valor) { return vb::CurrencyFromDouble(valor); }

// 12 × 100 on 1000 gives 2,92. The dialog's second calculation, 12 × 100 on 1000 with the first
// paid upfront, shows the same 3,5 as the 11 × 100 on 900 case. Ten payments of 100 on 1000 come
// out at -0,01 rather than zero. An empty plan gives -100, and 2000 paid on 10 gives 899,99.
TEST(TaxaEmbutidaTest, RatesOfKnownPlans) {
    struct Caso {
        std::vector<vb::Currency> prestacoes;
        double financiado;
        double taxa;
    };
    const std::vector<Caso> casos = {
        {std::vector<vb::Currency>(12, Reais(100)), 1000, 2.92},
        {std::vector<vb::Currency>(11, Reais(100)), 900, 3.5},
        // The last midpoint lies just below the exact factor and the rate is cut downwards.
        {{Reais(110)}, 100, 9.99},
        {std::vector<vb::Currency>(10, Reais(100)), 1000, -0.01},
        {{}, 500, -100},
        {{Reais(1000), Reais(1000)}, 10, 899.99},
    };
    for (const Caso& caso : casos)
        EXPECT_DOUBLE_EQ(TaxaEmbutida(caso.prestacoes, Reais(caso.financiado)), caso.taxa) << caso.prestacoes.size();
}

class CrediarioTest : public FinanceTest {
protected:
    // The rate appears with a decimal comma and only the decimals it needs, as in 2,92 and 3,5.
    void EsperaResultado(const std::string& taxa) {
        dialogs.ExpectMessage("A taxa de juros embutida é de " + taxa + " % ao mes.")
            .WithTitle("Crediário")
            .WithStyle(ui::vbOKOnly);
    }
};

// Answering yes to another calculation runs the whole set of questions again within the same call,
// and no ends it. A price typed with thousand dots reads the same as one without.
TEST_F(CrediarioTest, EqualInstalmentsWithAndWithoutAnEntryAndAnotherCalculation) {
    dialogs.ExpectInput("Número de prestações:", "12");
    dialogs.ExpectMessage("Os valores são iguais?", ui::vbYes).WithTitle("Crediário").WithStyle(ui::vbYesNo);
    dialogs.ExpectInput("Valor das prestações:  R$", "100");
    dialogs.ExpectMessage("A primeira prestação é paga a vista?", ui::vbNo);
    dialogs.ExpectInput("Valor total a vista:  R$", "1.000,00");
    EsperaResultado("2,92");
    dialogs.ExpectMessage("Outro cálculo?", ui::vbYes).WithStyle(ui::vbYesNo);
    dialogs.ExpectInput("Número de prestações:", "12");
    dialogs.ExpectMessage("Os valores são iguais?", ui::vbYes);
    dialogs.ExpectInput("Valor das prestações:  R$", "100");
    dialogs.ExpectMessage("A primeira prestação é paga a vista?", ui::vbYes);
    dialogs.ExpectInput("Valor total a vista:  R$", "1000");
    EsperaResultado("3,5");
    dialogs.ExpectMessage("Outro cálculo?", ui::vbNo);
    finance::MenuCrediario_Click();
}

TEST_F(CrediarioTest, AmountsAreReadWithTheDecimalCommaAndTheCountByItsLeadingNumber) {
    // "2,6" counts 2 instalments; "150,50" is 150,5 and the price 1.500,50 is 1500,5.
    dialogs.ExpectInput("Número de prestações:", "2,6");
    dialogs.ExpectMessage("Os valores são iguais?", ui::vbNo);
    dialogs.ExpectInput("1ª prestação:  R$", "150,50");
    dialogs.ExpectInput("2ª prestação:  R$", "1400");
    dialogs.ExpectMessage("A primeira prestação é paga a vista?", ui::vbYes);
    dialogs.ExpectInput("Valor total a vista:  R$", "1.500,50");
    // 1400 a month after paying 150,50 on a price of 1500,5: 1400 / 1350 - 1.
    EsperaResultado("3,7");
    dialogs.ExpectMessage("Outro cálculo?", ui::vbNo);
    finance::MenuCrediario_Click();
}

// Cancelling the second instalment box, or giving a cash price of 0, ends the routine with neither
// a result nor an error box.
TEST_F(CrediarioTest, AZeroInstalmentOrPriceEndsSilently) {
    dialogs.ExpectInput("Número de prestações:", "3.5");
    dialogs.ExpectMessage("Os valores são iguais?", ui::vbNo);
    dialogs.ExpectInput("1ª prestação:  R$", "10");
    dialogs.ExpectInput("2ª prestação:  R$", std::nullopt);
    finance::MenuCrediario_Click();

    dialogs.ExpectInput("Número de prestações:", "1");
    dialogs.ExpectMessage("Os valores são iguais?", ui::vbYes);
    dialogs.ExpectInput("Valor das prestações:  R$", "10");
    dialogs.ExpectMessage("A primeira prestação é paga a vista?", ui::vbNo);
    dialogs.ExpectInput("Valor total a vista:  R$", "0");
    finance::MenuCrediario_Click();
}

// Unlike a cancelled instalment, a cancelled cash price raises type mismatch in the critical box
// titled with the routine. A count of 101 equal instalments gives subscript out of range. A count
// of 40000 gives overflow before any other question is asked.
TEST_F(CrediarioTest, RunTimeErrorsShowTheStandardBox) {
    // An empty cash price cannot be read as a number.
    dialogs.ExpectInput("Número de prestações:", "1");
    dialogs.ExpectMessage("Os valores são iguais?", ui::vbYes);
    dialogs.ExpectInput("Valor das prestações:  R$", "10");
    dialogs.ExpectMessage("A primeira prestação é paga a vista?", ui::vbNo);
    dialogs.ExpectInput("Valor total a vista:  R$", std::nullopt);
    dialogs.ExpectMessage("Aviso: Tipos incompatíveis")
        .WithTitle("Rotina MenuCrediario_Click.")
        .WithStyle(ui::vbCritical);
    finance::MenuCrediario_Click();

    // More than 100 equal instalments have no room.
    dialogs.ExpectInput("Número de prestações:", "101");
    dialogs.ExpectMessage("Os valores são iguais?", ui::vbYes);
    dialogs.ExpectInput("Valor das prestações:  R$", "10");
    dialogs.ExpectMessage("Aviso: Subscrito fora do intervalo").WithTitle("Rotina MenuCrediario_Click.");
    finance::MenuCrediario_Click();

    dialogs.ExpectInput("Número de prestações:", "40000");
    dialogs.ExpectMessage("Aviso: Estouro").WithTitle("Rotina MenuCrediario_Click.");
    finance::MenuCrediario_Click();
}

}  // namespace
