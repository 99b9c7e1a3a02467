#pragma once

#include "MessageKind.h"

#include <optional>

// The functions that group reduction applies, each computed in extended
// precision and rounded to double as its result is stored.

// The value of the function with code Code (200 to 211, see FunctionCode)
// at X, angles in radians. When X fails the function's domain test,
// Message receives the test's message and the result is empty.
std::optional<double> FunctionValue(unsigned char code, double x,
                                    std::optional<MessageKind>& message);

// Base raised to Exponent. A whole exponent gives WholePower: repeated
// products (or quotients) rounded to double, or past WholePowerSteps the
// closed form. A fractional exponent gives e^(Exponent ln Base) for a
// positive base and 1 otherwise. An exponent of magnitude 2^31 or more is
// an invalid operation.
double Power(double base, double exponent);

// 1 * 2 * ... * n for n = X truncated toward zero; called with a positive
// whole X. Each product is rounded to double, so up to 12 the result is the
// exact integer; beyond the double range (n > 170) it is the overflow fault.
double Factorial(double x);
