#include "sales/sale_booking.h"

#include "platform/db/engine_errors.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetext.h"
#include "platform/vb/number.h"

#include <cstdint>

namespace sales {

namespace {

// The units of a line, as the stock counts them: the leading whole number of the units field.
long Units(const ItemVenda& line) { return static_cast<long>(vb::Fix(vb::Val(line.unidades))); }

// The one row a key names, ready for Edit; error 3021 when it is gone.
db::Recordset RowByKey(db::Database& database, const char* table, const vb::Variant& key) {
    db::Recordset row = database.OpenRecordset(std::string("SELECT * FROM ") + table + " WHERE CONTADOR = ?",
                                               db::RecordsetType::Dynaset, {key});
    if (row.Eof()) db::Raise(db::err::NoCurrentRecord);
    return row;
}

void LowerStock(db::Database& database, const ListaVenda& lines, std::map<long, vb::Variant>& stocks) {
    for (int n = 1; n <= lines.Count(); ++n) {
        const ItemVenda& line = lines.Entrada(n);
        if (!line.produto) continue;
        db::Recordset product =
            database.OpenRecordset("SELECT * FROM PetShop WHERE CONTADOR = ?", db::RecordsetType::Dynaset,
                                   {static_cast<std::int32_t>(*line.produto)});
        // A product deleted since its line was added has no stock left to lower.
        if (product.Eof()) continue;
        const vb::Variant stored = product.Value("ESTOQUE");
        const long stock = (vb::IsNull(stored) ? 0 : vb::CLng(stored)) - Units(line);
        product.Edit();
        product.SetValue("ESTOQUE", static_cast<std::int32_t>(stock));
        product.Update();
        stocks[*line.produto] = vb::Variant(static_cast<std::int32_t>(stock));
    }
}

void ChargeAccount(db::Database& database, const SaleAccount& account) {
    db::Recordset owner = RowByKey(database, "CLIENTES", account.owner);
    owner.Edit();
    owner.SetValue("OBSDIVIDA", AppendLine(owner.Value("OBSDIVIDA"), account.text));
    if (account.debt) {
        const vb::Variant stored = owner.Value("VALORDIVID");
        // A stored debt that is no number counts as none.
        const vb::Currency debt =
            vb::IsNull(stored) ? vb::Currency{} : vb::ParseCurrency(vb::CStr(stored)).value_or(vb::Currency{});
        owner.SetValue("DIVIDA", true);
        owner.SetValue("VALORDIVID", ValorSimples(debt + *account.debt));
        owner.SetValue("DATADIVIDA", vb::ShortDate(vb::Today()));
    }
    owner.Update();
}

}  // namespace

std::map<long, vb::Variant> BookSale(const std::string& databasePath, const SaleBooking& sale) {
    db::Database database = db::Database::Open(databasePath);
    std::map<long, vb::Variant> stocks;
    db::Transaction transaction(database);
    LowerStock(database, sale.lines, stocks);
    if (sale.account) ChargeAccount(database, *sale.account);
    if (sale.dayCash) AddSaleToDay(database, *sale.dayCash);
    transaction.Commit();
    return stocks;
}

}  // namespace sales
