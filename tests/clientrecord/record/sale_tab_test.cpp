/*
 * Checks the sale tab (tab 7) of the client record window. It covers item lookup and running
 * totals in the sale list, the limits on lines, and the sale that writes to the owner's account
 * text and lowers the stock. It also covers the printed report of services and products. The
 * fixture adds three PetShop items, one with no stock value and one whose name only starts with a
 * service typed by hand. Report tests use a Qt application so the printer measures real fonts. The
 * recording or PDF printer then shows what came out on each page.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/module_state.h"
#include "platform/ui/qt/qt_fixture.h"
#include "platform/vb/text.h"
#include "record_fixture.h"
#include "support/long_clinic.h"
#include "support/pdf_ink.h"

namespace {

using clientrecord::frmTelaClieData1;

class SaleTabTest : public RecordTest {
protected:
    // Items are inserted before any window opens, so they are present when the item list is first
    // filled.
    SaleTabTest() {
        db::Database database = db::Database::Open(Database());
        database.Execute("INSERT INTO PetShop (ITEM, CODIGO, PVENDA, ESTOQUE) VALUES ('RAÇÃO GATO', '789', 10, 20)");
        // COLEIRA has a NULL stock. It shows as "0" and, after one unit is sold, is stored as -1.
        database.Execute(
            "INSERT INTO PetShop (ITEM, CODIGO, PVENDA, ESTOQUE) VALUES ('COLEIRA D''ÁVILA', 'C1', 20, NULL)");
        database.Execute("INSERT INTO PetShop (ITEM, PVENDA, ESTOQUE) VALUES ('CONSULTA EXTRA PLUS', 70, 4)");
    }

    // Fills item and units, then clicks Adicionar, as a user adding one sale line would.
    static void Add(frmTelaClieData1& window, const std::string& item, const std::string& units) {
        window.ComboItem.SetText(item);
        window.TextoUnidades.SetText(units);
        window.Adicionar.UserClick();
    }

    // Reads an item's stored ESTOQUE as a whole number after a sale.
    static long Stock(const std::string& item) { return vb::CLng(Stored("PetShop", "ITEM = ?", {item}, "ESTOQUE")); }
};

TEST_F(SaleTabTest, LookUpAddRemoveAndChange) {
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(7);
    EXPECT_FALSE(window.txtSubTotal.Enabled());
    // Typing the code "789" replaces it with the item's name and fills its price and stock.
    window.ComboItem.SetText("789");
    EXPECT_EQ(window.ComboItem.Text(), "RAÇÃO GATO");
    EXPECT_EQ(window.TextPreco.Text(), "10,00");
    EXPECT_EQ(window.txtEstoque.Text(), "20");
    window.ComboItem.SetText("COLEIRA D'ÁVILA");
    EXPECT_EQ(window.txtEstoque.Text(), "0");

    dialogs.ExpectMessage("Escolha o item e digite as unidades");
    // Adicionar with no item chosen only shows the message and adds no line.
    window.ComboItem.SetText("");
    window.Adicionar.UserClick();
    EXPECT_EQ(window.List1.ListCount(), 0);

    Add(window, "RAÇÃO GATO", "2");
    EXPECT_EQ(window.txtParcial.Text(), "20,00");
    EXPECT_EQ(window.txtSubTotal.Text(), "20,00");
    EXPECT_TRUE(window.txtSubTotal.Enabled());
    window.ComboItem.SetText("BANHO");
    window.TextPreco.SetText("15,50");
    // With the units left blank, the line is added for 1 unit and the field shows "1".
    window.TextoUnidades.SetText("");
    window.Adicionar.UserClick();
    EXPECT_EQ(window.TextoUnidades.Text(), "1");
    Add(window, "COLEIRA D'ÁVILA", "1");
    ASSERT_EQ(window.List1.ListCount(), 3);
    // A service typed by hand keeps the stock shown for the last product found.
    EXPECT_EQ(window.List1.List(1), "1      BANHO                       15,50     15,50     35,50     20   ");
    EXPECT_EQ(window.txtSubTotal.Text(), "55,50");
    window.Recebido.SetText("60");
    // Change is what was received minus the subtotal: 60 - 55,50 = 4,50.
    EXPECT_EQ(window.Troco.Text(), "4,50");

    // Removing line 2 sums the totals after it anew.
    window.List1.SetListIndex(1);
    dialogs.ExpectMessage("Remover BANHO                      R$ 15,50   ", ui::vbYes)
        .WithTitle("Vendas - Pet Shop")
        .WithStyle(ui::vbYesNo);
    window.CmdExcluirLinha.UserClick();
    ASSERT_EQ(window.List1.ListCount(), 2);
    EXPECT_EQ(window.txtSubTotal.Text(), "40      ");
    // With no line selected, the double-click offers the last line, COLEIRA. A No keeps both
    // lines.
    window.List1.SetListIndex(-1);
    dialogs.ExpectMessage("Remover COLEIRA D'ÁVILA            R$ 20,00   ", ui::vbNo);
    window.List1.UserDblClick();
    EXPECT_EQ(window.List1.ListCount(), 2);

    // Limpar empties the list and the subtotal and resets units to 1. Removing from an empty list
    // then does nothing and shows no dialog.
    window.Limpar.UserClick();
    EXPECT_EQ(window.List1.ListCount(), 0);
    EXPECT_EQ(window.txtSubTotal.Text(), "");
    EXPECT_EQ(window.TextoUnidades.Text(), "1");
    window.CmdExcluirLinha.UserClick();  // nothing to remove
}

TEST_F(SaleTabTest, AddingOverATotalThatIsNoNumberSaysWhyAndAddsNothing) {
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(7);
    Add(window, "RAÇÃO GATO", "2");
    // A subtotal that is not a number makes the next Adicionar fail with a type mismatch. No line
    // is added and the bad total is left as typed.
    window.txtSubTotal.SetText("20,00,");
    dialogs.ExpectMessage("Aviso: Tipos incompatíveis").WithTitle("Rotina Adicionar_Click").WithStyle(ui::vbCritical);
    Add(window, "RAÇÃO GATO", "1");
    EXPECT_EQ(window.List1.ListCount(), 1);
    EXPECT_EQ(window.txtSubTotal.Text(), "20,00,");
}

TEST_F(SaleTabTest, AHundredLinesAtMost) {
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(7);
    window.ComboItem.SetText("BANHO");
    window.TextPreco.SetText("1");
    // One hundred lines fill the sale, and the 101st is refused with a message.
    for (int line = 0; line < 100; ++line) window.Adicionar.UserClick();
    EXPECT_EQ(window.List1.ListCount(), 100);
    dialogs.ExpectMessage("Número máximo de itens por venda")
        .WithTitle("100 itens por venda")
        .WithStyle(ui::vbInformation);
    window.Adicionar.UserClick();
    EXPECT_EQ(window.List1.ListCount(), 100);
}

TEST_F(SaleTabTest, SellingWritesTheAccountAndLowersTheStock) {
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(7);
    Add(window, "RAÇÃO GATO", "2");
    window.ComboItem.SetText("CONSULTA EXTRA");
    window.TextPreco.SetText("50");
    window.TextoUnidades.SetText("1");
    window.Adicionar.UserClick();
    Add(window, "RAÇÃO GATO", "3");
    window.txtReferente.SetText("ANTES");

    // Cancelling the question leaves the reference text and the stock untouched.
    dialogs.ExpectMessage("Copiar lista para ficha do cliente e subtrair itens do estoque?", ui::vbCancel)
        .WithTitle("vendas para ANA D'ÁVILA")
        .WithStyle(ui::vbOKCancel);
    window.ComandoVender.UserClick();
    EXPECT_EQ(window.txtReferente.Text(), "ANTES");

    dialogs.ExpectMessage("Copiar lista para ficha do cliente e subtrair itens do estoque?", ui::vbOK);
    // Escape also starts the sale. An OK appends the date, one line per sale line, a rule and the
    // total to the reference text.
    window.PressKey(ui::vbKeyEscape);
    EXPECT_EQ(window.txtReferente.Text(),
              "ANTES\r\n12/12/2026:\r\n2     RAÇÃO GATO > R$ 20,00   \r\n1     CONSULTA EXTRA > R$ 50,00   \r\n"
              "3     RAÇÃO GATO > R$ 30,00   \r\n-------------------\r\nTotal: R$ 100,00");
    // Both lines of the product count; the service typed by hand touches no stock.
    EXPECT_EQ(Stock("RAÇÃO GATO"), 15);
    EXPECT_EQ(Stock("CONSULTA EXTRA PLUS"), 4);
    // The stock box shows the new stock with a leading space, and the sale list is kept after
    // selling.
    EXPECT_EQ(window.txtEstoque.Text(), " 15");
    EXPECT_EQ(window.List1.ListCount(), 3);
    // The account is stored with the stock, without waiting for the owner to be saved.
    EXPECT_EQ(vb::CStr(Stored("CLIENTES", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}, "OBSDIVIDA")),
              window.txtReferente.Text());

    // A one-line sale: no rule and no total; an empty reference text gets no leading break.
    window.Limpar.UserClick();
    Add(window, "COLEIRA D'ÁVILA", "1");
    window.txtReferente.SetText("");
    dialogs.ExpectMessage("Copiar lista para ficha do cliente e subtrair itens do estoque?", ui::vbOK);
    window.ComandoVender.UserClick();
    EXPECT_EQ(window.txtReferente.Text(), "12/12/2026:\r\n1     COLEIRA D'ÁVILA > R$ 20,00   ");
    // A NULL stock counts as 0, so selling one COLEIRA stores -1.
    EXPECT_EQ(Stock("COLEIRA D'ÁVILA"), -1);
}

TEST_F(SaleTabTest, TheReportOnTheTallPage) {
    TestQtApplication();  // the printer measures text with real fonts
    // The footer printed at the foot of the report comes from the clinic data in the shared module
    // state.
    common::Modulo().DadosClinica.RodapeImpressos = "Rua das Flores, 10";
    frmTelaClieData1& window = Open();
    window.txtEndereco.SetText("RUA A");
    window.TxtBairro.SetText("CENTRO");
    window.TxtCidade.SetText("CAMPINAS");
    window.TabStrip1.UserSelectTab(7);
    Add(window, "RAÇÃO GATO", "2");
    window.Imprimir.UserClick();
    const std::vector<print::RecordedJob> jobs = printer.Printed();
    ASSERT_EQ(jobs.size(), 1U);
    ASSERT_EQ(jobs[0].pages.size(), 1U);
    const std::vector<std::string> lines = jobs[0].pages[0].TextLines();
    const auto has = [&lines](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    EXPECT_TRUE(has("*** RELATÓRIO DE SERVIÇOS E PRODUTOS ***"));
    EXPECT_TRUE(has("Cliente: ANA D'ÁVILA"));
    EXPECT_TRUE(has("Endereço: RUA A / CENTRO / CAMPINAS"));
    EXPECT_TRUE(has("UNID.  ITEM                        UNITARIO  PARCIAL   SUBTOTAL"));
    // Each sale line is printed as its first 63 characters.
    EXPECT_TRUE(has(vb::Left(window.List1.List(0), 63)));
    EXPECT_TRUE(has("Total: R$20,00"));
    EXPECT_TRUE(has("Rua das Flores, 10"));
}

// The report of a long sale, printed through the real printer on each paper, stays on it
// page after page.
TEST_F(SaleTabTest, TheReportStaysOnThePaper) {
    TestQtApplication();
    PreencheClinicaExtensa();
    frmTelaClieData1& window = Open();
    window.txtEndereco.SetText("RUA DOS BANDEIRANTES, 1234 AP 56 C");
    window.TxtBairro.SetText("JD PALMEIRAS");
    window.TxtCidade.SetText("RIBEIRAO PRETO");
    window.TabStrip1.UserSelectTab(7);
    // Sixty alternating lines make a report longer than one page on every paper tried.
    for (int line = 0; line < 60; ++line) Add(window, line % 2 ? "CONSULTA EXTRA PLUS" : "RAÇÃO GATO", "1");
    // Each paper prints through a fresh PDF printer. Every page must stay within that paper, and
    // one document is produced per click.
    for (const int paper : {print::paper::A4, print::paper::Letter, print::paper::A5}) {
        PdfPrinterScope pdf(paper);
        window.Imprimir.UserClick();
        const std::vector<InkedPage> pages = pdf.Pages();
        EXPECT_GE(pages.size(), 2U);
        ExpectEveryPageOnItsPaper(pages, "paper " + std::to_string(paper));
        EXPECT_EQ(pdf.DocumentNames(), std::vector<std::string>{"Relatório de Serviços e Produtos"});
    }
}

TEST_F(SaleTabTest, AJammedReportIsAbandonedAndTheNextOneComesOutAlone) {
    TestQtApplication();
    frmTelaClieData1& window = Open();
    window.TabStrip1.UserSelectTab(7);
    Add(window, "RAÇÃO GATO", "2");
    // The printer jams after 6 steps, so the first job is killed and not counted among those
    // printed.
    printer.JamAfter(6);
    window.Imprimir.UserClick();
    ASSERT_EQ(printer.Jobs().size(), 1U);
    EXPECT_EQ(printer.Jobs().back().state, print::RecordedJob::State::Killed);

    printer.JamAfter(std::nullopt);
    window.Imprimir.UserClick();
    const std::vector<print::RecordedJob> jobs = printer.Printed();
    ASSERT_EQ(jobs.size(), 1U);
    ASSERT_EQ(jobs[0].pages.size(), 1U);
    const std::vector<std::string> lines = jobs[0].pages[0].TextLines();
    // The next report prints as a single one-page job with the title once, so nothing from the
    // jammed job carries over.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "*** RELATÓRIO DE SERVIÇOS E PRODUTOS ***"), 1);
}

}  // namespace
