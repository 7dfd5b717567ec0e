/*
 * Checks the text and date rules of the record window with the clock held at 10/12/2026, so every
 * date ahead is counted from that day. The rules take and return strings holding dd/mm/yyyy dates
 * and decimal commas. The tests cover empty, invalid, same-day and reversed input.
 */
#include <gtest/gtest.h>

#include "clientrecord/services/service_rules.h"
#include "platform/vb/clock.h"
#include "platform/vb/datetime.h"

namespace {

class ServiceRulesTest : public ::testing::Test {
protected:
    vb::ScopedClock clock{vb::DateSerial(2026, 12, 10)};
};

TEST_F(ServiceRulesTest, DatedEntries) {
    struct Case {
        std::string before;
        std::string after;
    };
    for (Case row : {Case{"", "10/12/2026. "},
                     {"Otite.", "Otite.\r\n10/12/2026. "},
                     {"Otite.\r\n", "Otite.\r\n10/12/2026. "},
                     {"Otite.\n", "Otite.\n10/12/2026. "}}) {
        // PoemData adds a line break only when the text lacks a final one, then the date, a dot
        // and a blank.
        const std::string result = clientrecord::PoemData(row.before);
        EXPECT_EQ(result, row.after);
        // The argument itself is changed: after the call it equals the result.
        EXPECT_EQ(row.before, row.after);
    }
}

TEST_F(ServiceRulesTest, DatesAheadAndTheAgendaLine) {
    // The periods count from the clock day: 14 days gives 24/12/2026, six months 10/06/2027, a
    // year 10/12/2027, and the second return period of ten days 20/12/2026.
    EXPECT_EQ(clientrecord::DataDaqui(clientrecord::kPrazosVacina[0]), "24/12/2026");
    EXPECT_EQ(clientrecord::DataDaqui(clientrecord::kPrazosVacina[3]), "10/06/2027");
    EXPECT_EQ(clientrecord::DataDaqui(clientrecord::kPrazosVacina[4]), "10/12/2027");
    EXPECT_EQ(clientrecord::DataDaqui(clientrecord::kPrazosRetorno[1]), "20/12/2026");
    EXPECT_EQ(clientrecord::LinhaAgenda("ANA D'ÁVILA", "(019) 1234-5678", "V10", "REX"),
              "ANA D'ÁVILA >  Fone: (019) 1234-5678: V10 (REX)");
}

TEST_F(ServiceRulesTest, VaccinationRecordLines) {
    const clientrecord::SlotVacina v10{"10/12/2026", "V10", "31/12/2026", "V10"};
    const clientrecord::SlotVacina raiva{"01/12/2026", "RAIVA", "01/12/2027", "RAIVA"};
    const clientrecord::SlotVacina none{"", "", "11/11/1111", ""};
    const std::string line1 = "10/12/2026.V10" + std::string(14, ' ') + "Ret.31/12/2026.V10 ";
    const std::string line2 = "01/12/2026.RAIVA" + std::string(14, ' ') + "Ret.01/12/2027.RAIVA ";
    // A blank record gets one line per slot with a vaccine; a slot with no vaccine and 11/11/1111
    // as its next date adds nothing, and blanks count as empty.
    EXPECT_EQ(clientrecord::AcrescentaVacinas("", v10, none), line1);
    EXPECT_EQ(clientrecord::AcrescentaVacinas("  ", v10, raiva), line1 + line2);
    EXPECT_EQ(clientrecord::AcrescentaVacinas("", none, none), "");
    // A record with text takes only the returns of vaccines given today.
    EXPECT_EQ(clientrecord::AcrescentaVacinas("old", v10, raiva), "oldRet.31/12/2026.V10 ");
    // RAIVA was given on 01/12/2026, not the clock day, so nothing is added.
    EXPECT_EQ(clientrecord::AcrescentaVacinas("old", raiva, none), "old");
}

TEST_F(ServiceRulesTest, AccountTexts) {
    // A number gets dots between thousands and two decimals; a lone comma comes back unchanged.
    EXPECT_EQ(clientrecord::FormataValor("1234,5"), "1.234,50");
    EXPECT_EQ(clientrecord::FormataValor("0"), "0,00");
    EXPECT_EQ(clientrecord::FormataValor(","), ",");

    EXPECT_EQ(clientrecord::RetiraTitulo("DR. FULANO DE TAL"), "FULANO DE TAL");
    EXPECT_EQ(clientrecord::RetiraTitulo("DRA. BELTRANA"), "BELTRANA");
    EXPECT_EQ(clientrecord::RetiraTitulo("MARIA"), "MARIA");

    const clientrecord::SlotVacina v10{"10/12/2026", "V10", "", ""};
    const clientrecord::SlotVacina raiva{"10/12/2026", "RAIVA", "", ""};
    const clientrecord::SlotVacina old{"01/01/2026", "GRIPE", "", ""};
    // The line holds three letters of the name without its title and the animal in parentheses. It
    // ends with the vaccine given today, the first slot before the second, or CONSULTA when
    // neither was given today.
    EXPECT_EQ(clientrecord::LinhaConsulta("DR. FULANO DE TAL", "REX", old, old), "FUL(REX).CONSULTA");
    EXPECT_EQ(clientrecord::LinhaConsulta("DRA. BELTRANA", "REX", old, raiva), "BEL(REX).RAIVA");
    EXPECT_EQ(clientrecord::LinhaConsulta("MARIA", "REX", v10, raiva), "MAR(REX).V10");

    // The proposal starts at the last opening parenthesis or line break, whichever is later; text
    // with neither keeps its first 25 characters.
    EXPECT_EQ(clientrecord::PropostaReferente(""), "");
    EXPECT_EQ(clientrecord::PropostaReferente("VACINA\r\n10/03/2004. FUL(REX).CONSULTA"), "(REX).CONSULTA");
    EXPECT_EQ(clientrecord::PropostaReferente("A (X)\r\nBANHO E TOSA"), "\r\nBANHO E TOSA");
    // A last line of three characters is too short: the break before it counts.
    EXPECT_EQ(clientrecord::PropostaReferente("LINHA UM\r\nDOIS\r\nABC"), "\r\nDOIS\r\nABC");
    EXPECT_EQ(clientrecord::PropostaReferente("UMA LINHA SEM QUEBRA NEM PARENTESE"), "UMA LINHA SEM QUEBRA NEM ");
}

TEST_F(ServiceRulesTest, HotelAndGrooming) {
    // The daily rate times the days from entry to exit: 25,50 for 3 days gives 76,5, and numbers
    // print without trailing zeros.
    EXPECT_EQ(clientrecord::CalculoDiarias("25,50", "10/03/2004", "13/03/2004"),
              "\r\nCÁLCULO DAS DIÁRIAS\r\nVALOR DA DIÁRIA: R$ 25,5\r\nENTRADA DIA: 10/03/2004\r\nSAIDA DIA: 13/03/2004"
              "\r\nTOTAL DE DIÁRIAS: 3\r\nVALOR FINAL: R$ 76,5");
    // The thousands dot is dropped, and a stay that ends on its first day counts no days.
    const std::optional<std::string> sameDay = clientrecord::CalculoDiarias("1.234,50", "10/03/2004", "10/03/2004");
    ASSERT_TRUE(sameDay);
    EXPECT_TRUE(
        sameDay->ends_with("R$ 1234,5\r\nENTRADA DIA: 10/03/2004\r\nSAIDA DIA: 10/03/2004\r\nTOTAL DE DIÁRIAS: 0"
                           "\r\nVALOR FINAL: R$ 0"));
    // An exit before the entry gives a negative count and total: -3 days at 30 are -90.
    const std::optional<std::string> backwards = clientrecord::CalculoDiarias("30,00", "13/03/2004", "10/03/2004");
    ASSERT_TRUE(backwards);
    EXPECT_TRUE(backwards->ends_with("TOTAL DE DIÁRIAS: -3\r\nVALOR FINAL: R$ -90"));
    // An empty rate or an empty date gives no text at all.
    EXPECT_FALSE(clientrecord::CalculoDiarias("", "10/03/2004", "13/03/2004"));
    EXPECT_FALSE(clientrecord::CalculoDiarias("25", "", "13/03/2004"));

    // An empty, invalid, past or same-day start counts a week from the clock day.
    for (const char* from : {"", "11/11/1111", "x", "09/12/2026", "10/12/2026"})
        EXPECT_EQ(clientrecord::ProximaTosa(from), "17/12/2026") << from;
    // A start after the clock day counts a week from itself.
    EXPECT_EQ(clientrecord::ProximaTosa("24/12/2026"), "31/12/2026");

    // The tail starts at the line break when the text has one, otherwise at the closing
    // parenthesis. Trailing blanks are cut, and text with neither gives an empty tail.
    EXPECT_EQ(clientrecord::CaudaTosa("10/12/2026. (CICLANO) > Banho e tosa"), ") > Banho e tosa");
    EXPECT_EQ(clientrecord::CaudaTosa("(A) > Banho\r\n  unhas cortadas  "), "\r\n  unhas cortadas");
    EXPECT_EQ(clientrecord::CaudaTosa("sem nada"), "");
}

}  // namespace
