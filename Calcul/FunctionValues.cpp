/*
 * Computes powers and factorials, taking each product or exponential in extended precision and
 * rounding it to double with StoreDouble.
 */
#include "FunctionValues.h"

#include "ExtendedMath.h"
#include "FloatChecks.h"
#include "WholePower.h"

#include <cmath>
#include <cstdint>

double Power(double base, double exponent)
{
    if (exponent == 0)
        return 1;
    const std::int32_t n = TruncToInt32(exponent);
    // An exponent of 2.5 gives n = 2, which differs, so the exponential form is used; 3.0 gives
    // WholePower(base, 3).
    if (n == exponent)
        return WholePower(base, n);
    if (base > 0)
        return StoreDouble(ExtendedExp(exponent * ExtendedLog(base)));
    return 1;
}

double Factorial(double x)
{
    const std::int64_t n = TruncToInt32(x);
    double product = 1;
    for (std::int64_t i = 2; i <= n; ++i)
        product = StoreDouble(product * static_cast<Extended>(i));
    return product;
}
