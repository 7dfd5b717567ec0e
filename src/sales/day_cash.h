#pragma once

#include "platform/db/database.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetime.h"

#include <string>

namespace sales {

// The two expense parts of a day row of CaixaPetShop: each an amount with its text.
enum class ParteDespesa { Compras, OutrasDespesas };

// Adds an expense to the day row of `dia`, found by its date and made when the day has none:
// the amount is added to the part's sum and the text goes on a new line of the part's text.
void LancaDespesaNoDia(db::Database& banco, const vb::Date& dia, ParteDespesa parte, vb::Currency valor,
                       const std::string& texto);

}  // namespace sales
