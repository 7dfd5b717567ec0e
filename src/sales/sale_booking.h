#pragma once

#include "platform/db/database.h"
#include "platform/vb/datetime.h"
#include "platform/vb/variant.h"
#include "sales/day_cash.h"
#include "sales/sale_list.h"

#include <map>
#include <optional>
#include <string>

namespace sales {

// What a sale writes into the buyer's account: the owner's row (CLIENTES.CONTADOR), the text
// that follows the account text on a line of its own, and for a credit sale the amount added
// to the debt, which also marks the owner a debtor from today.
struct SaleAccount {
    vb::Variant owner;
    std::string text;
    std::optional<vb::Currency> debt;
};

struct SaleBooking {
    const ListaVenda& lines;
    std::optional<SaleAccount> account;
    std::optional<SaleDayCash> dayCash;
};

// Books a sale on a connection of its own to the database file, whole or not at all: each line
// picked from a product lowers that product's stored stock by its units (a line typed by hand
// touches no stock), the account and the day cash take their parts, every amount added to the
// figure stored at that moment, so that sales made elsewhere meanwhile all count. Any failure
// (a stock outside its field, an owner gone, a database that stays busy) raises its error and
// leaves every row as it was. Returns the stock now stored for each product sold.
std::map<long, vb::Variant> BookSale(const std::string& databasePath, const SaleBooking& sale);

}  // namespace sales
