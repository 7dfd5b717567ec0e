/*
 * Exercises the monthly accounting window frmTelamens and the pure rules behind it: the proposed
 * next month, the listing line and the conversion from reais to dollars. The MonthlyTest fixture
 * seeds the cash book (LIVROCAIXA or LIVROCAIXAVELHO), the MENSAL table and the DOLAR rates
 * through Insere, sets the accounting code to "321" and unlocks the window in Abre. Every dialog a
 * click raises must be queued on dialogs before that click, in the order the window asks. Pergunta
 * queues the year question and then, only when a proposed month is given, the month question.
 * Results are read from the window's controls, from a fresh database handle or from a stored
 * column through Coluna.
 */
#include "finance/monthly.h"
#include "finance_fixture.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/currency.h"

namespace {

using finance::frmTelamens;

// Lets expected amounts be written as decimals and compared with the Currency values the code
// produces.
vb::Currency Reais(double valor) { return vb::CurrencyFromDouble(valor); }

// The next month is zero-padded to two digits and the two-digit year is widened: "5"/"06" gives
// "06"/"2006", December rolls to January of the next year, "8" counts as 2008 and an empty month
// proposes January.
TEST(MonthlyRulesTest, TheNextMonthAfterTheRowShown) {
    struct Caso {
        const char* mes;
        const char* ano;
        const char* mesProposto;
        const char* anoProposto;
    };
    const std::vector<Caso> casos = {
        {"5", "06", "06", "2006"}, {"12", "06", "01", "2007"}, {"11", "99", "12", "1999"},
        {"12", "99", "01", "100"}, {"12", "8", "01", "2009"},  {"", "29", "01", "2029"},
    };
    for (const Caso& caso : casos) {
        // Each failure message names the month and year of its case, so a broken row of the table
        // can be told apart from the others.
        const finance::MesProposto proposto = finance::ProximoMes(caso.mes, caso.ano);
        EXPECT_EQ(proposto.mes, caso.mesProposto) << caso.mes << "/" << caso.ano;
        EXPECT_EQ(proposto.ano, caso.anoProposto) << caso.mes << "/" << caso.ano;
    }
}

TEST(MonthlyRulesTest, ListingLinesAndDollars) {
    // The label "3/06>" is padded to 9 characters and each amount but the last to 11: "200,00" is
    // followed by five spaces.
    EXPECT_EQ(finance::LinhaMensal(3, "06", Reais(1234.5), Reais(200), Reais(1034.5)),
              "3/06>    1.234,50   200,00     1.034,50");
    // An amount wider than its column is written whole.
    EXPECT_EQ(finance::LinhaMensal(12, "06", Reais(2000000), Reais(0), Reais(-5)),
              "12/06>   2.000.000,00 0,00       -5,00");
    // A Currency holds ten-thousandths, so {333333} is 33,3333, which is 100 / 3 cut to four
    // places.
    EXPECT_EQ(finance::EmDolar(Reais(100), Reais(3)), vb::Currency{333333});
    // 0,0001 / 2 is 0,00005, an exact half; it goes to the even digit 0.
    EXPECT_EQ(finance::EmDolar(Reais(0.0001), Reais(2)), vb::Currency{0}) << "half to even";
    // 0,0003 / 2 is 0,00015, which goes to the even digit 0,0002, stored as {2}.
    EXPECT_EQ(finance::EmDolar(Reais(0.0003), Reais(2)), vb::Currency{2}) << "half to even";
}

class MonthlyTest : public FinanceTest {
protected:
    // Abre types this code to unlock the window, so every MonthlyTest starts from an unlocked
    // window.
    MonthlyTest() { common::Modulo().DadosClinica.SenhaContabilidade = "321"; }

    // Writes one cash book entry dated by ULTALT. Passing "LIVROCAIXAVELHO" as livro puts the
    // entry in the old book.
    static void Lancamento(const std::string& dia, double credito, double debito,
                           const std::string& livro = "LIVROCAIXA") {
        Insere("INSERT INTO " + livro + " (ULTALT, NOMECOMPLETO, CREDITO, DEB1) VALUES (?, 'X', ?, ?)",
               {Data(dia), Reais(credito), Reais(debito)});
    }
    // The stored net LIQ_REAL is credit minus debit, and the three dollar columns are zero. ANO is
    // bound as text and MES as a 32-bit integer.
    static void Mes(const std::string& ano, int mes, double credito, double debito) {
        Insere(
            "INSERT INTO MENSAL (ANO, MES, CRED_REAL, DEB_REAL, LIQ_REAL, CRED_DOLAR, DEB_DOLAR, LIQUIDO) "
            "VALUES (?, ?, ?, ?, ?, 0, 0, 0)",
            {ano, static_cast<std::int32_t>(mes), Reais(credito), Reais(debito), Reais(credito - debito)});
    }
    // A rate counts only for the exact date it is stored under; the tests pick which day's rate a
    // month uses.
    static void Cotacao(const std::string& data, double valor) {
        Insere("INSERT INTO DOLAR (DATA, DOLAR) VALUES (?, ?)", {Data(data), Reais(valor)});
    }

