#include "WholePower.h"

#include "BitCast.h"
#include "ExtendedMath.h"
#include "FloatChecks.h"
#include "FusedMultiplyAdd.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The steps are symmetric in sign, so once a step returns r again nothing
// will change, and once it returns -r the value alternates: the remaining
// steps are then settled by their parity (zeros count by their sign). A
// value that overflows becomes infinite and stays so, which is such a fixed
// point; StoreDouble turns it into the overflow fault.
double SettledValue(double next, double r, std::int64_t remaining)
{
    if (std::signbit(next) == std::signbit(r))
        return next;
    return remaining % 2 == 0 ? next : r;
}

// Applies the step to r = 1 count times: r := Step(r, x), which rounds to
// double. Held is the type r is kept in, always with a double's value. Empty
// when count exceeds WholePowerSteps and the steps allowed have not settled.
// Inlined so that the quicker steps compile into their caller's instruction
// set.
template <class Held, Held (*Step)(Held, Held)>
[[gnu::always_inline]] inline std::optional<double> Repeat(Held x, std::int64_t count)
{
    Held r = 1;
    const std::int64_t steps = std::min(count, WholePowerSteps);
    for (std::int64_t i = 1; i <= steps; ++i) {
        const Held next = Step(r, x);
        if (next == r || next == -r)
            return StoreDouble(SettledValue(next, r, count - i));
        r = next;
    }
    if (count > steps)
        return std::nullopt;
    return StoreDouble(r);
}

// A step on the x87 unit. The value is held as Extended so that a step
// rounds through memory once instead of moving between register files twice.
Extended X87Product(Extended r, Extended x)
{
    return static_cast<double>(r * x);
}

Extended X87Quotient(Extended r, Extended x)
{
    return static_cast<double>(r / x);
}

// A step on the x87 unit rounds its exact result t first to 64 significant
// bits, then to 53 as it is stored. That is the double operation's result,
// rounded once, unless the first rounding lands exactly halfway between two
// doubles, which needs t within half an extended ulp (2^-11 of a double's
// half ulp) of that halfway point. With error = t - rounded, this is sure
// not to happen when |error| stays below the half ulp of rounded by 2^-9
// of it. The test is made only where that is proven:
// - rounded is at least 2^-900. The error of a product r x is a multiple of
//   ulp(r) ulp(x) and at most half an ulp of rounded, so it has at most 53
//   bits, and it is a double, computed exactly, while ulp(r) ulp(x) is at
//   least 2^-1074, which rounded >= 2^-969 ensures. The remainder r -
//   rounded x of a quotient is likewise a multiple of ulp(rounded) ulp(x)
//   of at most 53 bits, exact for rounded >= 2^-938 since |x| >= 2^-32;
//   dividing it by x rounds it by at most 2^-53 of itself, well inside the
//   margin. No step becomes subnormal.
// - rounded is finite, however large. The fused multiply-add rounds only
//   its result, so the error or remainder stays exact up to the top of the
//   range. Overflow is one more halfway point: a double operation overflows
//   exactly when t reaches the point halfway between the largest double and
//   2^1024 (the tie goes to 2^1024, whose significand is even), and the x87
//   unit exactly when its 64-bit rounding reaches it; a rounded t below it
//   is the largest double, and the test keeps t away from it as from any
//   halfway point. A t beyond it makes rounded infinite, refused here.
// - rounded is not a power of two, below which the half ulp is smaller.
bool SurelyRoundedOnce(double rounded, double error)
{
    constexpr std::uint64_t significand = (std::uint64_t{1} << 52) - 1;
    const std::uint64_t bits = BitCast<std::uint64_t>(rounded) & ~(std::uint64_t{1} << 63);
    const std::uint64_t exponent = bits >> 52;  // biased by 1023
    if (exponent < 1023 - 900 || exponent == 2047 || (bits & significand) == 0)
        return false;
    const double halfUlp = BitCast<double>((exponent - 53) << 52);
    return std::fabs(error) < halfUlp - halfUlp / 512;
}

// r * x as the x87 unit rounds it, from a double product and its exact error.
[[HELICOID_FMA_TARGET]] double FastProduct(double r, double x)
{
    const double rounded = r * x;
    if (SurelyRoundedOnce(rounded, __builtin_fma(r, x, -rounded)))
        return rounded;
    return static_cast<double>(static_cast<Extended>(r) * x);
}

// r / x as the x87 unit rounds it. The remainder r - rounded x is exact,
// and the exact quotient is rounded + remainder / x.
[[HELICOID_FMA_TARGET]] double FastQuotient(double r, double x)
{
    const double rounded = r / x;
    const double remainder = __builtin_fma(-rounded, x, r);
    if (SurelyRoundedOnce(rounded, remainder / x))
        return rounded;
    return static_cast<double>(static_cast<Extended>(r) / x);
}

// The x87 steps done the fast way: about four times quicker, because the
// next step needs only the double operation, while the check of its
// rounding runs alongside.
template <double (*Step)(double, double)>
[[HELICOID_FMA_TARGET]] std::optional<double> RepeatFast(double x, std::int64_t count)
{
    return Repeat<double, Step>(x, count);
}

// A step by x = 2^k or -2^k, k in the normal range. Its exact result r 2^k
// has the 53-bit significand of r, which the x87 unit's first rounding to
// 64 bits leaves as it is; so its one rounding to double, as the result is
// stored, is the double operation's, also where that becomes subnormal,
// zero or infinite. A quotient by x is the product by 1 / x, which is
// 2^-k exactly (at worst subnormal) and quicker: both round the same real.
double ExactProduct(double r, double x)
{
    return r * x;
}

bool IsNormalPowerOfTwo(double base)
{
    int exponent = 0;
    return std::isnormal(base) && std::frexp(base, &exponent) == (base > 0 ? 0.5 : -0.5);
}

// The fast steps need the fused multiply-add of the processor, and a base
// whose steps keep their errors exact; only bases near 1 take many steps
// anyway, the others soon overflow or reach zero.
bool FastStepsApply(double base)
{
    return HasFusedMultiplyAdd() && std::fabs(base) >= 0x1p-32 && std::fabs(base) <= 0x1p32;
}

std::optional<double> RepeatSteps(double base, std::int32_t n)
{
    const std::int64_t count = n > 0 ? n : -static_cast<std::int64_t>(n);
    if (IsNormalPowerOfTwo(base))
        return Repeat<double, ExactProduct>(n > 0 ? base : 1 / base, count);
    if (FastStepsApply(base))
        return n > 0 ? RepeatFast<FastProduct>(base, count) : RepeatFast<FastQuotient>(base, count);
    return n > 0 ? Repeat<Extended, X87Product>(base, count)
                 : Repeat<Extended, X87Quotient>(base, count);
}

// |base|^n in extended precision, negative for a negative base (zeros by
// their sign) and an odd n: the value that the repeated steps approximate,
// rounded once. It faults as the steps would: beyond the double range an
// overflow, a NaN base an invalid operation.
double ClosedWholePower(double base, std::int32_t n)
{
    const Extended magnitude =
        ExtendedPower(std::fabs(static_cast<Extended>(base)), static_cast<Extended>(n));
    return StoreDouble(std::signbit(base) && n % 2 != 0 ? -magnitude : magnitude);
}

}  // namespace

double WholePower(double base, std::int32_t n)
{
    if (n < 0)
        CheckedDivide(1, base);  // a zero base faults at the first quotient
    const std::optional<double> repeated = RepeatSteps(base, n);
    return repeated ? *repeated : ClosedWholePower(base, n);
}
