#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The functions that group reduction applies, each computed in extended
// precision and rounded to double as its result is stored.

// The value of the function with code Code (200 to 211, see FunctionCode)
// at X, angles in radians. When X fails the function's domain test,
// ErrorText receives the test's message and the result is empty.
std::optional<double> FunctionValue(unsigned char Code, double X, std::string& ErrorText);

// A whole power repeats one rounded product per unit of its exponent, up to
// 2^31 of them (30 s and more). At most this many steps are taken, about
// 8 us: a formula of 1,000 characters holds at most about 140 whole powers
// with operands of their own ("r^1025+" takes seven characters, and the
// compiled form computes a repeated power once), so its slowest evaluation
// stays near 1 ms. Powers of two stay exact: 2^1024 overflows at the last
// step allowed.
inline constexpr std::int64_t WholePowerSteps = 1024;

// Base raised to Exponent. A whole exponent multiplies (or, when negative,
// divides) 1 by the base once per unit, each step rounded to double; when
// those steps neither finish nor settle at a fixed point or an alternation
// within WholePowerSteps, the result is |Base|^n rounded once instead, its
// sign from the parity of n. A fractional exponent gives
// e^(Exponent ln Base) for a positive base and 1 otherwise. An exponent of
// magnitude 2^31 or more is an invalid operation, a zero base with a
// negative whole exponent a division by zero, a result beyond the double
// range an overflow.
double Power(double Base, double Exponent);

// 1 * 2 * ... * n for n = X truncated toward zero; called with a positive
// whole X. Each product is rounded to double, so up to 12 the result is the
// exact integer; beyond the double range (n > 170) it is the overflow fault.
double Factorial(double X);
