/*
 * Tests the date helpers. DataPorExtenso and DiaDaSemana write a date in words, MudaDataComSeta
 * steps a date text with the arrow keys, LimpaDataVazia blanks the empty-date mark, and
 * VerificaFeriado offers to move a Sunday or holiday to the day before. The pure helpers run as
 * plain tests. VerificaFeriado uses the CommonTest fixture because it asks through scripted
 * dialogs and reads the clinic's town from module state. Where a helper falls back to today,
 * vb::ScopedClock pins the clock to Hoje so the expected text is fixed.
 */
#include <gtest/gtest.h>

#include "common/dates.h"
#include "common/module_state.h"
#include "common/towns.h"
#include "common_fixture.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"
#include "platform/vb/datetime.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Saturday 12/12/2026, mid-morning.
vb::Date Hoje() { return vb::DateFromParts({2026, 12, 12, 10, 30, 0}); }

// A two-digit year is read as 20xx: "1/2/08" gives 2008, and the day keeps no leading zero.
TEST(DataPorExtenso, WritesTheDayWithoutZeroAndTheMonthInLowerCase) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"05/04/2008", "5 de abril de 2008"},
        {"15/03/2008", "15 de março de 2008"},
        {"31/12/1999", "31 de dezembro de 1999"},
        {"1/2/08", "1 de fevereiro de 2008"},
    };
    for (auto [text, words] : cases) EXPECT_EQ(common::DataPorExtenso(text), words) << text;
}

// The text is taken by reference. Each invalid input, including the impossible 31/02, is
// overwritten with today in dd/mm/yyyy form.
TEST(DataPorExtenso, ANonDateBecomesTodayInTheCallersVariable) {
    const vb::ScopedClock clock(Hoje());
    for (std::string text : {"", "amanhã", "31/02/2008"}) {
        EXPECT_EQ(common::DataPorExtenso(text), "12 de dezembro de 2026");
        EXPECT_EQ(text, "12/12/2026");
    }
}

// The weekday names are written without accents, and the weekday ones end in " Feira".
TEST(DiaDaSemana, NamesTheWeekdayAsTheAgendaShowsIt) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"06/04/2008", "Domingo"},      {"07/04/2008", "Segunda Feira"}, {"08/04/2008", "Terça Feira"},
        {"09/04/2008", "Quarta Feira"}, {"10/04/2008", "Quinta Feira"},  {"11/04/2008", "Sexta Feira"},
        {"05/04/2008", "Sabado"},
    };
    for (auto [text, name] : cases) EXPECT_EQ(common::DiaDaSemana(text), name) << text;

    // A non-date is replaced with today, which Hoje makes a Saturday.
    const vb::ScopedClock clock(Hoje());
    std::string notADate = "x";
    EXPECT_EQ(common::DiaDaSemana(notADate), "Sabado");
    EXPECT_EQ(notADate, "12/12/2026");
}

// Up adds a day and Down subtracts one, with leap years handled: 01/03 goes back to 29/02 in 2008
// and to 28/02 in 2009. The result is always dd/mm/yyyy, so "5/4/08" becomes 06/04/2008.
// "11/11/1111" steps like any date here.
TEST(MudaDataComSeta, StepsAValidDateWithTheArrows) {
    struct Case {
        int key;
        std::string text;
        std::string result;
    };
    const std::vector<Case> cases = {
        {ui::vbKeyUp, "31/12/2008", "01/01/2009"},
        {ui::vbKeyDown, "01/03/2008", "29/02/2008"},
        {ui::vbKeyDown, "01/03/2009", "28/02/2009"},
        {ui::vbKeyUp, "11/11/1111", "12/11/1111"},
        {ui::vbKeyUp, "5/4/08", "06/04/2008"},
        {ui::vbKeyA, "31/12/2008", "31/12/2008"},
        {ui::vbKeyUp, "", ""},
        {ui::vbKeyDown, "não é data", "não é data"},
        // The calendar's ends leave the box as it is.
        {ui::vbKeyUp, "31/12/9999", "31/12/9999"},
        {ui::vbKeyDown, "01/01/0100", "01/01/0100"},
    };
    for (const Case& c : cases) EXPECT_EQ(common::MudaDataComSeta(c.key, c.text), c.result) << c.key << " " << c.text;
}

// Only the exact mark "11/11/1111" is blanked; a leading space breaks the match.
TEST(LimpaDataVazia, PrintsOnlyTheExactEmptyDateMarkAsBlank) {
    EXPECT_EQ(common::LimpaDataVazia("11/11/1111"), "  /  /  ");
    EXPECT_EQ(common::LimpaDataVazia(" 11/11/1111"), " 11/11/1111");
    EXPECT_EQ(common::LimpaDataVazia(""), "");
    EXPECT_EQ(common::LimpaDataVazia("25/12/2008"), "25/12/2008");
}

