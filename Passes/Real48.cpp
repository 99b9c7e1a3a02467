#include "Real48.h"

#include "FloatFault.h"

#include <cmath>

namespace {

// Magnitude limits of the 48-bit real: 2^-128 is its smallest value (bias
// 129, exponent field 1), 2^127 the first magnitude its exponent cannot hold.
const double SmallestReal48 = std::ldexp(1.0, -128);
const double TooLargeReal48 = std::ldexp(1.0, 127);

// Keeps the 40 leading significant bits of a finite magnitude, rounding to
// nearest with ties away from zero: the first dropped bit decides.
double RoundTo40Bits(double magnitude)
{
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);  // in [0.5, 1)
    // fraction * 2^40 lies in [2^39, 2^40) and has at most 13 bits below the
    // point, so scaling, adding one half and flooring are all exact.
    const double scaled = std::ldexp(fraction, 40);
    const double kept = std::floor(scaled + 0.5);
    return std::ldexp(kept, exponent - 40);
}

}  // namespace

double ThroughReal48(double value)
{
    if (value == 0)
        return 0;
    const double magnitude = std::fabs(value);
    // An infinite magnitude cannot be held either (ReadNumber gives no NaN).
    if (!std::isfinite(magnitude))
        throw FloatFault(FloatFault::Kind::Overflow);
    const double rounded = RoundTo40Bits(magnitude);
    if (rounded < SmallestReal48)
        return 0;
    if (rounded >= TooLargeReal48)
        throw FloatFault(FloatFault::Kind::Overflow);
    return std::signbit(value) ? -rounded : rounded;
}
