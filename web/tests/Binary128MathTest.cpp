// Binary128Math, where it is built: in the WebAssembly build, run under
// node by the web build's ctest. Its values against references computed to
// 60 digits (Python's decimal module) from the same exact inputs, the IEEE
// special cases, round trips over the whole range, and its values rounded
// to double against the C library's double ones.

#include "Binary128Math.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

int failures = 0;

void Check(bool holds, const char* what, long double value, long double expected)
{
    if (holds)
        return;
    ++failures;
    std::printf("FAILED: %s: %.36Lg, expected %.36Lg\n", what, value, expected);
}

long double RelativeError(long double value, long double expected)
{
    return std::fabs((value - expected) / expected);
}

constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();

struct Reference {
    long double X;
    long double Expected;
};

// Within 2^-109 of the value, some 16 units in binary128's last place.
constexpr long double Tolerance = 0x1p-109L;

void ExpAgreesWithItsReferences()
{
    const Reference cases[] = {
        {0x1.0000000000000p-1L, 1.64872127070012814684865078781416357165L},
        {-0x1.4000000000000p+3L, 4.53999297624848515355915155605506102379e-5L},
        {0x1.9000000000000p+6L, 2.68811714181613544841262555158001358736e43L},
        {0x1.0000000000000p+0L, 2.71828182845904523536028747135266249776L},
        {0x1.8000000000000p+1L, 2.00855369231876677409285296545817178970e1L},
        {0x1.4000000000000p+1L, 1.21824939607034734380701759511679661832e1L},
        {0x1.0000000000000p-10L, 1.00097703949241653524284529261160650647L},
        {0x1.0000000000000p-100L, 1.00000000000000000000000000000078886091L},
        {-0x1.0000000000000p-100L, 9.99999999999999999999999999999211139095e-1L},
        {0x1.5e00000000000p+9L, 1.01423205473500450945532959523126761520e304L},
        {-0x1.5e00000000000p+9L, 9.85967654375977085670537294784946510512e-305L},
        {0x1.62e0000000000p+13L, 7.04914579998566243846196748833784962862e4931L},
        {-0x1.57c0000000000p+13L, 5.76366942916818369627282296096127015175e-4778L},
        {0x1.62e4000000000p-2L, 1.41421255219588554521693639045453319428L},
    };
    for (const Reference& c : cases) {
        const long double value = Binary128Exp(c.X);
        Check(RelativeError(value, c.Expected) <= Tolerance, "exp reference", value, c.Expected);
    }
}

void LogAgreesWithItsReferences()
{
    const Reference cases[] = {
        {0x1.0000000000000p-1L, -6.93147180559945309417232121458176568076e-1L},
        {0x1.8000000000000p+0L, 4.05465108108164381978013115464349136572e-1L},
        {0x1.8000000000000p+1L, 1.09861228866810969139524523692252570465L},
        {0x1.4000000000000p+3L, 2.30258509299404568401799145468436420760L},
        {0x1.0000000000000p-1000L, -6.93147180559945309417232121458176568076e2L},
        {0x1.0000000000000p+1000L, 6.93147180559945309417232121458176568076e2L},
        {0x1.ffffe00000000p-1L, -9.53674771153890007250243736279163253167e-7L},
        {0x1.0000100000000p+0L, 9.53673861659188233908415514963336143603e-7L},
        {0x1.6a00000000000p-1L, -3.46680413213736728498769933032403617364e-1L},
        {0x1.6a00000000000p+0L, 3.46466767346208580918462188425772950712e-1L},
        {0x1.cp-12998L, -9.00896743713023370911891222621285220525e3L},
    };
    for (const Reference& c : cases) {
        const long double value = Binary128Log(c.X);
        Check(RelativeError(value, c.Expected) <= Tolerance, "log reference", value, c.Expected);
    }
}

// A whole power by repeated squaring: each squaring doubles the relative
// error before it, so the bound grows with the exponent.
void WholePowersAgreeWithTheirReferences()
{
    const struct {
        long double Base;
        int Exponent;
        long double Expected;
    } cases[] = {
        {0x1.8p+0L, 100, 4.06561177535215237397279707567041671010e17L},
        {0x1.8p-1L, 1000, 1.15149854012482694978703522320447862946e-125L},
        {0x1.cp+2L, -20, 1.25325428941968489983696475257434531587e-17L},
        {0x1.004p+0L, 5000, 1.31687259501035375318305593236920856985e2L},
    };
    for (const auto& c : cases) {
        const long double value = Binary128Power(c.Base, c.Exponent);
        const long double bound = 4 * std::abs(c.Exponent) * 0x1p-113L;
        Check(RelativeError(value, c.Expected) <= bound, "power reference", value, c.Expected);
    }
    // Powers of ten up to 10^48 fit the significand: number reading scales
    // by them exactly.
    long double ten = 1;
    for (int k = 0; k <= 48; ++k, ten *= 10)
        Check(Binary128Power(10, k) == ten, "10^k exact", Binary128Power(10, k), ten);
    // Any other exponent goes through e^(y ln x).
    const long double root = Binary128Power(2, 0.5L);
    Check(RelativeError(root, std::sqrt(2.0L)) <= Tolerance, "2^0.5", root, std::sqrt(2.0L));
}

