/*
 * Tests the client record window's account tab, index 8. The money field is reformatted and dates
 * are expanded or rejected as focus moves. Ticking the debtor box shows the owed field and
 * recolours the name, and unticking asks about payment. A double click builds a consultation line,
 * and the benefit button looks up a convention. The cash-book button writes to LIVROCAIXA. Book
 * seeds that table directly. The tests drive the window with focus moves and clicks after queueing
 * the dialogs each action raises.
 */
#include "platform/vb/currency.h"
#include "platform/vb/text.h"
#include "record_fixture.h"

namespace {

using clientrecord::frmTelaClieData1;

class AccountTabTest : public RecordTest {
protected:
    // Opens its own connection for one insert with date, name, credit and owed amount.
    static void Book(const vb::Date& day, const std::string& name, double credit, double owed) {
        db::Database database = db::Database::Open(Database());
        database.Execute("INSERT INTO LIVROCAIXA (ULTALT, NOMECOMPLETO, CREDITO, VALORATUAL) VALUES (?, ?, ?, ?)",
                         {day, name, credit, owed});
    }
};

TEST_F(AccountTabTest, MoneyDatesAndTheDebtorState) {
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(8);
    window.UserFocus(window.txtCredito);
    window.txtCredito.SetText("");
    // Only digits and the comma survive typing: "1.234,5a" becomes "1234,5". Leaving the field
    // formats it with a thousands dot and two decimals, "1.234,50".
    window.TypeText("1.234,5a");
    EXPECT_EQ(window.txtCredito.Text(), "1234,5");
    window.UserFocus(window.txtHaver.Visible() ? window.txtHaver : window.txtUltAlt);
    EXPECT_EQ(window.txtCredito.Text(), "1.234,50");
    window.UserFocus(window.txtCredito);
    // An emptied money field becomes "0,00" on leaving.
    window.txtCredito.SetText("");
    window.UserFocus(window.txtUltAlt);
    EXPECT_EQ(window.txtCredito.Text(), "0,00");

    // A two-digit year is expanded on leaving: "1/2/26" becomes "01/02/2026".
    window.txtUltAlt.SetText("1/2/26");
    window.UserFocus(window.txtReferente);
    EXPECT_EQ(window.txtUltAlt.Text(), "01/02/2026");
    window.UserFocus(window.txtUltAlt);
    // An impossible date raises a message on leaving and clears the field.
    window.txtUltAlt.SetText("32/13/2026");
    dialogs.ExpectMessage("A data da consulta não é valida");
    window.UserFocus(window.ComboVet);
    EXPECT_EQ(window.txtUltAlt.Text(), "");

    EXPECT_FALSE(window.txtHaver.Visible());
    window.UserFocus(window.ChkDevedor);
    // Ticking shows the owed field and its label, turns the name bold in colour 0x0000FF, and
    // gives LabelNome[3] the same colour.
    window.ChkDevedor.UserClick();
    EXPECT_TRUE(window.txtHaver.Visible());
    EXPECT_TRUE(window.lblLabels[22].Visible());
    EXPECT_EQ(window.TxtNome.ForeColor(), 0x0000FFU);
    EXPECT_TRUE(window.TxtNome.Font().bold);
    EXPECT_EQ(window.LabelNome[3].ForeColor(), 0x0000FFU);

    // Unticked on leaving: the payment question; No ticks it again.
    window.ChkDevedor.UserClick();
    EXPECT_FALSE(window.txtHaver.Visible());
    // No leaves the box ticked again with the owed field shown.
    dialogs.ExpectMessage("O Sr(a) ANA D'ÁVILA pagou o valor em haver? ", ui::vbNo)
        .WithTitle("DEVEDOR")
        .WithStyle(ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2);
    window.UserFocus(window.txtCredito);
    EXPECT_EQ(window.ChkDevedor.Value(), ui::vbChecked);
    EXPECT_TRUE(window.txtHaver.Visible());
    window.txtHaver.SetText("50,00");
    window.txtDataDivida.SetText("01/12/2026");
    window.UserFocus(window.ChkDevedor);
    window.ChkDevedor.UserClick();
    // Yes zeroes the owed amount, clears the debt date and sets the name's colour to 0x800000.
    dialogs.ExpectMessage("O Sr(a) ANA D'ÁVILA pagou o valor em haver? ", ui::vbYes);
    window.UserFocus(window.txtCredito);
    EXPECT_EQ(window.txtHaver.Text(), "0,00");
    EXPECT_EQ(window.txtDataDivida.Text(), "");
    EXPECT_EQ(window.TxtNome.ForeColor(), 0x800000U);

    // A debtor stored shows red when his row comes up.
    window.ChkDevedor.SetValue(ui::vbChecked);
    // Saving a ticked record, then moving away and back, shows the owed field and the coloured
    // label again.
    window.MenuSalvar.Choose();
    window.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_FALSE(window.txtHaver.Visible());
    window.Data1.UserMove(ui::vbDataActionMovePrevious);
    EXPECT_TRUE(window.txtHaver.Visible());
    EXPECT_EQ(window.LabelNome[0].ForeColor(), 0x0000FFU);
}

TEST_F(AccountTabTest, ConsultationLineAndBenefit) {
    {
        db::Database database = db::Database::Open(Database());
        database.Execute("INSERT INTO CONVENIOS (CONVENIO, BENEFICIO) VALUES ('UNIPET', '10% nas consultas')");
        database.Execute("INSERT INTO CONVENIOS (CONVENIO) VALUES ('UNIVET')");
    }
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(8);
    window.ComboVet.SetText("DR. FULANO DE TAL");
    window.txtReferente.SetText("VACINA");
    // A double click appends a line on a new line: today's date, "FUL" from the vet's name,
    // "(REX)" and "CONSULTA". The vet is also stored on the client's row.
    window.txtReferente.UserDblClick();
    EXPECT_EQ(window.txtReferente.Text(), "VACINA\r\n12/12/2026. FUL(REX).CONSULTA");
    EXPECT_EQ(vb::CStr(Stored("CLIENTES", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}, "VETERINARIO")), "DR. FULANO DE TAL");
    window.txtDataUltVac2.SetText("12/12/2026");
    window.ComboUltVac2.SetText("RAIVA");
    window.txtReferente.SetText("");
    window.txtReferente.UserDblClick();
    // An empty field gets no leading line break. A last vaccine dated today names that vaccine
    // instead of CONSULTA.
    EXPECT_EQ(window.txtReferente.Text(), "12/12/2026. FUL(REX).RAIVA");

