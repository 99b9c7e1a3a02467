#include "Binary128Math.h"

#include <array>
#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 113,
              "Binary128Math computes in IEEE binary128");

namespace {

// ln 2 in two parts: a high part of 97 significant bits, whose product with
// any exponent of the range (|k| < 2^15) is exact, and the rest.
constexpr long double Ln2 = 0x1.62e42fefa39ef35793c7673007e6p-1L;
constexpr long double Ln2High = 0x1.62e42fefa39ef35793c767300000p-1L;
constexpr long double Ln2Low = 0x1.f97b57a079a193394c5b16c5068cp-103L;
constexpr long double SqrtHalf = 0x1.6a09e667f3bcc908b2fb1366ea95p-1L;

// e^x overflows above ln of the largest long double, and is below half the
// least subnormal below this.
constexpr long double ExpOverflow = 11356.523406294143949491931077970764L;
constexpr long double ExpUnderflow = -11432.769596155737933527826611331164L;

// 1/n! for the series of e^r, |r| <= ln 2 / 2: its 26th term is below
// 2^-120 of the sum.
constexpr int ExpTerms = 26;
constexpr std::array<long double, ExpTerms> InverseFactorials = [] {
    std::array<long double, ExpTerms> inverses{};
    inverses[0] = 1;
    for (int n = 1; n < ExpTerms; ++n)
        inverses[n] = inverses[n - 1] / n;
    return inverses;
}();

// 1/(2n + 1) for the series of atanh t = t (1 + t^2/3 + t^4/5 + ...),
// |t| <= 0.1716: its 24th term is below 2^-120 of the sum.
constexpr int LogTerms = 24;
constexpr std::array<long double, LogTerms> InverseOdds = [] {
    std::array<long double, LogTerms> inverses{};
    for (int n = 0; n < LogTerms; ++n)
        inverses[n] = 1.0L / (2 * n + 1);
    return inverses;
}();

// Coefficients[0] + Coefficients[1] u + ... by Horner's rule.
template <std::size_t Count>
long double Series(const std::array<long double, Count>& coefficients, long double u)
{
    long double sum = coefficients[Count - 1];
    for (std::size_t n = Count - 1; n > 0; --n)
        sum = sum * u + coefficients[n - 1];
    return sum;
}

bool IsWhole(long double value)
{
    return std::rint(value) == value;
}

}  // namespace

// e^x = 2^k e^r with x = k ln 2 + r, |r| <= ln 2 / 2: r is exact but for
// the low part's rounding, and e^r is its Taylor series.
long double Binary128Exp(long double x)
{
    if (std::isnan(x))
        return x;
    if (x > ExpOverflow)
        return std::numeric_limits<long double>::infinity();
    if (x < ExpUnderflow)
        return 0;
    const long double k = std::rint(x / Ln2);
    const long double r = (x - k * Ln2High) - k * Ln2Low;
    return std::ldexp(Series(InverseFactorials, r), static_cast<int>(k));
}

// ln x = e ln 2 + ln m with x = m 2^e, sqrt(1/2) <= m < sqrt(2), and
// ln m = 2 atanh t, t = (m - 1) / (m + 1), where m - 1 is exact.
long double Binary128Log(long double x)
{
    if (std::isnan(x) || x < 0)
        return std::numeric_limits<long double>::quiet_NaN();
    if (x == 0)
        return -std::numeric_limits<long double>::infinity();
    if (std::isinf(x))
        return x;
    int e = 0;
    long double m = std::frexp(x, &e);
    if (m < SqrtHalf) {
        m *= 2;
        --e;
    }
    const long double t = (m - 1) / (m + 1);
    const long double lnM = 2 * t * Series(InverseOdds, t * t);
    return e * Ln2High + (e * Ln2Low + lnM);
}

long double Binary128Power(long double base, long double exponent)
{
    if (IsWhole(exponent) && std::fabs(exponent) < 0x1p63L) {
        auto n = static_cast<unsigned long long>(std::fabs(exponent));
        long double power = 1;
        long double square = base;
        while (n != 0) {
            if (n & 1)
                power *= square;
            n >>= 1;
            if (n != 0)
                square *= square;
        }
        return exponent < 0 ? 1 / power : power;
    }
    if (base > 0)
        return Binary128Exp(exponent * Binary128Log(base));
    return std::pow(base, exponent);
}
