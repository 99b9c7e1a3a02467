#pragma once

// e^x, ln x and powers of IEEE binary128 numbers, the long double of the
// WebAssembly build, computed from its arithmetic alone where the C library
// there offers only double precision. Built only where long double is
// binary128.
//
// e^x and ln x are within 2^-109 of the value, some 16 units of binary128's
// last place, and keep the IEEE special cases: NaN gives NaN; e^x is +inf
// above ln of the largest long double and 0 below ln of the least
// subnormal; ln 0 is -inf, ln of a negative number NaN, ln +inf +inf.
long double Binary128Exp(long double x);
long double Binary128Log(long double x);

// Base^Exponent. A whole exponent (below 2^63 in magnitude) takes repeated
// squaring: exact as long as the powers fit the significand (10^k up to
// k = 48), and 1 for an exponent of 0 whatever the base; beyond, each
// squaring doubles the rounding error before it, to at most some
// |Exponent| units of the last place. Any other exponent takes
// e^(Exponent ln Base) for a positive base, and pow's values for the
// others.
long double Binary128Power(long double base, long double exponent);
