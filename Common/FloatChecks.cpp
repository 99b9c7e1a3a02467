#include "FloatChecks.h"

#include "FloatFault.h"

#include <cmath>

namespace {

[[noreturn]] void Raise(FloatFault::Kind kind)
{
    throw FloatFault(kind);
}

// True when value lies in the range a 32-bit signed integer can hold once the
// fraction is gone; NaN fails every comparison and is therefore out of range.
bool FitsInt32(Extended whole)
{
    return whole >= -2147483648.0L && whole <= 2147483647.0L;
}

}  // namespace

double StoreDouble(Extended value)
{
    if (std::isnan(value))
        Raise(FloatFault::Kind::InvalidOperation);
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        Raise(FloatFault::Kind::Overflow);
    return stored;
}

Extended CheckedDivide(Extended dividend, Extended divisor)
{
    if (divisor == 0) {
        if (dividend == 0 || std::isnan(dividend))
            Raise(FloatFault::Kind::InvalidOperation);
        Raise(FloatFault::Kind::DivisionByZero);
    }
    return dividend / divisor;
}

Extended CheckedSqrt(Extended value)
{
    if (value < 0 || std::isnan(value))
        Raise(FloatFault::Kind::InvalidOperation);
    return std::sqrt(value);
}

std::int32_t RoundToInt32(Extended value)
{
    // Ties go to even, so -2^31 - 0.5 still rounds into range and
    // 2^31 - 0.5 does not. Checking the range first lets lrint round in the
    // default mode (nearest, ties to even) with one instruction, where
    // nearbyint would save and restore the floating-point environment.
    if (!(value >= -2147483648.5L && value < 2147483647.5L))
        Raise(FloatFault::Kind::InvalidOperation);
    return static_cast<std::int32_t>(std::lrint(value));
}

std::int32_t TruncToInt32(Extended value)
{
    const Extended whole = std::trunc(value);
    if (!FitsInt32(whole))
        Raise(FloatFault::Kind::InvalidOperation);
    return static_cast<std::int32_t>(whole);
}
