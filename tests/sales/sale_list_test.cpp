#include <gtest/gtest.h>

#include "sales/sale_list.h"
#include "platform/vb/text.h"

namespace {

using sales::ListaVenda;

TEST(SaleListTest, LinesInFixedColumns) {
    ListaVenda lista;
    lista.Adiciona({"2", "RAÇÃO PREMIUM", "12.345,67", "24.691,34", "24.691,34", "7"});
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
    EXPECT_EQ(sales::TextoDaVenda(lista, "12/12/2026", "10,00"), "12/12/2026:\r\n1     RAÇÃO > R$ 10,00   ");
    lista.Adiciona({"2", "BANHO", "15,00", "30,00", "40,00", ""});
    EXPECT_EQ(sales::TextoDaVenda(lista, "12/12/2026", "40,00"),
              "12/12/2026:\r\n1     RAÇÃO > R$ 10,00   \r\n2     BANHO > R$ 30,00   \r\n-------------------\r\nTotal: R$ 40,00");
}

}  // namespace
