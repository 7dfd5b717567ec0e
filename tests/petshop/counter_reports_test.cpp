/*
 * Tests the counter window's reports: the stock value message, the commissions file and the
 * monthly financial report. The fixture creates the print folder and an empty editor file, then
 * empties CaixaPetShop so each test's daily cash rows are the only ones. Dia inserts one such row,
 * and Arquivo reads back a written file by its full path.
 */
#include "petshop/counter_window.h"
#include "petshop_fixture.h"

#include "platform/fs/files.h"
#include "platform/fs/textfile.h"
#include "platform/shell/launcher.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetime.h"

namespace {

using petshop::ClientesPetShop;

class CounterReportsTest : public PetShopTest {
protected:
    CounterReportsTest() {
        fs::MkDir("C:\\Impressos");
        fs::TextFile("C:\\EDITOR.EXE", fs::TextFile::Mode::Output).Close();
        common::Modulo().DadosClinica.EditorTexto = "C:\\EDITOR.EXE";
        Insere("DELETE FROM CaixaPetShop", {});
    }

    // Stores the amounts as currency. RELATCOMPRAS gets "Ração" only when purchases are above
    // zero, so only such days list a purchase in the monthly report.
    static void Dia(int ano, int mes, int dia, double vista, double compras, const std::string& vendas) {
        Insere(
            "INSERT INTO CaixaPetShop (ULTALT, AVISTA, DESPESASCOMPRAS, RELATVENDAS, RELATCOMPRAS) VALUES (?, ?, ?, ?, "
            "?)",
            {vb::DateSerial(ano, mes, dia), vb::CurrencyFromDouble(vista), vb::CurrencyFromDouble(compras), vendas,
             compras > 0 ? "Ração" : ""});
    }

    static std::string Arquivo(const std::string& caminho) {
        fs::TextFile arquivo(caminho, fs::TextFile::Mode::Input);
        return arquivo.ReadToEnd();
    }

