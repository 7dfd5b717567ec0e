#pragma once

#include "platform/vb/variant.h"

#include <string>

namespace vb {

// Currency arithmetic of the old runtime: exact in ten-thousandths, 64 bits; a product is
// rounded half to even to four decimals; a result out of range is error 6.

inline constexpr std::int64_t kCurrencyScale = 10000;

// The old CCur of a number: half to even at four decimals; error 6 out of range.
Currency CurrencyFromDouble(double value);
double ToDouble(Currency value);
// Currency of a whole number of units.
Currency CurrencyFromUnits(std::int64_t units);

Currency operator+(Currency a, Currency b);
Currency operator-(Currency a, Currency b);
Currency operator-(Currency a);
Currency operator*(Currency a, Currency b);
Currency operator*(Currency a, std::int64_t b);
// Division yields a Double, as it did in the old runtime; error 11 on a zero divisor.
double operator/(Currency a, Currency b);

Currency& operator+=(Currency& a, Currency b);
Currency& operator-=(Currency& a, Currency b);

}  // namespace vb