class VerificaFeriadoTest : public CommonTest {
protected:
    // The question for moving `date`, which is a Sunday or a holiday.
    void ExpectMove(const std::string& date, const std::string& kind, const std::string& dayBefore,
                    ui::MsgBoxResult answer) {
        dialogs.ExpectMessage("Deseja alterá-la para " + dayBefore + "?", answer)
            .WithTitle(date + kind)
            .WithStyle(ui::vbYesNo + ui::vbDefaultButton2 + ui::vbInformation);
    }
};

// Yes returns the earlier day and also writes it into the caller's variable; No returns the date
// unchanged.
TEST_F(VerificaFeriadoTest, AHolidayIsOfferedTheDayBefore) {
    ExpectMove("25/12/2008", " é feriado", "24/12/2008", ui::vbYes);
    std::string date = "25/12/2008";
    EXPECT_EQ(common::VerificaFeriado(date), "24/12/2008");
    EXPECT_EQ(date, "24/12/2008");

    ExpectMove("25/12/2008", " é feriado", "24/12/2008", ui::vbNo);
    date = "25/12/2008";
    EXPECT_EQ(common::VerificaFeriado(date), "25/12/2008");
}

// Each moved date is checked again. 02/11 is a holiday, so it moves to 01/11, which is a Sunday,
// so it moves to 31/10; the input "2/11/09" is also normalised to full form.
TEST_F(VerificaFeriadoTest, EachMoveIsCheckedAgain) {
    ExpectMove("02/11/2009", " é feriado", "01/11/2009", ui::vbYes);
    ExpectMove("01/11/2009", " é domingo", "31/10/2009", ui::vbYes);
    std::string date = "2/11/09";
    EXPECT_EQ(common::VerificaFeriado(date), "31/10/2009");
    EXPECT_EQ(date, "31/10/2009");
}

// 15/11/2009 is both a Sunday and a holiday, but only the Sunday question is queued, so a No ends
// the check there.
TEST_F(VerificaFeriadoTest, SundayComesBeforeTheHoliday) {
    ExpectMove("15/11/2009", " é domingo", "14/11/2009", ui::vbNo);
    std::string date = "15/11/2009";
    EXPECT_EQ(common::VerificaFeriado(date), "15/11/2009");
}

TEST_F(VerificaFeriadoTest, OrdinaryDaysPassWithoutAQuestion) {
    // No box is queued, so each date comes back unchanged without a question.
    for (std::string date : {"21/04/2008", "24/12/2008", "22/05/2008"}) EXPECT_EQ(common::VerificaFeriado(date), date);
}

// A town holiday counts only when the clinic's town, with its blanks trimmed, equals that town in
// the same letter case. The first town has 23/05 and 24/06, and the second has 15/08 and 10/06.
TEST_F(VerificaFeriadoTest, TownHolidaysCountOnlyInTheirTown) {
    std::string city(common::kPrimeiraCidade);
    std::string date = "23/05/2008";
    EXPECT_EQ(common::VerificaFeriado(date), "23/05/2008") << "the default town has no town holidays";

    common::Modulo().DadosClinica.CidadeClinica = vb::LCase(city);
    EXPECT_EQ(common::VerificaFeriado(date), "23/05/2008") << "letter case counts";

    common::Modulo().DadosClinica.CidadeClinica = "  " + city;
    ExpectMove("23/05/2008", " é feriado", "22/05/2008", ui::vbNo);
    ExpectMove("24/06/2008", " é feriado", "23/06/2008", ui::vbNo);
    EXPECT_EQ(common::VerificaFeriado(date), "23/05/2008");
    date = "24/06/2008";
    EXPECT_EQ(common::VerificaFeriado(date), "24/06/2008");
    date = "15/08/2008";
    EXPECT_EQ(common::VerificaFeriado(date), "15/08/2008") << "the other town's holiday";

    common::Modulo().DadosClinica.CidadeClinica = common::kSegundaCidade;
    ExpectMove("15/08/2008", " é feriado", "14/08/2008", ui::vbNo);
    EXPECT_EQ(common::VerificaFeriado(date), "15/08/2008");
    ExpectMove("10/06/2008", " é feriado", "09/06/2008", ui::vbNo);
    date = "10/06/2008";
    EXPECT_EQ(common::VerificaFeriado(date), "10/06/2008");
}

// A date that does not exist gets a plain OK box and is returned untouched.
TEST_F(VerificaFeriadoTest, ANonDateIsToldAndReturnedUnchanged) {
    dialogs.ExpectMessage("31/02/2008 não é uma data.").WithTitle("Quorval").WithStyle(ui::vbOKOnly);
    std::string date = "31/02/2008";
    EXPECT_EQ(common::VerificaFeriado(date), "31/02/2008");
    EXPECT_EQ(date, "31/02/2008");
}

// The first day of the calendar has no day before it, so no box is queued and the date is kept.
TEST_F(VerificaFeriadoTest, TheFirstDayOfTheCalendarCannotMoveAndIsKept) {
    std::string date = "01/01/0100";
    EXPECT_EQ(common::VerificaFeriado(date), "01/01/0100");
}

}  // namespace
