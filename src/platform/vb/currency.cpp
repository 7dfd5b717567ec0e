/*
 * Implements Currency arithmetic on a 64-bit count of ten-thousandths. Sums, differences and
 * products are formed in a 128-bit integer and narrowed by Checked, which raises Overflow outside
 * the 64-bit range. A product of two Currencies carries eight decimals and is divided back by the
 * scale with half-to-even rounding. Division yields a double.
 */
#include "platform/vb/currency.h"

#include "platform/vb/errors.h"

#include <cmath>
#include <limits>

namespace vb {
namespace {

using Wide = __int128;

Currency Checked(Wide scaled) {
    if (scaled > std::numeric_limits<std::int64_t>::max() || scaled < std::numeric_limits<std::int64_t>::min())
        Raise(err::Overflow);
    return Currency{static_cast<std::int64_t>(scaled)};
}

// numerator / divisor, rounded half to even.
Wide DivideHalfEven(Wide numerator, Wide divisor) {
    Wide quotient = numerator / divisor;
    const Wide remainder = numerator % divisor;
    // Ties are found by doubling the remainder's magnitude and comparing it with the divisor,
    // which assumes a positive divisor. So 25/10 gives 2, 35/10 gives 4, and -35/10 (truncated to
    // -3, remainder -5) gives -4.
    const Wide twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) quotient += numerator < 0 ? -1 : 1;
    return quotient;
}

}  // namespace

Currency CurrencyFromDouble(double value) {
    // std::nearbyint rounds the scaled double half to even in the default rounding mode. The
    // product itself may already be inexact before rounding.
    const double scaled = std::nearbyint(value * static_cast<double>(kCurrencyScale));
    // 2^63 is the first double out of the 64-bit range.
    constexpr double kLimit = 9223372036854775808.0;
    // The bounds differ because -2^63 fits in 64 bits while 2^63 does not. NaN and the infinities
    // are rejected by the first test.
    if (!std::isfinite(scaled) || scaled >= kLimit || scaled < -kLimit) Raise(err::Overflow);
    return Currency{static_cast<std::int64_t>(scaled)};
}

double ToDouble(Currency value) { return static_cast<double>(value.scaled) / static_cast<double>(kCurrencyScale); }

Currency CurrencyFromUnits(std::int64_t units) { return Checked(Wide{units} * kCurrencyScale); }

Currency operator+(Currency a, Currency b) { return Checked(Wide{a.scaled} + b.scaled); }
Currency operator-(Currency a, Currency b) { return Checked(Wide{a.scaled} - b.scaled); }
// Negating the most negative value goes past the 64-bit range, so Checked raises Overflow.
Currency operator-(Currency a) { return Checked(-Wide{a.scaled}); }

Currency operator*(Currency a, Currency b) {
    return Checked(DivideHalfEven(Wide{a.scaled} * b.scaled, kCurrencyScale));
}

Currency operator*(Currency a, std::int64_t b) { return Checked(Wide{a.scaled} * b); }

double operator/(Currency a, Currency b) {
    if (b.scaled == 0) Raise(err::DivisionByZero);
    return static_cast<double>(a.scaled) / static_cast<double>(b.scaled);
}

Currency& operator+=(Currency& a, Currency b) { return a = a + b; }
Currency& operator-=(Currency& a, Currency b) { return a = a - b; }

}  // namespace vb
