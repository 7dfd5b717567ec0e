/*
 * Tests ListaVenda, the sale list. It cuts or pads each field to a fixed width, holds at most 100
 * lines and recomputes running subtotals when a line is removed. Its TotalFinal is the last line's
 * subtotal. These tests also cover TextoDaVenda, the text a sale adds.
 */
#include "sales/sale_list.h"

#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <gtest/gtest.h>

namespace {

using sales::ItemVenda;
using sales::ListaVenda;

// Builds a one-unit line with stock "10". The partial serves as both the unit price and the
// partial amount, and total is the running subtotal.
ItemVenda Linha(const std::string& item, const std::string& parcial, const std::string& total) {
    return {"1", item, parcial, parcial, total, "10"};
}

TEST(ListaVendaTest, EachFieldIsCutOrPaddedAndTheLineIsSeventyCharacters) {
    ListaVenda lista;
    // Widths: 5 for units, 26 for the item and 8 for each money field, with stock cut to 5. So
    // "12.345,67" loses its last digit and "123456" becomes "12345".
    ASSERT_TRUE(lista.Adiciona({"12", "RAÇÃO PREMIUM PARA CÃES ADULTOS 15KG", "12.345,67", "1,50", "1,50", "123456"}));
    const ItemVenda& entrada = lista.Entrada(1);
    EXPECT_EQ(entrada.unidades, "12   ");
    EXPECT_EQ(entrada.item, "RAÇÃO PREMIUM PARA CÃES AD");
    EXPECT_EQ(entrada.precoUnitario, "12.345,6");
    EXPECT_EQ(entrada.estoque, "12345");
    EXPECT_EQ(lista.Linha(1), "12     RAÇÃO PREMIUM PARA CÃES AD  12.345,6  1,50      1,50      12345");
    EXPECT_EQ(lista.TotalFinal(), "1,50    ");
}

TEST(ListaVendaTest, TheHundredthLineGoesInAndTheNextIsRefused) {
    ListaVenda lista;
    // 99 lines leave room; the 100th fills the list and the 101st is refused with false.
    for (int n = 1; n <= 99; ++n) ASSERT_TRUE(lista.Adiciona(Linha("X", "1,00", "1,00")));
    EXPECT_FALSE(lista.Cheia());
    EXPECT_TRUE(lista.Adiciona(Linha("X", "1,00", "1,00")));
    EXPECT_TRUE(lista.Cheia());
    EXPECT_FALSE(lista.Adiciona(Linha("Y", "1,00", "1,00")));
    EXPECT_EQ(lista.Count(), 100);
}

TEST(ListaVendaTest, RemovingALineCarriesTheRunningTotalsAsPlainDecimals) {
    ListaVenda lista;
    lista.Adiciona(Linha("A", "10,00", "10,00"));
    lista.Adiciona(Linha("B", "2,50", "12,50"));
    lista.Adiciona(Linha("C", "25,00", "37,50"));
    lista.Adiciona(Linha("D", "1.200,00", "1.237,50"));

    // Each later subtotal is the previous line's subtotal plus its own partial, written without
    // thousands dots or trailing zero decimals and padded to 8. For example, C becomes 10 + 25 =
    // 35 and D becomes 35 + 1200 = 1235.
    lista.Remove(2);
    ASSERT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista.Entrada(1).subTotal, "10,00   ");  // lines before the removed one keep theirs
    EXPECT_EQ(lista.Entrada(2).subTotal, "35      ");
    EXPECT_EQ(lista.Entrada(3).subTotal, "1235    ");

    // After this, C is first, and its subtotal is its partial text as given. D becomes 25 + 1200 =
    // 1225.
    lista.Remove(1);
    EXPECT_EQ(lista.Entrada(1).subTotal, "25,00   ");  // the first line's total is its partial
    EXPECT_EQ(lista.Entrada(2).subTotal, "1225    ");
    EXPECT_EQ(lista.TotalFinal(), "1225    ");