    frmTelamens& Abre() {
        frmTelamens& janela = ui::App().Window<frmTelamens>();
        janela.Show();
        // The leading space and zero still unlock the window, so the typed code " 0321" is
        // accepted for "321".
        Digita(janela.Text1, " 0321");
        janela.PressKey(ui::vbKeyReturn);
        EXPECT_TRUE(janela.Desbloqueada());
        return janela;
    }

    // An absent answer (std::nullopt) to the year question ends the add with no month question;
    // see the out-of-range test.
    void Pergunta(const std::string& anoProposto, const std::optional<std::string>& ano,
                  const std::string& mesProposto = {}, const std::optional<std::string>& mes = std::nullopt) {
        dialogs.ExpectInput("Digite o ano a ser cadastrado.", ano)
            .WithTitle("Pesquisa no Livro Caixa")
            .WithDefault(anoProposto);
        if (!mesProposto.empty())
            dialogs.ExpectInput("Digite o número do mês a ser cadastrado.", mes)
                .WithTitle("Pesquisa no Livro Caixa")
                .WithDefault(mesProposto);
    }
};

TEST_F(MonthlyTest, OpensLockedAndUnlocksOnTheFirstRowOfTheYear) {
    // Rows 06/5, 07/1 and 07/2 set which row the window lands on once it is unlocked.
    Mes("06", 5, 10, 1);
    Mes("07", 1, 20, 2);
    Mes("07", 2, 30, 3);
    frmTelamens& janela = ui::App().Window<frmTelamens>();
    janela.Show();
    EXPECT_EQ(janela.Caption(), "Contabilidade Mensal");
    // While the window is locked, the code frame is shown, cmdAdd is hidden and Data1 is disabled.
    EXPECT_TRUE(janela.Frame2.Visible());
    EXPECT_FALSE(janela.cmdAdd.Visible());
    EXPECT_FALSE(janela.Data1.Enabled());
    janela.UserFocus(janela.Text1);
    janela.TypeText("999");
    janela.PressKey(ui::vbKeyReturn);
    // A wrong code keeps the window locked, and the code box can be typed into again.
    EXPECT_FALSE(janela.Desbloqueada());
    Digita(janela.Text1, "321");
    janela.PressKey(ui::vbKeyReturn);
    EXPECT_TRUE(janela.Desbloqueada());
    EXPECT_FALSE(janela.Frame2.Visible());
    EXPECT_TRUE(janela.cmdAdd.Visible());
    // The window lands on the "07" month 1 row, the second record.
    EXPECT_EQ(janela.txtAno.Text(), "07");
    EXPECT_EQ(janela.txtMes.Text(), "1");
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 2");
    // The chart starts with twelve zero months.
    EXPECT_EQ(janela.MSChart1.RowCount(), 12);
    EXPECT_EQ(janela.MSChart1.RowLabelAt(3), "Mar");
    EXPECT_EQ(janela.MSChart1.Value(12, 1), 0);
}

// Only the January 2007 entries of the current book count. Credits are 100 + 200,25 + 50 = 350,25,
// debits 10,5 + 40 = 50,5 and the net is 299,75. The entries of December 2006 and January 2008 and
// the old book's entry are left out.
TEST_F(MonthlyTest, AdicionarTotalsTheMonthFromTheCashBookInReaisAndDollars) {
    Mes("06", 12, 1, 0);
    Lancamento("30/12/2006", 999, 0);
    Lancamento("03/01/2007", 100, 10.5);
    Lancamento("20/01/2007", 200.25, 0);
    Lancamento("31/01/2007", 50, 40);
    Lancamento("05/01/2008", 777, 0);
    Lancamento("10/01/2007", 555, 0, "LIVROCAIXAVELHO");
    Cotacao("05/01/2007", 2.5);
    Cotacao("03/01/2007", 2.0);
    frmTelamens& janela = Abre();
    // Moving to the 06/12 row makes the proposal 01/2007.
    janela.Data1.Recordset().FindFirst("ANO = '06'");
    ASSERT_EQ(janela.txtMes.Text(), "12");

    Pergunta("2007", "2007", "01", "01");
    dialogs.ExpectMessage("Cadastrado os valores para 01/2007");
    janela.cmdAdd.UserClick();

    db::Database base = db::Database::Open(kBanco);
    db::Recordset linha = base.OpenRecordset("SELECT * FROM MENSAL WHERE ANO = '07' AND MES = 1");
    ASSERT_FALSE(linha.Eof());
    EXPECT_EQ(vb::CCur(linha.Value("CRED_REAL")), Reais(350.25));
    EXPECT_EQ(vb::CCur(linha.Value("DEB_REAL")), Reais(50.5));
    EXPECT_EQ(vb::CCur(linha.Value("LIQ_REAL")), Reais(299.75));
    // At the rate of the 3rd, the day of the month's first entry.
    EXPECT_EQ(vb::CCur(linha.Value("CRED_DOLAR")), Reais(175.125));
    EXPECT_EQ(vb::CCur(linha.Value("DEB_DOLAR")), Reais(25.25));
    EXPECT_EQ(vb::CCur(linha.Value("LIQUIDO")), Reais(149.875));
    // After the add, the window shows the new row's year in its two-digit form.
    EXPECT_EQ(janela.txtAno.Text(), "07");
}

TEST_F(MonthlyTest, AMonthWithEntriesOnItsLastDaysOnlyIsFoundAndTheOldBookServesWhenTheCurrentHasNone) {
    // April's entries are only in the current book, and May's are only in the old one.
    Lancamento("30/04/2006", 80, 0);
    Lancamento("12/05/2006", 45, 5, "LIVROCAIXAVELHO");
    Cotacao("30/04/2006", 2.0);
    Cotacao("31/05/2006", 2.5);
    frmTelamens& janela = Abre();

    // The seed row shown is month 1 of the year "1".
    Pergunta("2001", "2006", "02", "4");
    dialogs.ExpectMessage("Cadastrado os valores para 4/2006");
    janela.cmdAdd.UserClick();
    // May's only rate is on the 31st.
    Pergunta("2006", "2006", "05", "05");
    dialogs.ExpectMessage("Cadastrado os valores para 05/2006");
    janela.cmdAdd.UserClick();
    // The year "1" of the seed row sorts after "06".
    EXPECT_EQ(Coluna("MENSAL", "CRED_REAL"), (std::vector<std::string>{"80", "45", ""}));
    // April: 80 / 2,0 = 40. May: 45 / 2,5 = 18, using the rate of the 31st.
    EXPECT_EQ(Coluna("MENSAL", "CRED_DOLAR"), (std::vector<std::string>{"40", "18", ""}));

    // "05" as answered is not in the month 5 written as "5": the window stays on April.
    Pergunta("2006", "2006", "05", "6");
    // There are no June entries in either book, so nothing is stored.
    dialogs.ExpectMessage("Registros não localizados");
    janela.cmdAdd.UserClick();
}

TEST_F(MonthlyTest, AMonthWithoutADollarRateTakesTheTypedRateOrStoresNothing) {
    Lancamento("10/03/2006", 300, 100);
    Lancamento("10/04/2006", 90, 0);
    frmTelamens& janela = Abre();
    // There are no rates at all. March nets 300 − 100 = 200, and the typed rate "2,5" gives 200 /
    // 2,5 = 80.
    Pergunta("2001", "2006", "02", "3");
    dialogs.ExpectInput("Cotação do dólar não localizada para 3/2006. Digite a cotação (R$ por US$):", "2,5")
        .WithTitle("Pesquisa no Livro Caixa")
        .WithDefault("");
    dialogs.ExpectMessage("Cadastrado os valores para 3/2006");
    janela.cmdAdd.UserClick();
    EXPECT_EQ(Coluna("MENSAL", "LIQUIDO")[0], "80");

    Pergunta("2006", "2006", "04", "4");
    // Giving no rate stores no row for April. Only the March row and the seed row remain.
    dialogs.ExpectInput("Cotação do dólar não localizada para 4/2006. Digite a cotação (R$ por US$):", std::nullopt);
    dialogs.ExpectMessage("Sem a cotação do dólar os valores de 4/2006 não foram cadastrados");
    janela.cmdAdd.UserClick();
    EXPECT_EQ(Coluna("MENSAL", "MES"), (std::vector<std::string>{"3", "1"}));
}

TEST_F(MonthlyTest, AnswersOutOfRangeEndSilentlyAndASecondRowOfAMonthIsRefused) {
    Lancamento("03/01/2007", 100, 0);
    Cotacao("03/01/2007", 2.0);
    // Rows for 99/12 and 07/1, with the seed row, make three rows. The 07/1 row is the duplicate
    // refused below.
    Mes("99", 12, 1, 0);
    Mes("07", 1, 5, 0);
    frmTelamens& janela = Abre();
    // The proposal after December of "99" is the year "100" and the month "01".
    janela.Data1.Recordset().FindFirst("ANO = '99'");

    // No answer, the year "06", and the months 13 and 0 each end the add with no dialog.
    Pergunta("100", std::nullopt);
    janela.cmdAdd.UserClick();
    Pergunta("100", "06");
    janela.cmdAdd.UserClick();
    Pergunta("100", "2007", "01", "13");
    janela.cmdAdd.UserClick();
    Pergunta("100", "2007", "01", "0");
    janela.cmdAdd.UserClick();
    // The year 20000 is accepted and the month 1 is asked. The date built from them then fails the
    // check, and that message is shown.
    Pergunta("100", "20000", "01", "1");
    dialogs.ExpectMessage("A data de pesquisa (1/1/00) não é válida");
    janela.cmdAdd.UserClick();

    Pergunta("100", "2007", "01", "1");
    // A second 07/1 row breaks the table's uniqueness, so the database error 3022 is shown as a
    // critical box titled by the routine.
    dialogs.ExpectMessage(std::string("Aviso: ") + db::ErrorDescription(3022))
        .WithTitle("Rotina cmdAdd_Click")
        .WithStyle(ui::vbCritical);
    janela.cmdAdd.UserClick();
    // The seed row and the two rows added here are all that is stored.
    EXPECT_EQ(Coluna("MENSAL", "ANO").size(), 3U);
    // The refused row stays on screen; Restaurar drops it.
    EXPECT_EQ(janela.txtAno.Text(), "07");
    janela.cmdRefresh.UserClick();
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 1");
}

TEST_F(MonthlyTest, ClosingWithARefusedRowKeepsTheWindowOpenUntilTheRowIsRestored) {
    Mes("07", 1, 5, 0);
    frmTelamens& janela = Abre();
    // The unsaved duplicate row is built directly on the record set, so no add dialog is involved.
    janela.Data1.Recordset().AddNew();
    Digita(janela.txtAno, "07");
    Digita(janela.txtMes, "1");
    dialogs.ExpectMessage(std::string("Aviso: ") + db::ErrorDescription(3022))
        .WithTitle("Rotina Form_Unload")
        .WithStyle(ui::vbCritical);
    // The refused save happens while the window unloads, so the unload is stopped and the window
    // stays loaded.
    janela.cmdClose.UserClick();
    EXPECT_TRUE(janela.IsLoaded());

    janela.cmdRefresh.UserClick();
    janela.cmdClose.UserClick();
    EXPECT_FALSE(janela.IsLoaded());
    // The seed row and 07/1 are the only rows; the duplicate was never stored.
    EXPECT_EQ(Coluna("MENSAL", "ANO").size(), 2U);
}

TEST_F(MonthlyTest, SavingFillsDefaultsAndReformatsDollarBoxes) {
    frmTelamens& janela = Abre();
    // With only the seed row, declining the year question leaves the window on record 1.
    dialogs.ExpectInput("Digite o ano a ser cadastrado.", std::nullopt);
    janela.cmdAdd.UserClick();
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 1");

    janela.Data1.Recordset().AddNew();
    Digita(janela.txtAno, "0a8");
    // The "a" is dropped as it is typed, so the year box keeps only digits.
    EXPECT_EQ(janela.txtAno.Text(), "08");
    Digita(janela.txtMes, "3");
    Digita(janela.txtCredito, "1234,5");
    janela.UserFocus(janela.txtLiquido);
    // Leaving the credit box puts in the thousands dot and two decimals.
    EXPECT_EQ(janela.txtCredito.Text(), "1.234,50");
    janela.cmdUpdate.UserClick();
    // "08" sorts before the seed's "1", so the new row is first in the column.
    EXPECT_EQ(Coluna("MENSAL", "ANO").front(), "08");
    EXPECT_EQ(Coluna("MENSAL", "LIQUIDO").front(), "0");
    // The credit box writes CRED_DOLAR, not CRED_REAL. LIQUIDO is stored as 0 because no net was
    // typed.
    EXPECT_EQ(Coluna("MENSAL", "CRED_DOLAR").front(), "1234,5");
    EXPECT_EQ(Coluna("MENSAL", "CRED_REAL").front(), "");
    // A row added to the open record set stands after the rows it held.
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 2");
}

TEST_F(MonthlyTest, TheYearListingWithTotalsAveragesAndChart) {
    Mes("06", 3, 1234.56, 200);
    Mes("06", 4, 100, 300);
    Mes("06", 5, 2000000, 0);
    Mes("07", 1, 9, 9);
    frmTelamens& janela = Abre();

    janela.UserFocus(janela.TxtLocalizarMes);
    // "13" is not a month, so the box refuses it and stays empty.
    janela.TypeText("13");
    EXPECT_EQ(janela.TxtLocalizarMes.Text(), "");
    Digita(janela.TxtLocalizarMes, "0");
    dialogs.ExpectMessage("O mês não é válido.");
    // Each invalid month or year stops the search with its own message.
    janela.LocalizarAnoMes.UserClick();
    Digita(janela.TxtLocalizarMes, "4");
    dialogs.ExpectMessage("O ano não é válido.");
    janela.LocalizarAnoMes.UserClick();

    Digita(janela.TxtLocalizarAno, "06");
    janela.LocalizarAnoMes.UserClick();
    EXPECT_EQ(janela.txtMes.Text(), "4");
    // Totals are 2.001.334,56, 500,00 and 2.000.834,56 over three rows, so the averages are these
    // divided by 3. For example, 500 / 3 = 166,666… shows as 166,67. The 07 row is left out.
    EXPECT_EQ(janela.ListaAnual.Text(),
              "Mês/Ano> Crédito    Débito     Líquido (R$)\r\n"
              "3/06>    1.234,56   200,00     1.034,56\r\n"
              "4/06>    100,00     300,00     -200,00\r\n"
              "5/06>    2.000.000,00 0,00       2.000.000,00\r\n"
              "\r\n"
              "Crédito Total: R$ 2.001.334,56\r\n"
              "Débito Total:  R$ 500,00\r\n"
              "Líquido Total: R$ 2.000.834,56\r\n"
              "Crédito Médio: R$ 667.111,52\r\n"
              "Débito Médio:  R$ 166,67\r\n"
              "Líquido Médio: R$ 666.944,85");
    EXPECT_EQ(janela.MSChart1.TitleText(), "Rendimentos Mensais - 06");
    EXPECT_EQ(janela.MSChart1.Value(3, 1), 1234.56) << "the cents are plotted";
    EXPECT_EQ(janela.MSChart1.Value(4, 1), 100);
    // January has no 06 row and is plotted as 0.
    EXPECT_EQ(janela.MSChart1.Value(1, 1), 0);

    // A year with no rows; a one-digit year matches no stored "06".
    Digita(janela.TxtLocalizarAno, "6");
    janela.LocalizarAnoMes.UserClick();
    // With no rows, the totals and averages show 0,00 and no division fails.
    EXPECT_EQ(janela.ListaAnual.Text(),
              "Mês/Ano> Crédito    Débito     Líquido (R$)\r\n\r\n"
              "Crédito Total: R$ 0,00\r\nDébito Total:  R$ 0,00\r\nLíquido Total: R$ 0,00\r\n"
              "Crédito Médio: R$ 0,00\r\nDébito Médio:  R$ 0,00\r\nLíquido Médio: R$ 0,00");
    // Listing an empty year clears the month plotted before it.
    EXPECT_EQ(janela.MSChart1.Value(3, 1), 0);
}

TEST_F(MonthlyTest, TheSeedRowStopsTheListingWithTheErrorBox) {
    frmTelamens& janela = Abre();
    Digita(janela.TxtLocalizarAno, "1");
    Digita(janela.TxtLocalizarMes, "1");
    // The seed row's empty amounts stop the listing with error 94, shown in a box titled by the
    // routine.
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(94)).WithTitle("Rotina LocalizarAnoMes_Click");
    janela.LocalizarAnoMes.UserClick();
    EXPECT_EQ(janela.ListaAnual.Text(), "Mês/Ano> Crédito    Débito     Líquido (R$)");
    // The mouse pointer is set back to the default even after the error.
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
}

}  // namespace
