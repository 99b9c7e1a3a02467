#pragma once

#include "FloatChecks.h"

#include <cmath>

// e^x, ln x and powers in extended precision (FloatChecks.h), for the
// evaluator's functions and powers and for number reading.
//
// On x86 they are the C library's expl, logl and powl, computed to the x87
// format's 64-bit significand. The C library of the WebAssembly build
// (emscripten's musl) has no binary128 versions of these three: its expl,
// logl and powl are the double ones, whose last bit often differs from what
// x87 gives once rounded to double (a power like s^0.5 in one point of ten).
// There they are computed to binary128's precision (Binary128Math.h), and so
// round to the same double as x87's but rarely.
#if defined(__EMSCRIPTEN__)

#include "Binary128Math.h"

inline Extended ExtendedExp(Extended x)
{
    return Binary128Exp(x);
}

inline Extended ExtendedLog(Extended x)
{
    return Binary128Log(x);
}

inline Extended ExtendedPower(Extended base, Extended exponent)
{
    return Binary128Power(base, exponent);
}

#else

inline Extended ExtendedExp(Extended x)
{
    return std::exp(x);
}

inline Extended ExtendedLog(Extended x)
{
    return std::log(x);
}

inline Extended ExtendedPower(Extended base, Extended exponent)
{
    return std::pow(base, exponent);
}

#endif