    lista.Remove(2);
    lista.Remove(1);
    EXPECT_TRUE(lista.Vazia());
    // An empty list has an empty final total.
    EXPECT_EQ(lista.TotalFinal(), "");
}

TEST(ListaVendaTest, TheCounterWritesTheFirstRecomputedTotalPlainlyToo) {
    // With Simples the new first line's subtotal is also rewritten plainly. So "2,50" becomes
    // "2,5", and the next is 2.5 + 1000 = 1002,5.
    ListaVenda lista(ListaVenda::PrimeiroTotal::Simples);
    lista.Adiciona(Linha("A", "10,00", "10,00"));
    lista.Adiciona(Linha("B", "2,50", "12,50"));
    lista.Adiciona(Linha("C", "1.000,00", "1.012,50"));
    lista.Remove(1);
    EXPECT_EQ(lista.Entrada(1).subTotal, "2,5     ");
    EXPECT_EQ(lista.Entrada(2).subTotal, "1002,5  ");
}

TEST(ListaVendaTest, ATotalThatIsNotANumberLeavesTheListWhole) {
    ListaVenda lista;
    lista.Adiciona(Linha("A", "10,00", "abc"));
    lista.Adiciona(Linha("B", "2,50", "12,50"));
    lista.Adiciona(Linha("C", "2,50", "15,00"));
    // Removing B computes C from A's subtotal "abc", which does not convert to a number and raises
    // vb::RuntimeError. The list stays as it was: three lines, with B still second.
    EXPECT_THROW(lista.Remove(2), vb::RuntimeError);
    EXPECT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista.Entrada(2).item, sales::Campo("B", 26));
}

TEST(SaleListTest, LinesInFixedColumns) {
    ListaVenda lista;
    lista.Adiciona({"2", "RAÇÃO PREMIUM", "12.345,67", "24.691,34", "24.691,34", "7"});
    // Columns are separated by spaces, and the whole row is 70 long as vb::Len counts it.
    EXPECT_EQ(lista.Linha(1), "2      RAÇÃO PREMIUM               12.345,6  24.691,3  24.691,3  7    ");
    EXPECT_EQ(vb::Len(lista.Linha(1)), 70);
    EXPECT_EQ(sales::Campo("ABC", 5), "ABC  ");
}

TEST(SaleListTest, RemovingSumsTheTotalsAnew) {
    ListaVenda lista;
    lista.Adiciona({"1", "A", "10,00", "10,00", "10,00", "5"});
    lista.Adiciona({"1", "B", "20,00", "20,00", "30,00", "5"});
    lista.Adiciona({"1", "C", "5,50", "5,50", "35,50", "5"});
    lista.Remove(2);
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.Entrada(1).subTotal, "10,00   ");
    EXPECT_EQ(lista.Entrada(2).item.substr(0, 1), "C");
    EXPECT_EQ(lista.Entrada(2).subTotal, "15,5    ");
    lista.Remove(1);
    EXPECT_EQ(lista.Entrada(1).subTotal, "5,50    ");
    lista.Remove(1);
    EXPECT_EQ(lista.Count(), 0);
}

TEST(SaleListTest, TheTextASaleAddsToTheReference) {
    ListaVenda lista;
    lista.Adiciona({"1", "RAÇÃO", "10,00", "10,00", "10,00", "5"});
    // The text is the date and ":", then one line per item: the units field, a space, the trimmed
    // item, " > R$ " and the partial padded to 8, joined by CRLF. A dashed line and "Total: R$ "
    // with the given total follow only when there are two or more items.
    EXPECT_EQ(sales::TextoDaVenda(lista, "12/12/2026", "10,00"), "12/12/2026:\r\n1     RAÇÃO > R$ 10,00   ");
    lista.Adiciona({"2", "BANHO", "15,00", "30,00", "40,00", ""});
    EXPECT_EQ(sales::TextoDaVenda(lista, "12/12/2026", "40,00"),
              "12/12/2026:\r\n1     RAÇÃO > R$ 10,00   \r\n2     BANHO > R$ 30,00   \r\n-------------------\r\nTotal: "
              "R$ 40,00");
}

}  // namespace
