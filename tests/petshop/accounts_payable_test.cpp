/*
 * Tests the pet shop's accounts-payable window on the fixture's database. Each test starts with
 * one unpaid bill due a week from today, opens the window, drives its controls and reads the
 * ContasPagar, CaixaPetShop and AGENDA tables back. Booking a paid part adds its amount and text
 * to the cash-book row of the bill's due date, the agenda button writes a reminder, and the report
 * writes a text file that opens in Notepad through a recording launcher. The boxes the window
 * shows are queued on dialogs before the click that raises them.
 */
#include "petshop/accounts_payable.h"
#include "petshop_fixture.h"

#include "platform/fs/files.h"
#include "platform/fs/textfile.h"
#include "platform/shell/launcher.h"
#include "platform/vb/clock.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"

namespace {

using petshop::ContasPagar;

class AccountsPayableTest : public PetShopTest {
protected:
    // The report folder and an empty notepad.exe must exist for the report to be written and
    // opened. Deleting the fixture's bills leaves exactly one: a purchase of 150 and expenses of
    // 20, both unpaid.
    AccountsPayableTest() {
        fs::MkDir("C:\\Impressos");
        fs::MkDir("C:\\WINDOWS");
        fs::MkDir("C:\\WINDOWS\\system32");
        fs::TextFile(kNotepad, fs::TextFile::Mode::Output).Close();
        Insere("DELETE FROM ContasPagar", {});
        Insere(
            "INSERT INTO ContasPagar (DtParaPgto, ValorCompra, RelCompra, ValorDespesas, RelDespesas, PagoCompra, "
            "PagoDespesas) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {vencimento, 150.0, "Fornecedor D'Ávila", 20.0, "Luz", false, false});
    }

    static constexpr const char* kNotepad = "C:\\WINDOWS\\system32\\notepad.exe";

    // Showing the window loads it onto its first record.
    static ContasPagar& Abre() {
        ContasPagar& janela = ui::App().Window<ContasPagar>();
        janela.Show();
        return janela;
    }

    // The day row of the date, as the database holds it.
    struct Dia {
        bool existe = false;
        double compras = 0;
        double despesas = 0;
        std::string relCompras;
        std::string relDespesas;
    };
    // Scans every cash-book row and keeps the first whose ULTALT falls on the same day, whatever
    // the time; Null texts read as empty. When no row matches, it returns existe false with zero
    // amounts.
    static Dia DiaDoCaixa(const vb::Date& data) {
        db::Database banco = db::Database::Open(kBanco);
        db::Recordset dias = banco.OpenRecordset("CaixaPetShop");
        for (; !dias.Eof(); dias.MoveNext()) {
            if (vb::DateDiff("d", vb::CDate(dias.Value("ULTALT")), data) != 0) continue;
            auto texto = [&](const char* campo) {
                const vb::Variant valor = dias.Value(campo);
                return vb::IsNull(valor) ? std::string() : vb::CStr(valor);
            };
            return {true, vb::CDbl(dias.Value("DESPESASCOMPRAS")), vb::CDbl(dias.Value("OUTRASDESPESAS")),
                    texto("RELATCOMPRAS"), texto("RELATDESPESAS")};
        }
        return {};
    }

    // Queues Yes to the confirmation before the click; part 0 books the purchase and part 1 the
    // expenses.
    void Contabiliza(ContasPagar& janela, int parte) {
        dialogs.ExpectMessage("Copiar valores para contabilidade?", ui::vbYes)
            .WithTitle("Contabilidade do Pet Shop")
            .WithStyle(ui::vbYesNo);
        janela.CmdContab[parte].UserClick();
    }

    // Both dates are fixed when the test is built, so every check compares against the same day.
    const vb::Date hoje = vb::Today();
    const vb::Date vencimento = vb::DateAdd("d", 7, vb::Today());
    shell::RecordingLauncher launcher;
    // Declared after the launcher, so the scope ends before the launcher it points to is
    // destroyed.
    shell::ScopedLauncher scopedLauncher{launcher};
};

TEST_F(AccountsPayableTest, OpensOnTheUnpaidBillsWithTheBookingButtonsHidden) {
    Insere("INSERT INTO ContasPagar (DtParaPgto, PagoCompra, PagoDespesas) VALUES (?, ?, ?)", {hoje, true, true});
    ContasPagar& janela = Abre();
    EXPECT_EQ(janela.Caption(), "Contas a Pagar");
    // Check1 starts ticked, so only unpaid bills are listed, and the paid bill due today is left
    // out of the count.
    EXPECT_EQ(janela.Check1.Value(), 1);
    EXPECT_EQ(janela.txtFields[4].Text(), vb::ShortDate(vencimento));
    EXPECT_EQ(janela.txtFields[2].Text(), "Fornecedor D'Ávila");
    EXPECT_EQ(janela.Data1.Recordset().RecordCount(), 1);
    EXPECT_EQ(janela.Data1.Caption().rfind("Registro - Posição: ", 0), 0U);
    EXPECT_FALSE(janela.CmdContab[0].Visible());
    EXPECT_FALSE(janela.CmdContab[1].Visible());

    janela.Check1.UserClick();
    // MoveLast makes RecordCount count every row, now that both bills are listed.
    janela.Data1.Recordset().MoveLast();
    EXPECT_EQ(janela.Data1.Recordset().RecordCount(), 2);

    // A double-click puts today's date in the due-date field, and the Up key moves it one day
    // later.
    janela.txtFields[4].UserDblClick();
    EXPECT_EQ(janela.txtFields[4].Text(), vb::ShortDate(hoje));
    janela.UserFocus(janela.txtFields[4]);
    janela.PressKey(ui::vbKeyUp);
    EXPECT_EQ(janela.txtFields[4].Text(), vb::ShortDate(vb::DateAdd("d", 1, hoje)));
}

TEST_F(AccountsPayableTest, PaidPartsAreBookedIntoTheDayRowOfTheDueDate) {
    // Sets up an existing day row with 100 and "Ração" for the due date, so booking adds to it
    // instead of making a new one.
    Insere("INSERT INTO CaixaPetShop (ULTALT, DESPESASCOMPRAS, RELATCOMPRAS) VALUES (?, ?, ?)",
           {vencimento, vb::CurrencyFromUnits(100), "Ração"});
    ContasPagar& janela = Abre();
    janela.CheckPgCompra.UserClick();
    EXPECT_TRUE(janela.CmdContab[0].Visible());
    Contabiliza(janela, 0);
    Dia dia = DiaDoCaixa(vencimento);
    // 100 already on the row plus the bill's 150 gives 250, and the text is appended after a
    // CR-LF.
    EXPECT_DOUBLE_EQ(dia.compras, 250);
    EXPECT_EQ(dia.relCompras, "Ração\r\nFornecedor D'Ávila");

    janela.CheckPagoDespesa.UserClick();
    Contabiliza(janela, 1);
    dia = DiaDoCaixa(vencimento);
    EXPECT_DOUBLE_EQ(dia.despesas, 20);
    // The row had no expense text, yet the appended text still starts with CR-LF.
    EXPECT_EQ(dia.relDespesas, "\r\nLuz");
    EXPECT_EQ(dia.relCompras, "Ração\r\nFornecedor D'Ávila");

    // Each click books again.
    Contabiliza(janela, 1);
    // The second booking adds 20 again, giving 40.
    EXPECT_DOUBLE_EQ(DiaDoCaixa(vencimento).despesas, 40);

    janela.CheckPagoDespesa.UserClick();
    EXPECT_FALSE(janela.CmdContab[1].Visible());
}

TEST_F(AccountsPayableTest, ADayWithoutARowGetsOneAndAZeroOrBadAmountBooksNothing) {
    const vb::Date outroDia = vb::DateAdd("d", 3, vencimento);
    ContasPagar& janela = Abre();
    // No row exists for the new date, so the booking creates one whose text has no leading line
    // break.
    janela.txtFields[4].SetText(vb::ShortDate(outroDia));
    janela.CheckPgCompra.UserClick();
    Contabiliza(janela, 0);
    const Dia dia = DiaDoCaixa(outroDia);
    ASSERT_TRUE(dia.existe);
    EXPECT_DOUBLE_EQ(dia.compras, 150);
    EXPECT_DOUBLE_EQ(dia.despesas, 0);
    EXPECT_EQ(dia.relCompras, "Fornecedor D'Ávila");

    // An amount of 0, the text "abc" and an empty date each book nothing. No confirmation is
    // queued for these clicks, so none of them reaches the question; "abc" shows the type-mismatch
    // box instead.
    janela.txtFields[0].SetText("0");
    janela.CmdContab[0].UserClick();
    janela.txtFields[0].SetText("abc");
    dialogs.ExpectMessage(vb::ErrorDescription(vb::err::TypeMismatch)).WithTitle("CmdContab").WithStyle(ui::vbOKOnly);
    janela.CmdContab[0].UserClick();
    janela.txtFields[0].SetText("150");
    janela.txtFields[4].SetText("");
    janela.CmdContab[0].UserClick();
    EXPECT_DOUBLE_EQ(DiaDoCaixa(outroDia).compras, 150);
}

TEST_F(AccountsPayableTest, AgendaTextSkipsAOneCharacterPurchaseText) {
    ContasPagar& janela = Abre();
    // With a one-character purchase text, the reminder holds only the expense text, after a CR-LF.
    janela.txtFields[2].SetText("X");
    dialogs.ExpectMessage("Gravado compromisso");
    janela.Command1.UserClick();
    db::Database banco = db::Database::Open(kBanco);
    db::Recordset agenda = banco.OpenRecordset("AGENDA");
    bool achou = false;
    for (; !agenda.Eof(); agenda.MoveNext()) {
        if (vb::DateDiff("d", vb::CDate(agenda.Value("DATA")), vencimento) != 0) continue;
        achou = true;
        EXPECT_EQ(vb::CStr(agenda.Value("COMPROMISSOS")), "\r\nLuz");
    }
    EXPECT_TRUE(achou);
}

TEST_F(AccountsPayableTest, ListOfUnpaidBillsShowsOnlyTheUnpaidParts) {
    // Adds a second bill with its purchase paid, so the report must leave "Areia" out and keep
    // "Água".
    Insere(
        "INSERT INTO ContasPagar (DtParaPgto, RelCompra, RelDespesas, PagoCompra, PagoDespesas) VALUES (?, ?, ?, ?, ?)",
        {vb::DateAdd("d", 1, vencimento), "Areia", "Água", true, false});
    ContasPagar& janela = Abre();
    janela.MenuRelatorio.Choose();
    fs::TextFile arquivo("C:\\Impressos\\ContasPagar.txt", fs::TextFile::Mode::Input);
    const std::string estrelas(24, '*');
    // Each bill is a block framed by 24 asterisks, holding the due date and its unpaid texts,
    // separated by blank lines.
    const std::string esperado = "CONTAS A PAGAR\r\n\r\n \r\n\r\n" +
                                 ("\r\n" + estrelas + "\r\n\r\n" + vb::ShortDate(vencimento) +
                                  "\r\n\r\nFornecedor D'Ávila\r\n\r\nLuz\r\n\r\n\r\n" + estrelas + "\r\n\r\n") +
                                 ("\r\n" + estrelas + "\r\n\r\n" + vb::ShortDate(vb::DateAdd("d", 1, vencimento)) +
                                  "\r\n\r\nÁgua\r\n\r\n\r\n" + estrelas + "\r\n\r\n");
    EXPECT_EQ(arquivo.ReadToEnd(), esperado);
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started().front().program, kNotepad);
    // The report's path is passed as the editor's last argument.
    EXPECT_EQ(launcher.Started().front().arguments.back(), "C:\\Impressos\\ContasPagar.txt");
}

// The bill on screen was deleted at another workstation: the list waits for a bill that can be saved.
TEST_F(AccountsPayableTest, TheListWaitsWhileTheBillOnScreenCannotBeSaved) {
    ContasPagar& janela = Abre();
    // Typing makes the record dirty; deleting every bill behind the window makes saving it fail
    // with the deleted-record error.
    Digita(janela.txtFields[2], "Outro fornecedor");
    Insere("DELETE FROM ContasPagar");
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::RecordDeleted))
        .WithTitle("Rotina MenuRelatorio_Click")
        .WithStyle(ui::vbCritical);
    janela.MenuRelatorio.Choose();
    // The failed save stops the report before the editor is launched.
    EXPECT_TRUE(launcher.Started().empty());
}

TEST_F(AccountsPayableTest, TheOnlyUnpaidBillMayGoWhilePaidOnesRemainButNeverTheLastRow) {
    Insere("INSERT INTO ContasPagar (DtParaPgto, PagoCompra, PagoDespesas) VALUES (?, ?, ?)", {hoje, true, true});
    ContasPagar& janela = Abre();
    // The only unpaid bill may be deleted because the paid bill keeps the table from emptying.
    dialogs.ExpectMessage("Excluir o registro de " + vb::ShortDate(vencimento) + "?", ui::vbYes);
    dialogs.ExpectMessage("Excluido Registro");
    janela.cmdDelete.UserClick();
    EXPECT_EQ(Coluna("ContasPagar", "Contador").size(), 1U);

    janela.Check1.UserClick();
    // Once all bills are listed, deleting the last remaining row is refused with a message, and
    // the count stays at 1.
    dialogs.ExpectMessage("Excluir o registro de " + vb::ShortDate(hoje) + "?", ui::vbYes);
    dialogs.ExpectMessage("Necessário ter no mínimo 1 registro");
    janela.cmdDelete.UserClick();
    EXPECT_EQ(Coluna("ContasPagar", "Contador").size(), 1U);
}

}  // namespace
