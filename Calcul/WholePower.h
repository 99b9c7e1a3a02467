#pragma once

#include <cstdint>

// A whole power repeats one rounded product per unit of its exponent, up to
// 2^31 of them (30 s and more). At most this many steps are taken: about
// 2 us of products or 5 us of quotients (7 us and 11 us on a processor
// without fused multiply-add). A formula of 1,000 characters holds about
// 140 whole powers with operands of their own ("*r^1023" takes seven
// characters, and the compiled form computes a repeated power once), or
// 110 with negative exponents ("*r^(12-s)" takes nine). The slowest we
// measured, such quotients at R = 1.0000001 and S = 1024, takes about
// 0.6 ms (1.1 ms without fused multiply-add). Powers of two stay exact:
// 2^1024 overflows at the last step allowed.
inline constexpr std::int64_t WholePowerSteps = 1024;

// Base^n for a whole n other than 0: 1 multiplied by Base n times (divided
// -n times for a negative n), each step an extended operation rounded to
// double. The steps stop early once they settle at a fixed point or an
// alternation, whose end is known. When they neither finish nor settle
// within WholePowerSteps, the result is |Base|^n in extended precision,
// rounded once, its sign from the parity of n. A zero base with a negative n
// is a division by zero, a result beyond the double range an overflow, a NaN
// base an invalid operation.
double WholePower(double base, std::int32_t n);
