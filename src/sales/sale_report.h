#pragma once

#include "sales/sale_list.h"

#include <string>

namespace sales {

// The buyer as the window's owner boxes show it.
struct SaleReportBuyer {
    std::string name;
    std::string street;
    std::string district;
    std::string city;
};

// "*** RELATÓRIO DE SERVIÇOS E PRODUTOS ***" on the current printer, for the record window's
// sale tab and the pet-shop counter: letterhead without the veterinarians, the date, the buyer,
// the list without its stock column, the total box's text and, on tall paper, the footer line.
// The counter leaves an empty line under the items (`blankLineAfterList`). A printer that fails
// ends the report without a word.
void PrintSaleReport(const ListaVenda& lines, const SaleReportBuyer& buyer, const std::string& total,
                     bool blankLineAfterList);

}  // namespace sales
