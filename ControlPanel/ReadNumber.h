#pragma once

#include <string>

// Converts a panel field's text to a number; never fails. A text that is
// not a number gives the digits read before the offending character as a
// whole number (no sign, no decimal exponent), or 0.
double ReadNumber(const std::string& Text);

// Passes a value through the 48-bit real: 40 significant bits, rounded to
// nearest with ties away from zero; magnitudes below 2^-128 become 0, and
// 2^127 or more is a floating-point overflow.
double ThroughReal48(double Value);