    shell::RecordingLauncher launcher;
    shell::ScopedLauncher scopedLauncher{launcher};
};

// Three units bought at 2,00 and sold at 3,50 give 3 × 2 = 6 and 3 × 3,5 = 10,5.
TEST_F(CounterReportsTest, StockValueByPurchaseAndSalePrice) {
    Insere("INSERT INTO PetShop (ITEM, PRECO, PVENDA, ESTOQUE) VALUES (?, ?, ?, ?)", {"AREIA", 2.0, 3.5, 3});
    ClientesPetShop& janela = ui::App().Window<ClientesPetShop>();
    janela.Show();
    dialogs.ExpectMessage("Pelo preço de compra = R$ 6\r\nPelo preço de venda = R$ 10,5")
        .WithTitle("Valor do Estoque")
        .WithStyle(ui::vbInformation);
    janela.MenuValorEstoque.Choose();
}

// With the shown day 02/03/2024 the period runs from 01/03/2024 to that day, so rows from February
// and April 2024 and from March of 2023 and 2025 stay out. Rosa sums 1.234,50 + 10,00 = 1244,5.
// The 3,00 sold by Ana Rosa is not added to Rosa, although one name contains the other.
TEST_F(CounterReportsTest, CommissionsSumTheMonthOfTheShownDayItsYearAndEachNameWhole) {
    Insere("INSERT INTO VENDEDORES (VENDEDOR) VALUES (?)", {"Rosa"});
    Insere("INSERT INTO VENDEDORES (VENDEDOR) VALUES (?)", {"Ana Rosa"});
    Dia(2023, 3, 30, 0, 0, "Cliente: X   Vendedor:Rosa >> R$ 500,00 > Vista");
    Dia(2024, 2, 28, 0, 0, "Cliente: X   Vendedor:Rosa >> R$ 99,00 > Vista");
    Dia(2024, 3, 1, 0, 0,
        "Cliente: X   Vendedor:Rosa >> R$ 1.234,50 > Vista\r\nCliente: Y   Vendedor:Ana Rosa >> R$ 3,00 > Prazo");
    // A text the accounting tab saved keeps its rich-text form.
    Dia(2024, 3, 2, 0, 0,
        "{\\rtf1\\ansi\\b Cliente: N\\'e3o identificado      Vendedor:Rosa >> R$ 10,00 > Vista\\par}");
    // This April row is the one a month-only match would wrongly take in.
    Dia(2024, 4, 1, 0, 0, "Cliente: X   Vendedor:Rosa >> R$ 50,00 > Vista");
    Dia(2025, 3, 3, 0, 0, "Cliente: X   Vendedor:Rosa >> R$ 700,00 > Vista");
    ClientesPetShop& janela = ui::App().Window<ClientesPetShop>();
    janela.Show();
    // Typing a date in the search box moves the accounting tab to that day's row, which sets the
    // day the commissions count from.
    janela.TextDataLocalizar.SetText("02/03/2024");
    ASSERT_EQ(janela.txtData.Text(), "02/03/2024");
    janela.MenuComissoes.Choose();
    const std::string documento = Arquivo("C:\\Impressos\\Comissoes.rtf");
    EXPECT_NE(documento.find("PER\\'cdODO DE 01/03/2024 \\'c0 02/03/2024\\par"), std::string::npos);
    EXPECT_NE(documento.find("Ana Rosa:    R$ 3 \\par\r\nRosa:    R$ 1244,5 \\par\r\nVendedor:    R$ 0 \\par"),
              std::string::npos)
        << documento;
    EXPECT_EQ(janela.txtData.Text(), "02/03/2024") << "the report leaves the accounting tab on its day";
    ASSERT_EQ(launcher.Started().size(), 1U);
}

// The only March 2024 row is on the 2nd, and the stock prompt names the 1st of that month.
TEST_F(CounterReportsTest, MonthlyResultStartsAtTheFirstDayWithARow) {
    Dia(2024, 3, 2, 5000, 3000, "");
    Dia(2025, 3, 1, 70, 0, "");
    ClientesPetShop& janela = ui::App().Window<ClientesPetShop>();
    janela.Show();
    // Moves the cash recordset to its first row, which the expected text shows is the 2024 day.
    janela.Data2.Recordset().MoveFirst();
    // "10.000" is typed with a thousands dot as the stock value at the start of the month.
    dialogs.ExpectInput("Valor do estoque em 01/3/2024", "10.000").WithTitle("Pet Shop - Valor Estoque. Hoje = R$ 0");
    janela.MenuRelatorioMensal.Choose();
    const std::string documento = Arquivo("C:\\Impressos\\RelatorioPetShop.rtf");
    EXPECT_NE(documento.find("PET SHOP - RELAT\\'d3RIO FINANCEIRO - 3/2024  \\ulnone\\par"), std::string::npos);
    EXPECT_NE(documento.find("\\par 02/03/2024 > \r\nÀ vista: R$ 5000  \r\nA prazo: R$ 0  \r\nCompras: R$ 3000  "),
              std::string::npos);
    EXPECT_NE(documento.find("\\par \\par 02/03/2024 \\par Ração\\par"), std::string::npos);
    EXPECT_NE(documento.find("\\par Faturamento Mensal\\tab\\tab\\tab R$ 5.000,00"), std::string::npos);
    // With 5.000,00 sold, 3.000,00 bought and 10.000 typed as stock, the expected monthly total
    // profit is -8.000,00.
    EXPECT_NE(documento.find("\\par Lucro Total mensal\\tab\\tab\\tab R$ -8.000,00"), std::string::npos);
    EXPECT_EQ(documento.find("01/03/2025"), std::string::npos) << "another year's March is another month";

    // Cancelling the stock prompt writes no second report, so the launcher still has only the
    // first one.
    dialogs.ExpectInput("Valor do estoque em 01/3/2024", std::nullopt);
    janela.MenuRelatorioMensal.Choose();
    EXPECT_EQ(launcher.Started().size(), 1U);
}

}  // namespace
