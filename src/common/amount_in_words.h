#pragma once

#include "platform/vb/variant.h"

#include <string>
#include <string_view>

namespace common {

// An amount in Portuguese words for promissory notes and receipts, upper case without
// accents, in parentheses: 1234,50 gives "( UM MIL E DUZENTOS E TRINTA E QUATRO REAIS  E
// CINQUENTA CENTAVOS )". The blanks are the documents' own: two before " E ... CENTAVOS",
// three after "UM REAL", and "UM CENTAVOS" stays plural. Amounts from 10 000 000 000 on and
// negative amounts give ""; decimals past the cents are cut off.
std::string ValorPorExtenso(const vb::Currency& valor);

// The word builders read the amount's 13-character digit form: positions 1 to 10 the whole
// part right-aligned and filled with "X" on the left, 11 a separator, 12 and 13 the cents
// ("XXX1234567.89"). Each gives "" when no rule applies.

// The digit at `posicao`.
std::string UnidadePorExtenso(std::string_view digitos, int posicao);
// The two digits ending at `posicao`.
std::string DezenaPorExtenso(std::string_view digitos, int posicao);
// The three digits ending at `posicao`.
std::string CentenaPorExtenso(std::string_view digitos, int posicao);
// Positions 5 to 10, 2 to 10 and 1 to 10.
std::string MilharPorExtenso(std::string_view digitos);
std::string MilhaoPorExtenso(std::string_view digitos);
std::string BilhaoPorExtenso(std::string_view digitos);
// Positions 12 and 13.
std::string CentavosPorExtenso(std::string_view digitos);

}  // namespace common
