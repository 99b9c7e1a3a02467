#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Values are stored as doubles and computed with extended intermediates.
// On x86 long double is the x87 extended format: a 64-bit significand and
// a 15-bit exponent, computed by the FPU. WebAssembly has no such format;
// there (the browser edition, built with emscripten) long double is IEEE
// binary128, computed in software. It is the nearest the platform offers:
// the same 15-bit exponent range, so an intermediate overflows, and a
// stored value faults, exactly where it does on x86; a 113-bit significand,
// so a rare intermediate that x87 rounds at its 64th bit may round
// differently there, and with it a stored value and the pixels it decides.
// No other format is accepted.
using Extended = long double;
#if defined(__EMSCRIPTEN__)
static_assert(std::numeric_limits<Extended>::digits == 113 &&
                  std::numeric_limits<Extended>::max_exponent == 16384,
              "long double must be IEEE binary128 in the WebAssembly build");
#else
static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the 64-bit-significand extended format");
#endif

// The places where an extended computation can fault. Each either returns
// the result or throws FloatFault, so a fault ends the computation at the
// operation that caused it. They run millions of times a picture, so the
// checks are inline and only the throwing is out of line.

// Throws FloatFault: a division by zero, an overflow, an invalid operation.
[[noreturn]] void RaiseDivisionByZero();
[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseInvalidOperation();

// Rounds an extended value to the nearest double, as storing it does.
// A result beyond the double range is an overflow, a NaN an invalid operation.
// Results too small for a double become subnormal or zero silently.
inline double StoreDouble(Extended value)
{
    const double stored = static_cast<double>(value);
    // One test for the usual case: only infinities and NaNs fail it.
    if (!(std::fabs(stored) <= std::numeric_limits<double>::max())) [[unlikely]] {
        if (std::isnan(value))
            RaiseInvalidOperation();
        RaiseOverflow();
    }
    return stored;
}

// a / b. A zero divisor is a division by zero, or an invalid operation
// when the dividend is zero or not a number as well.
inline Extended CheckedDivide(Extended dividend, Extended divisor)
{
    if (divisor == 0) [[unlikely]] {
        if (dividend == 0 || std::isnan(dividend))
            RaiseInvalidOperation();
        RaiseDivisionByZero();
    }
    return dividend / divisor;
}

// Square root; a negative argument is an invalid operation.
inline Extended CheckedSqrt(Extended value)
{
    if (value < 0 || std::isnan(value)) [[unlikely]]
        RaiseInvalidOperation();
    return std::sqrt(value);
}

// Conversions to a 32-bit signed integer. A value outside its range, or
// not a number, is an invalid operation. Both run inline without touching
// the x87 control word (changing it to truncate costs more than the rest of
// the conversion) and without a library call: rint rounds in the default
// mode (nearest, ties to even) with one instruction, and an integer of this
// range converts to a double, and from there to int32, exactly.

// Nearest, ties to even. Ties go to even, so -2^31 - 0.5 still rounds into
// range and 2^31 - 0.5 does not.
inline std::int32_t RoundToInt32(Extended value)
{
    if (!(value >= -2147483648.5L && value < 2147483647.5L)) [[unlikely]]
        RaiseInvalidOperation();
    return static_cast<std::int32_t>(static_cast<double>(std::rint(value)));
}

// Toward zero: the nearest integer, moved one toward zero when rounding
// took it away from zero. NaN fails both comparisons and is therefore out
// of range.
inline std::int32_t TruncToInt32(Extended value)
{
    if (!(value > -2147483649.0L && value < 2147483648.0L)) [[unlikely]]
        RaiseInvalidOperation();
    Extended whole = std::rint(value);
    if (value >= 0 ? whole > value : whole < value)
        whole += value >= 0 ? -1 : 1;
    return static_cast<std::int32_t>(static_cast<double>(whole));
}
