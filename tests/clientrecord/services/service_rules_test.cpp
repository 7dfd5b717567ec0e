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
    for (Case row : {Case{"", "10/12/2026. "}, {"Otite.", "Otite.\r\n10/12/2026. "},
                     {"Otite.\r\n", "Otite.\r\n10/12/2026. "}, {"Otite.\n", "Otite.\n10/12/2026. "}}) {
        const std::string result = clientrecord::PoemData(row.before);
        EXPECT_EQ(result, row.after);
        EXPECT_EQ(row.before, row.after);
    }
}

TEST_F(ServiceRulesTest, DatesAheadAndTheAgendaLine) {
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
    EXPECT_EQ(clientrecord::AcrescentaVacinas("", v10, none), line1);
    EXPECT_EQ(clientrecord::AcrescentaVacinas("  ", v10, raiva), line1 + line2);
    EXPECT_EQ(clientrecord::AcrescentaVacinas("", none, none), "");
    // A record with text takes only the returns of vaccines given today.
    EXPECT_EQ(clientrecord::AcrescentaVacinas("old", v10, raiva), "oldRet.31/12/2026.V10 ");
    EXPECT_EQ(clientrecord::AcrescentaVacinas("old", raiva, none), "old");
}

}  // namespace
