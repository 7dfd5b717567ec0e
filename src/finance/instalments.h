#pragma once

#include "platform/vb/variant.h"

#include <vector>

namespace finance {

// The monthly interest rate, in percent cut down to two decimals, at which the instalments
// (one a month, the first a month after the purchase) are worth the amount financed. Found by
// bisection of the monthly factor between 0 and 10, so the answer lies in [-100; 900).
double TaxaEmbutida(const std::vector<vb::Currency>& prestacoes, vb::Currency financiado);

// The instalment calculator of the main menu's "Crediário": asks the plan through input
// boxes and tells the hidden rate, as often as the user asks.
void MenuCrediario_Click();

}  // namespace finance
