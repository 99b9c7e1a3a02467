#pragma once

// Passes a value through the 48-bit real that the window and limit fields
// go through: 40 significant bits, rounded to nearest with ties away from
// zero; magnitudes below 2^-128 become 0, and 2^127 or more is a
// floating-point overflow.
double ThroughReal48(double value);
