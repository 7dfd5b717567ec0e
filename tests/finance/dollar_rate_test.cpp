/*
 * Checks the dollar-rate lookup CotacaoDolar, the text conversion ConverteEmDolar and the
 * frmTelaDola window over the DOLAR table. The fixture's database starts with a seed row that has
 * no rate, and its clock reads 14/03/2007. Tests add rows through Cotacao and build lookup dates
 * with Data. The window tests drive the form through record moves, typing, clicks and queued
 * dialog answers.
 */
#include "finance/dollar_rate.h"
#include "finance_fixture.h"

#include "platform/ui/dialogs.h"
#include "platform/vb/currency.h"

namespace {

using finance::CotacaoDolar;
using finance::frmTelaDola;
using finance::kSemCotacao;

class DollarRateTest : public FinanceTest {
protected:
    // Data parses only the day here, so the row is dated at midnight. The second test calls Insere
    // directly so that its row carries a time of day.
    static void Cotacao(const std::string& data, double valor) {
        Insere("INSERT INTO DOLAR (DATA, DOLAR) VALUES (?, ?)", {Data(data), vb::CurrencyFromDouble(valor)});
    }
    static vb::Currency Reais(double valor) { return vb::CurrencyFromDouble(valor); }

    // Shows the application's single frmTelaDola and returns that same reference, so each test
    // reads and drives the form that is on screen.
    frmTelaDola& Abre() {
        frmTelaDola& janela = ui::App().Window<frmTelaDola>();
        janela.Show();
        return janela;
    }
};

// For today's date the lookup ignores row dates and takes the latest row. A row dated 20/04/2007,
// after today, still wins, and a time of 18:00 still counts as today.
TEST_F(DollarRateTest, TodayTakesTheLatestRowWhateverItsDate) {
    EXPECT_EQ(CotacaoDolar(Data("14/03/2007")), kSemCotacao) << "the seed row has no rate";
    Cotacao("10/03/2007", 2.10);
    EXPECT_EQ(CotacaoDolar(Data("14/03/2007")), Reais(2.10));
    Cotacao("20/04/2007", 2.30);
    EXPECT_EQ(CotacaoDolar(Data("14/03/2007 18:00:00")), Reais(2.30));
}

// Tracing the cases: 25/01 has no row, so January's first row gives 2,25; that row is the 05/01
// one at 09:30. 01/06 has no row, and June's first is 10/06 at 2,45. July has no rows, so no rate
// is found.
TEST_F(DollarRateTest, ADayWithoutARateTakesTheFirstDayOfItsMonthThatHasOne) {
    Insere("INSERT INTO DOLAR (DATA, DOLAR) VALUES (?, ?)", {Data("05/01/2006 09:30:00"), Reais(2.25)});
    Cotacao("20/01/2006", 2.20);
    Cotacao("31/05/2006", 2.40);
    Cotacao("10/06/2006", 2.45);
    struct Caso {
        const char* data;
        vb::Currency esperado;
    };
    const std::vector<Caso> casos = {
        {"05/01/2006", Reais(2.25)},  // a time of day in DATA does not hide the row
        {"20/01/2006", Reais(2.20)},
        {"25/01/2006", Reais(2.25)},  // the month's first rate, though earlier than the day
        {"31/01/2006", Reais(2.25)},
        {"15/05/2006", Reais(2.40)},  // a month whose only rate is on the 31st
        {"31/05/2006", Reais(2.40)},
        {"01/06/2006", Reais(2.45)},  // the first rate of the month comes after the day
        {"10/02/2006", kSemCotacao},  // February ends the search at the 29th
        {"10/07/2006", kSemCotacao},
    };
    for (const Caso& caso : casos) EXPECT_EQ(CotacaoDolar(Data(caso.data)), caso.esperado) << caso.data;
}

// Pointing the database folder at a path that holds no database yields kSemCotacao rather than a
// raised error.
TEST_F(DollarRateTest, WithoutADatabaseThereIsNoRate) {
    common::Modulo().DiretorioBanco = "C:\\NADA\\";
    EXPECT_EQ(CotacaoDolar(Data("14/03/2007")), kSemCotacao);
}

// The rate divides the amount, and the result gets thousand dots and two decimals: 100 / 2,50 =
// 40,00 and 3.000.000 / 2,00 = 1.500.000,00. A zero, empty or unreadable rate gives no value, and
// so does a zero or empty amount.
TEST_F(DollarRateTest, ConversionNeedsARateAboveZeroAndAnAmount) {
    EXPECT_EQ(finance::ConverteEmDolar("2,50", "100"), "US$: 40,00");
    EXPECT_EQ(finance::ConverteEmDolar("2,00", "3.000.000"), "US$: 1.500.000,00");
    for (const auto& [taxa, valor] : std::vector<std::pair<std::string, std::string>>{
             {"0", "100"}, {"", "100"}, {"2,50", "0"}, {"2,50", ""}, {"abc", "100"}})
        EXPECT_FALSE(finance::ConverteEmDolar(taxa, valor).has_value()) << taxa << " " << valor;
}

// The window opens on the seed row as record 1. Moving to 15/02 and typing 1a00 drops the letter,
// so 100 / 2,50 shows 40,00. Moving to 03/03 recomputes the same amount at 2,00, which gives
// 50,00.
TEST_F(DollarRateTest, OpensOnTheFirstRowAndConvertsAtTheRateOfEachRowShown) {
    Cotacao("15/02/2006", 2.50);
    Cotacao("03/03/2006", 2.00);
    frmTelaDola& janela = Abre();
    EXPECT_EQ(janela.Caption(), "Dolar");
    EXPECT_EQ(janela.HelpContextID(), 5);
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 1");
    EXPECT_EQ(janela.LabelDolar.Caption(), "US$:");

    janela.Data1.UserMove(ui::vbDataActionMoveNext);
    Digita(janela.ValorReal, "1a00");
    EXPECT_EQ(janela.ValorReal.Text(), "100");
    EXPECT_EQ(janela.LabelDolar.Caption(), "US$: 40,00");
    janela.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(janela.LabelDolar.Caption(), "US$: 50,00");
    // The seed row has no rate: the label keeps its text.
    janela.Data1.UserMove(ui::vbDataActionMoveFirst);
    EXPECT_EQ(janela.LabelDolar.Caption(), "US$: 50,00");
}

// The rows run seed, 15/02, 03/03, 10/03, so 03/03 is record 3. Nine typed characters leave the
// record where it is. The tenth completes the date, and the search lands on 03/03, the first row
// on or after 01/03.
TEST_F(DollarRateTest, TheSearchStartsWhenTheDateIsCompleteAndStopsAtTheFirstDayOnOrAfterIt) {
    Cotacao("15/02/2006", 2.50);
    Cotacao("03/03/2006", 2.00);
    Cotacao("10/03/2006", 2.10);
    frmTelaDola& janela = Abre();
    janela.Data1.UserMove(ui::vbDataActionMoveNext);
    ASSERT_EQ(janela.txtData.Text(), "15/02/2006");

    Digita(janela.TxtLocalizar, "01/03/200");
    EXPECT_EQ(janela.txtData.Text(), "15/02/2006");
    janela.TypeText("6");
    EXPECT_EQ(janela.txtData.Text(), "03/03/2006");
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 3");

    // An impossible date in the search box brings up the message and empties the box.
    dialogs.ExpectMessage("A data não é valida");
    Digita(janela.TxtLocalizar, "31/02/2006");
    EXPECT_EQ(janela.TxtLocalizar.Text(), "");
}

// A new row shows record 0. Leaving the rate box formats 2,1 as 2,10, while the stored column
// keeps 2,1. A date that is already used is refused with a critical box, and the entries stay.
// With 16/02 the save succeeds as record 3, after the seed and 15/02.
TEST_F(DollarRateTest, ARowWithTheDateOfAnotherIsRefusedAndKeptOnScreen) {
    Cotacao("15/02/2006", 2.50);
    frmTelaDola& janela = Abre();
    janela.cmdAdd.UserClick();
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 0");
    Digita(janela.txtData, "15/02/2006");
    Digita(janela.txtValorDolar, "2,1");
    janela.UserFocus(janela.ValorReal);
    EXPECT_EQ(janela.txtValorDolar.Text(), "2,10");

    dialogs.ExpectMessage("Registro em duplicata ou vazio")
        .WithTitle("Erro ao salvar registro")
        .WithStyle(ui::vbCritical);
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(janela.txtValorDolar.Text(), "2,10");

    Digita(janela.txtData, "16/02/2006");
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(Coluna("DOLAR", "DOLAR").back(), "2,1");
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 3");
}

// Closing tries to save the pending row, and the refusal keeps the window loaded with its date.
// Refresh drops the row, so the second close succeeds and the table still holds only the seed and
// 15/02.
TEST_F(DollarRateTest, ClosingWithARefusedRowKeepsTheWindowOpenUntilTheRowIsRestored) {
    Cotacao("15/02/2006", 2.50);
    frmTelaDola& janela = Abre();
    janela.cmdAdd.UserClick();
    Digita(janela.txtData, "15/02/2006");
    dialogs.ExpectMessage("Registro em duplicata ou vazio").WithTitle("Erro ao salvar registro");
    janela.cmdClose.UserClick();
    EXPECT_TRUE(janela.IsLoaded());
    EXPECT_EQ(janela.txtData.Text(), "15/02/2006");

    janela.cmdRefresh.UserClick();
    janela.cmdClose.UserClick();
    EXPECT_FALSE(janela.IsLoaded());
    EXPECT_EQ(Coluna("DOLAR", "DATA").size(), 2U);
}

// With only the seed row present, an impossible date is emptied when focus leaves. Refresh
// restores the row. A confirmed delete is still refused, because one row must remain.
TEST_F(DollarRateTest, AnInvalidDateIsEmptiedAndTheOnlyRowIsNotDeleted) {
    frmTelaDola& janela = Abre();
    dialogs.ExpectMessage("A data não é valida");
    Digita(janela.txtData, "31/02/06");
    janela.UserFocus(janela.ValorReal);
    EXPECT_EQ(janela.txtData.Text(), "");
    janela.cmdRefresh.UserClick();

    dialogs.ExpectMessage("Excluir o registro de 11/11/1111?", ui::vbYes);
    dialogs.ExpectMessage("Necessário ter no mínimo 1 registro");
    janela.cmdDelete.UserClick();
    EXPECT_EQ(Coluna("DOLAR", "DATA").size(), 1U);
}

}  // namespace
