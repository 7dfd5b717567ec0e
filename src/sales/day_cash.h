#pragma once

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/vb/variant.h"

#include <string>

namespace sales {

// The pet shop's day-cash row of `day` in CaixaPetShop, found by its date whatever row a window
// shows or the table holds last; when the day has none, a new row dated that day is started
// (AddNew) for the caller's Update.
db::Recordset OpenDayCashRow(db::Database& database, const vb::Date& day);

// What a sale adds to the pet shop's day cash: the amount to the day's cash or credit total and
// the sale's lines to the day's sales text, on a line of their own.
struct SaleDayCash {
    vb::Date day;
    bool credit = false;
    vb::Currency amount;
    std::string text;
};

// Adds a sale to the day row of its day, found by its date and made when the day has none.
void AddSaleToDay(db::Database& database, const SaleDayCash& sale);

// The two expense parts of a day row of CaixaPetShop: each an amount with its text.
enum class ParteDespesa { Compras, OutrasDespesas };

// Adds an expense to the day row of `dia`, found by its date and made when the day has none:
// the amount is added to the part's sum and the text goes on a new line of the part's text.
void LancaDespesaNoDia(db::Database& banco, const vb::Date& dia, ParteDespesa parte, vb::Currency valor,
                       const std::string& texto);

}  // namespace sales
