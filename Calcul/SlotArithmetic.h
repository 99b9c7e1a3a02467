#pragma once

#include "FloatChecks.h"

#include <cmath>

// The operators of a group applied to two operand slots: each is computed
// in extended precision and rounded to double as it is stored. Group
// reduction and the compiled formula both call these, so the two give the
// same bits.

// A divisor of at most this magnitude is refused as a division by zero.
inline constexpr Extended DivisorFloor = 1e-12L;

inline bool DivisorTooSmall(double divisor)
{
    return std::fabs(static_cast<Extended>(divisor)) <= DivisorFloor;
}

inline double Product(double left, double right)
{
    return StoreDouble(static_cast<Extended>(left) * right);
}

// Called only with a divisor that passed DivisorTooSmall.
inline double Quotient(double left, double right)
{
    return StoreDouble(static_cast<Extended>(left) / right);
}

inline double Sum(double left, double right)
{
    return StoreDouble(static_cast<Extended>(left) + right);
}

inline double Difference(double left, double right)
{
    return StoreDouble(static_cast<Extended>(left) - right);
}
