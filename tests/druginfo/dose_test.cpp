/*
 * Tests the dose calculator. Its pure functions turn weight, dose per kg, concentration and unit
 * text into an amount with a unit word, and the Dosagem window recalculates as its boxes change.
 * Numbers are written in Brazilian form, with a decimal comma and a thousands point. An empty box
 * yields std::nullopt, so the window leaves its result as it was.
 */
#include "druginfo/dose.h"
#include "druginfo/dose_calculator.h"
#include "druginfo_fixture.h"

#include "platform/ui/keys.h"

namespace {

using druginfo::CalculaDose;
using druginfo::CalculaFaixaDose;

// One row of input as typed into the boxes, with the expected result text.
struct CasoDose {
    const char* peso;
    const char* dose;
    const char* concentracao;
    const char* unidade;
    const char* resultado;
};

TEST(CalculaDose, AmountAndUnitWordForEveryKindOfUnit) {
    // Each result is weight × dose ÷ concentration in the unit's terms, so 10 × 5 ÷ 50 = 1,0 ml.
    // "mg/5 ml" scales by five, "%" means that many grams per 100 ml, and G counts as 1000 mg, so
    // 20 × 10 ÷ 100 = 2,0 kg.
    const CasoDose casos[] = {
        {"10", "5", "50", "mg/ml", "1,0 ml"},
        {"12", "20", "100", "mg/Comprimido", "2,4 Comprimidos"},
        {"12", "20", "0,5", "G/Comprimido", "0,48 Comprimido"},
        {"10", "0", "50", "mg/ml", "0,0 ml"},
        {"10", "25", "250", "mg/5 ml", "5,0 ml"},
        {"10", "20", "2", "%", "10,0 ml"},
        {"20", "10", "0,1", "G/kg", "2,0 kg"},
        {"1", "10", "10", "mg/Comprimido", "1,0 Comprimido"},
        {"1", "10,04", "10", "mg/Comprimido", "1,0 Comprimidos"},
        {"2", "10", "10", "UI/Ampola", "2,0 Ampolas"},
        {"1.234,5", "1", "1000", "mg/L", "1,23 L"},
        {"10", "5", "50", "ml", "1,0 "},
        {"10", "5", "0", "mg/ml", ""},
        {"10", "5", ",", "mg/ml", ""},
    };
    // The plural follows the unrounded amount: a dose of 10,04 gives 1,004, which is shown as 1,0
    // yet is plural. A unit with no slash gives no word, and a zero or comma-only concentration
    // gives an empty text.
    for (const CasoDose& caso : casos)
        EXPECT_EQ(CalculaDose(caso.peso, caso.dose, caso.concentracao, caso.unidade), caso.resultado)
            << caso.peso << " " << caso.dose << " " << caso.concentracao << " " << caso.unidade;
}

TEST(CalculaDose, AnEmptyBoxLeavesTheResultAsItIs) {
    EXPECT_EQ(CalculaDose("", "5", "50", "mg/ml"), std::nullopt);
    EXPECT_EQ(CalculaDose("10", "", "50", "mg/ml"), std::nullopt);
    EXPECT_EQ(CalculaDose("10", "5", "", "mg/ml"), std::nullopt);
}

TEST(CalculaFaixaDose, RangeFromMinimumToMaximum) {
    EXPECT_EQ(CalculaFaixaDose("10", "5", "10", "50", "mg/ml"), "De 1,0 até 2,0 ml");
    // Minimum and maximum are kept in the order given, not sorted.
    EXPECT_EQ(CalculaFaixaDose("10", "10", "5", "50", "mg/ml"), "De 2,0 até 1,0 ml");
    // The plural follows the minimum.
    EXPECT_EQ(CalculaFaixaDose("1", "10", "20", "10", "mg/Comprimido"), "De 1,0 até 2,0 Comprimido");
    // An empty maximum gives an empty text, but an empty minimum gives nullopt.
    EXPECT_EQ(CalculaFaixaDose("10", "5", "", "50", "mg/ml"), "");
    EXPECT_EQ(CalculaFaixaDose("10", "", "10", "50", "mg/ml"), std::nullopt);
    EXPECT_EQ(CalculaFaixaDose("10", "5", "10", "0", "mg/ml"), "");
}

TEST(UnidadesDaApresentacao, ListsForEachPresentationAndDoseUnit) {
    using druginfo::Apresentacao;
    using V = std::vector<std::string>;
    EXPECT_EQ(druginfo::UnidadesDaApresentacao(Apresentacao::Liquido, false),
              (V{"mg/ml", "mg/5 ml", "mg/L", "%", "G/L", "G/ml"}));
    // The second argument selects the UI lists instead of the mg and G ones.
    EXPECT_EQ(druginfo::UnidadesDaApresentacao(Apresentacao::Liquido, true), (V{"UI/ml", "UI/L", "%"}));
    EXPECT_EQ(druginfo::UnidadesDaApresentacao(Apresentacao::Po, false), (V{"mg/G", "mg/kg", "G/kg"}));
    EXPECT_EQ(druginfo::UnidadesDaApresentacao(Apresentacao::Po, true), (V{"UI/G", "UI/kg"}));
    EXPECT_EQ(druginfo::UnidadesDaApresentacao(Apresentacao::Comprimidos, false), (V{"mg/Comprimido", "G/Comprimido"}));
    EXPECT_EQ(druginfo::UnidadesDaApresentacao(Apresentacao::Ampolas, true), (V{"UI/Ampola"}));
}

class DosagemTest : public DrugInfoTest {
protected:
    DosagemTest() { janela.Show(); }
    druginfo::Dosagem& janela = ui::App().Window<druginfo::Dosagem>();
};

TEST_F(DosagemTest, OpensWithTheLiquidListAndRecalculatesAsTheUserTypes) {
    EXPECT_EQ(janela.Caption(), "Cálculo de Dose de Medicamentos");
    EXPECT_EQ(janela.Combo1.Text(), "mg/ml");
    EXPECT_EQ(janela.Combo1.ListCount(), 6);
    // The result shows "?" until all three boxes hold numbers.
    EXPECT_EQ(janela.LabelResultado.Caption(), "?");
    EXPECT_EQ(janela.LabelDose.Caption(), "Mg/kg");
    EXPECT_EQ(app.HelpFile(), "QUORVAL.HLP");

    Digita(janela.TextPeso, "10");
    Digita(janela.TextDose, "5");
    EXPECT_EQ(janela.LabelResultado.Caption(), "?");
    Digita(janela.TextConcentracao, "50");
    EXPECT_EQ(janela.LabelResultado.Caption(), "1,0 ml");

    // Choosing another unit from the list recalculates at once.
    janela.Combo1.UserSelect(1);
    // Index 1 is mg/5 ml: 50 mg in 5 ml is 10 mg/ml, so the 10 × 5 = 50 mg dose needs 5,0 ml.
    EXPECT_EQ(janela.LabelResultado.Caption(), "5,0 ml");

    // Emptying the weight leaves the result.
    Digita(janela.TextPeso, "");
    EXPECT_EQ(janela.LabelResultado.Caption(), "5,0 ml");
}

TEST_F(DosagemTest, OptionsRefillTheUnitsAndTheResultFollows) {
    Digita(janela.TextPeso, "12");
    Digita(janela.TextDose, "20");
    Digita(janela.TextConcentracao, "100");
    janela.Escolhas.OpcaoComprimidos.UserClick();
    EXPECT_EQ(janela.Combo1.Text(), "mg/Comprimido");
    EXPECT_EQ(janela.LabelResultado.Caption(), "2,4 Comprimidos");

    janela.Escolhas.OpcaoUI.UserClick();
    EXPECT_EQ(janela.LabelDose.Caption(), "UI/kg");
    // With UI chosen, the tablet list shrinks to the single UI/Comprimido entry.
    EXPECT_EQ(janela.Combo1.Text(), "UI/Comprimido");
    EXPECT_EQ(janela.Combo1.ListCount(), 1);

    janela.Escolhas.OpcaoMg.UserClick();
    EXPECT_EQ(janela.LabelDose.Caption(), "mg/kg");
    janela.Escolhas.OpcaoPo.UserClick();
    EXPECT_EQ(janela.Combo1.Text(), "mg/G");
}

TEST_F(DosagemTest, NumberBoxesTakeDigitsAndCommaAndAreRewrittenOnLeaving) {
    Digita(janela.TextPeso, "1a2-3.4,5");
    // Only digits and the comma are kept while typing; the thousands point is added when focus
    // leaves the box.
    EXPECT_EQ(janela.TextPeso.Text(), "1234,5");
    janela.UserFocus(janela.TextDose);
    EXPECT_EQ(janela.TextPeso.Text(), "1.234,5");

    Digita(janela.TextDose, "1234,56789");
    janela.UserFocus(janela.TextConcentracao);
    // Leaving the box rounds to four decimals, so 1234,56789 becomes 1.234,5679, and a whole 2
    // gains ",0".
    EXPECT_EQ(janela.TextDose.Text(), "1.234,5679");

    Digita(janela.TextConcentracao, "2");
    janela.UserFocus(janela.TextPeso);
    EXPECT_EQ(janela.TextConcentracao.Text(), "2,0");

    // The unit is chosen from the list only.
    janela.UserFocus(janela.Combo1);
    janela.TypeText("x");
    EXPECT_EQ(janela.Combo1.Text(), "mg/ml");
}

TEST_F(DosagemTest, OpeningAgainShowsTheSameWindowAndClosingDiscardsIt) {
    Digita(janela.TextPeso, "7");
    // While the window is loaded, Window returns the same instance with its typed text; after
    // closing, a new one starts empty.
    EXPECT_EQ(&ui::App().Window<druginfo::Dosagem>(), &janela);
    EXPECT_EQ(ui::App().Window<druginfo::Dosagem>().TextPeso.Text(), "7");
    janela.ComandoFechar.UserClick();
    EXPECT_FALSE(janela.IsLoaded());
    EXPECT_EQ(ui::App().Window<druginfo::Dosagem>().TextPeso.Text(), "");
}

}  // namespace