void SpecialCasesAreIeee()
{
    const struct {
        const char* What;
        long double Value;
        long double Expected;
    } cases[] = {
        {"exp(+inf)", Binary128Exp(Inf), Inf},
        {"exp(-inf)", Binary128Exp(-Inf), 0},
        {"exp(12000) overflows", Binary128Exp(12000), Inf},
        {"exp(-12000) underflows", Binary128Exp(-12000), 0},
        {"exp(0)", Binary128Exp(0), 1},
        {"log(1)", Binary128Log(1), 0},
        {"log(0)", Binary128Log(0), -Inf},
        {"log(+inf)", Binary128Log(Inf), Inf},
        {"0^-1", Binary128Power(0, -1), Inf},
        {"inf^2", Binary128Power(Inf, 2), Inf},
        {"NaN^0", Binary128Power(NaN, 0), 1},
        {"(-2)^3", Binary128Power(-2, 3), -8},
        {"2^-3", Binary128Power(2, -3), 0.125L},
        {"10^5000 overflows", Binary128Power(10, 5000), Inf},
    };
    for (const auto& c : cases)
        Check(c.Value == c.Expected, c.What, c.Value, c.Expected);
    Check(std::isnan(Binary128Exp(NaN)), "exp(NaN)", Binary128Exp(NaN), NaN);
    Check(std::isnan(Binary128Log(-1)), "log(-1)", Binary128Log(-1), NaN);
    Check(std::isnan(Binary128Log(NaN)), "log(NaN)", Binary128Log(NaN), NaN);
    Check(std::isnan(Binary128Power(-8, 1.0L / 3)), "(-8)^(1/3)", Binary128Power(-8, 1.0L / 3),
          NaN);
    // Just below the largest long double's logarithm, e^x is finite.
    const long double nearMax = Binary128Exp(11356.5234L);
    Check(std::isfinite(nearMax) && nearMax > 1e4932L, "exp(11356.5234)", nearMax, 1.1e4932L);
}

// Values spread over the whole range: each function undoes the other, to
// within the rounding of the argument they pass between them.
void EachUndoesTheOther()
{
    unsigned long long state = 27;
    const auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<long double>(state >> 11) / 0x1p53L;  // [0, 1)
    };
    for (int i = 0; i < 20000; ++i) {
        const long double x = (2 * next() - 1) * 11000;
        const long double back = Binary128Log(Binary128Exp(x));
        Check(std::fabs(back - x) <= 0x1p-105L * std::fmax(1, std::fabs(x)), "log(exp(x))", back,
              x);
        const long double y = std::ldexp(1 + next(), static_cast<int>(next() * 32000) - 16000);
        const long double again = Binary128Exp(Binary128Log(y));
        const long double bound = 0x1p-112L * std::fmax(1, std::fabs(Binary128Log(y))) * 8;
        Check(RelativeError(again, y) <= bound, "exp(log(y))", again, y);
    }
}

// Rounded to double, the values are the C library's double ones but where
// that one's last bit is off: within one unit of the double's last place.
void RoundToTheDoubleFunctions()
{
    for (double x = -745; x < 709; x += 0.37109375) {
        const double value = static_cast<double>(Binary128Exp(x));
        Check(std::fabs(value - std::exp(x)) <= std::fabs(std::nextafter(value, 0.0) - value),
              "exp as double", value, std::exp(x));
    }
    for (double y = 1e-300; y < 1e300; y *= 3.0517578125) {
        const double value = static_cast<double>(Binary128Log(y));
        Check(std::fabs(value - std::log(y)) <= std::fabs(std::nextafter(value, 0.0) - value),
              "log as double", value, std::log(y));
    }
}

}  // namespace

int main()
{
    ExpAgreesWithItsReferences();
    LogAgreesWithItsReferences();
    WholePowersAgreeWithTheirReferences();
    SpecialCasesAreIeee();
    EachUndoesTheOther();
    RoundToTheDoubleFunctions();
    std::printf("%s: %d failed\n", failures == 0 ? "passed" : "FAILED", failures);
    return failures == 0 ? 0 : 1;
}