    window.ComboConvenio.SetText("uni");
    // "uni" brings up UNIPET's benefit in a box titled with the typed text. "UNIV" finds a
    // convention without a benefit, and blanks find nothing, so neither shows a box.
    dialogs.ExpectMessage("10% nas consultas").WithTitle("uni").WithStyle(ui::vbOKOnly);
    window.ComandoBeneficio.UserClick();
    window.ComboConvenio.SetText("UNIV");
    window.ComandoBeneficio.UserClick();  // no benefit: nothing shown
    window.ComboConvenio.SetText("  ");
    window.ComandoBeneficio.UserClick();
}

TEST_F(AccountTabTest, PostingToTheCashBook) {
    // A row for another name dated the 11th, so the book already holds an earlier day.
    Book(vb::DateSerial(2026, 12, 11), "OUTRO", 10, 0);
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(8);
    window.txtCredito.SetText("80,00");
    window.TxtCidade.SetText("CAMPINAS");
    window.ComboVet.SetText("DRA. BELTRANA");
    window.txtReferente.SetText("VACINA\r\n12/12/2026. BEL(REX).CONSULTA");
    window.txtUltAlt.SetText("11/12/2026");

    // The consultation date differs from today. Cancel ends with "Operação cancelada" and writes
    // nothing.
    dialogs.ExpectMessage("A data da consulta não é a data de hoje. Alterá-la para 12/12/2026?", ui::vbCancel)
        .WithTitle("Livro Caixa")
        .WithStyle(ui::vbYesNoCancel + ui::vbCritical);
    dialogs.ExpectMessage("Operação cancelada");
    window.ComandoLivroCaixa.UserClick();

    dialogs.ExpectMessage("A data da consulta não é a data de hoje. Alterá-la para 12/12/2026?", ui::vbYes);
    dialogs.ExpectMessage("Gravar no Livro Caixa?", ui::vbYes).WithStyle(ui::vbYesNo + ui::vbQuestion);
    // The default is the last line's text after the date and initials. The lowercase answer is
    // stored uppercase, as the OBSDIVIDA check shows.
    dialogs.ExpectInput("Referente:", "(rex).consulta")
        .WithTitle("Livro Caixa - Serviços Prestados")
        .WithDefault("(REX).CONSULTA");
    window.ComandoLivroCaixa.UserClick();
    EXPECT_EQ(window.txtUltAlt.Text(), "12/12/2026");
    ASSERT_EQ(Count("LIVROCAIXA", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}), 1);
    EXPECT_EQ(vb::CStr(Stored("LIVROCAIXA", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}, "OBSDIVIDA")), "(REX).CONSULTA");
    EXPECT_EQ(vb::CCur(Stored("LIVROCAIXA", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}, "CREDITO")), vb::CCur(80.0));
    EXPECT_EQ(vb::CStr(Stored("LIVROCAIXA", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}, "CIDADE")), "CAMPINAS");
    EXPECT_EQ(vb::CStr(Stored("LIVROCAIXA", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}, "VETERINARIO")), "DRA. BELTRANA");
    EXPECT_EQ(vb::CDate(Stored("LIVROCAIXA", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}, "ULTALT")),
              vb::DateSerial(2026, 12, 12));

    // The same again asks; No writes nothing. One cent more is another entry.
    dialogs.ExpectMessage("Gravar no Livro Caixa?", ui::vbYes);
    // Identical data is detected and asks before a second entry; No writes nothing.
    dialogs.ExpectMessage("Já existe um registro com esses dados. Gravar outro igual?", ui::vbNo)
        .WithTitle("Livro Caixa - Registro já Gravado.")
        .WithStyle(ui::vbYesNo + ui::vbQuestion);
    window.ComandoLivroCaixa.UserClick();
    window.txtCredito.SetText("80,01");
    dialogs.ExpectMessage("Gravar no Livro Caixa?", ui::vbYes);
    // Cancelling the description writes nothing, so the count stays at 1 despite the changed
    // amount.
    dialogs.ExpectInput("Referente:", std::nullopt);
    window.ComandoLivroCaixa.UserClick();
    EXPECT_EQ(Count("LIVROCAIXA", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}), 1);

    // A debtor without a debt date gets today's.
    window.ChkDevedor.SetValue(ui::vbChecked);
    window.txtHaver.SetText("20,00");
    dialogs.ExpectMessage("Gravar no Livro Caixa?", ui::vbYes);
    dialogs.ExpectInput("Referente:", "x");
    window.ComandoLivroCaixa.UserClick();
    // The debt date is filled with today's date before writing, giving the second entry.
    EXPECT_EQ(window.txtDataDivida.Text(), "12/12/2026");
    EXPECT_EQ(Count("LIVROCAIXA", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}), 2);

    // A consultation dated before the book's last day is not checked against it.
    window.txtUltAlt.SetText("11/12/2026");
    window.txtCredito.SetText("10,00");
    window.txtHaver.SetText("0,00");
    // No keeps the earlier date with "Mantida a data" and still writes a third entry.
    dialogs.ExpectMessage("A data da consulta não é a data de hoje. Alterá-la para 12/12/2026?", ui::vbNo);
    dialogs.ExpectMessage("Mantida a data");
    dialogs.ExpectMessage("Gravar no Livro Caixa?", ui::vbYes);
    dialogs.ExpectInput("Referente:", "y");
    window.ComandoLivroCaixa.UserClick();
    EXPECT_EQ(Count("LIVROCAIXA", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}), 3);

    // A money text that is no number ends in the posting's box, with nothing written.
    window.txtUltAlt.SetText("12/12/2026");
    window.txtCredito.SetText(",");
    dialogs.ExpectMessage("Gravar no Livro Caixa?", ui::vbYes);
    // A comma alone is no number. The error box is titled with the click routine's name and
    // nothing is written.
    dialogs.ExpectMessage("Aviso: Tipos incompatíveis").WithTitle("ComandoLivroCaixa_Click").WithStyle(ui::vbCritical);
    window.ComandoLivroCaixa.UserClick();
    EXPECT_EQ(Count("LIVROCAIXA", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}), 3);
}

}  // namespace
