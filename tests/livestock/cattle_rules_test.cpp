/*
 * Checks the pure cattle rules against the fixed day 12/12/2026: the age text in years, months or
 * days, the birth date worked back from a typed age, and the values that double-clicks step
 * through for the birth date, the title, sex, diagnosis, tuberculin test, empty dates and the
 * probable calving date. Dates are handled as short date text such as "12/12/2026".
 */
#include "livestock/cattle_rules.h"

#include "platform/vb/datetext.h"
#include "platform/vb/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace livestock;

// A fixed today keeps every age and date result the same whatever day the test runs.
const vb::Date kHoje = vb::DateSerial(2026, 12, 12);

std::string DiasAtras(int dias) { return vb::ShortDate(vb::DateAdd("d", -dias, kHoje)); }

TEST(CattleRules, AgeInEachUnit) {
    const std::string nascimento = DiasAtras(548);
    // 548 days is 1,5 years to one decimal, with a comma as the decimal mark.
    EXPECT_EQ(IdadeTexto(nascimento, "anos", kHoje), "1,5");
    EXPECT_EQ(IdadeTexto(nascimento, "dias", kHoje), "548");
    EXPECT_EQ(IdadeTexto("28/06/2025", "meses", kHoje), "18");
    // A date after today gives a negative count, and an empty or impossible date gives empty text.
    EXPECT_EQ(IdadeTexto("31/12/2026", "dias", kHoje), "-19");
    EXPECT_EQ(IdadeTexto("", "anos", kHoje), "");
    EXPECT_EQ(IdadeTexto("31/02/2026", "anos", kHoje), "");
}

TEST(CattleRules, BirthDateFromAnAge) {
    // An age of "0,5" or an empty age does not count as typed.
    EXPECT_TRUE(IdadeInformada("1,5"));
    EXPECT_FALSE(IdadeInformada("0,5"));
    EXPECT_FALSE(IdadeInformada(""));
    // 1,5 years goes back 547 days and 3 months goes back 90, so a month counts as 30 days.
    EXPECT_EQ(NascimentoPelaIdade("1,5", "anos", kHoje), DiasAtras(547));
    EXPECT_EQ(NascimentoPelaIdade("3", "meses", kHoje), DiasAtras(90));
    EXPECT_EQ(NascimentoPelaIdade("10", "dias", kHoje), DiasAtras(10));
    // Malformed number text raises a RuntimeError instead of returning a date.
    EXPECT_THROW(NascimentoPelaIdade("1,,5", "anos", kHoje), vb::RuntimeError);
}

TEST(CattleRules, DoubleClickCycles) {
    std::string nascimento;
    std::vector<std::string> vistos;
    for (int clique = 0; clique < 6; ++clique) vistos.push_back(nascimento = CicloNascimento(nascimento, kHoje));
    // From empty, the birth date steps through today, 183, 365, 548 and 730 days back, then wraps
    // to today. A date outside these steps is left as it is.
    EXPECT_EQ(vistos, (std::vector<std::string>{DiasAtras(0), DiasAtras(183), DiasAtras(365), DiasAtras(548),
                                                DiasAtras(730), DiasAtras(0)}));
    EXPECT_EQ(CicloNascimento("01/01/2000", kHoje), "01/01/2000");

    std::string titulo;
    std::vector<std::string> titulos;
    for (int clique = 0; clique < 7; ++clique) titulos.push_back(titulo = CicloTitulo(titulo));
    // The title steps from " : " through the five ratios and back to " : ".
    EXPECT_EQ(titulos, (std::vector<std::string>{" : ", "1:25", "1:50", "1:100", "1:200", "1:400", " : "}));

    struct Case {
        std::string (*ciclo)(std::string_view);
        std::string antes, depois;
    };
    for (const Case& c : std::vector<Case>{{CicloSexo, "", "F"},
                                           {CicloSexo, "F", "M"},
                                           {CicloSexo, "M", "F"},
                                           {CicloSexo, "m", "M"},
                                           {CicloDiagnostico, "", "P"},
                                           {CicloDiagnostico, "?", "P"},
                                           {CicloDiagnostico, "P", "V"},
                                           {CicloDiagnostico, "V", "?"},
                                           {CicloDiagnostico, "X", "X"},
                                           {CicloTuberculina, "", "N"},
                                           {CicloTuberculina, "N", "P"},
                                           {CicloTuberculina, "P", "S"},
                                           {CicloTuberculina, "S", "N"},
                                           {CicloTuberculina, "x", "x"}}) {
        // Each cycle steps through its own letters, and a value it does not know is returned
        // unchanged. Note that "m" becomes "M".
        EXPECT_EQ(c.ciclo(c.antes), c.depois) << c.antes;
    }
}

TEST(CattleRules, DateShortcuts) {
    EXPECT_EQ(CicloDataVazia("", kHoje), "12/12/2026");
    EXPECT_EQ(CicloDataVazia("01/01/2026", kHoje), "01/01/2026");
    // The probable calving date is 275 days after the given date: 01/01/2026 gives 03/10/2026. It
    // is filled only when empty and a date is given.
    EXPECT_EQ(CicloPartoProvavel("", "01/01/2026"), "03/10/2026");
    EXPECT_EQ(CicloPartoProvavel("", ""), "");
    EXPECT_EQ(CicloPartoProvavel("05/05/2026", "01/01/2026"), "05/05/2026");
}

}  // namespace
