#include "FunctionValues.h"

#include "FloatChecks.h"
#include "FormulaCoding.h"
#include "WholePower.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr Extended PiL = std::numbers::pi_v<long double>;

// The results for the arguments 1 and -1, fixed as doubles.
constexpr double HalfPi = 1.5707963267948966;
constexpr double Pi = 3.141592653589793;

// Below or at this the logarithm is refused, though the argument is positive.
constexpr Extended LogarithmFloor = 1e-10L;

std::optional<double> Refuse(std::optional<MessageKind>& message, MessageKind kind)
{
    message = kind;
    return std::nullopt;
}

// arctan(x / sqrt(1 - x x)), the arc sine for -1 < x < 1, in extended precision.
Extended ArcSinInside(double x)
{
    const Extended e = x;
    return std::atan(e / std::sqrt(1 - e * e));
}

std::optional<double> ArcSin(double x, std::optional<MessageKind>& message)
{
    if (x > -1 && x < 1)
        return StoreDouble(ArcSinInside(x));
    if (x == 1)
        return HalfPi;
    if (x == -1)
        return -HalfPi;
    return Refuse(message, MessageKind::DomainArcSin);
}

// The arc tangent is rounded to double before it is taken from the extended pi/2.
std::optional<double> ArcCos(double x, std::optional<MessageKind>& message)
{
    if (x > -1 && x < 1) {
        const Extended arcTan = StoreDouble(ArcSinInside(x));
        return StoreDouble(PiL / 2 - arcTan);
    }
    if (x == 1)
        return 0.0;
    if (x == -1)
        return Pi;
    return Refuse(message, MessageKind::DomainArcCos);
}

// Only an extended cosine of exactly 0 is refused; near it the quotient is
// merely large.
std::optional<double> Tangent(double x, std::optional<MessageKind>& message)
{
    const Extended cosine = std::cos(static_cast<Extended>(x));
    if (cosine == 0)
        return Refuse(message, MessageKind::DomainTangent);
    return StoreDouble(std::sin(static_cast<Extended>(x)) / cosine);
}

std::optional<double> FactorialOf(double x, std::optional<MessageKind>& message)
{
    // The whole-number test truncates to 32 bits and faults beyond that range.
    if (x > 0 && TruncToInt32(x) == x)
        return Factorial(x);
    return Refuse(message, MessageKind::DomainFactorial);
}

}  // namespace

std::optional<double> FunctionValue(unsigned char code, double value,
                                    std::optional<MessageKind>& message)
{
    const Extended x = value;
    switch (code) {
    case CodeSin: return StoreDouble(std::sin(x));
    case CodeCos: return StoreDouble(std::cos(x));
    case CodeExp: return StoreDouble(std::exp(x));
    case CodeLn:
        if (x > LogarithmFloor)
            return StoreDouble(std::log(x));
        return Refuse(message, MessageKind::DomainLogarithm);
    case CodeArcTan: return StoreDouble(std::atan(x));
    case CodeTan: return Tangent(value, message);
    case CodeSqr: return StoreDouble(x * x);
    case CodeSqrt:
        if (value >= 0)
            return StoreDouble(std::sqrt(x));
        return Refuse(message, MessageKind::DomainSquareRoot);
    case CodeAbs: return std::fabs(value);
    case CodeArcSin: return ArcSin(x, message);
    case CodeArcCos: return ArcCos(x, message);
    case CodeFactorial: return FactorialOf(x, message);
    default: return value;  // not a function code; reduction never passes one
    }
}

double Power(double base, double exponent)
{
    if (exponent == 0)
        return 1;
    const std::int32_t n = TruncToInt32(exponent);
    if (n == exponent)
        return WholePower(base, n);
    if (base > 0)
        return StoreDouble(
            std::exp(static_cast<Extended>(exponent) * std::log(static_cast<Extended>(base))));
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
