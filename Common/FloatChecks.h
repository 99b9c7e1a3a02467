#pragma once

#include <cstdint>
#include <limits>

// Values are stored as doubles and computed with extended intermediates.
// On this platform long double is the x87 format with a 64-bit significand.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the 64-bit-significand extended format");

// The places where an extended computation can fault. Each either returns
// the result or throws FloatFault, so a fault ends the computation at the
// operation that caused it.

// Rounds an extended value to the nearest double, as storing it does.
// A result beyond the double range is an overflow, a NaN an invalid operation.
// Results too small for a double become subnormal or zero silently.
double StoreDouble(Extended value);

// a / b. A zero divisor is a division by zero, or an invalid operation
// when the dividend is zero or not a number as well.
Extended CheckedDivide(Extended dividend, Extended divisor);

// Square root; a negative argument is an invalid operation.
Extended CheckedSqrt(Extended value);

// Conversions to a 32-bit signed integer. A value outside its range, or
// not a number, is an invalid operation.
std::int32_t RoundToInt32(Extended value);  // nearest, ties to even
std::int32_t TruncToInt32(Extended value);  // toward zero
