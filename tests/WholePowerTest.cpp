#include "WholePower.h"

#include "FloatChecks.h"

#include "FaultText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

// The steps as the x87 unit takes them, one by one and all of them: the
// form that WholePower's quicker steps and early stops must reproduce.
struct X87Steps {
    std::string Fault;
    double Value = 0;
    int TwiceRounded = 0;      // steps where the double operation alone would differ
    int TwiceRoundedHuge = 0;  // those of them beyond 2^900
};

X87Steps StepsOnX87(double base, std::int32_t n)
{
    X87Steps steps;
    const Extended x = base;
    if (n < 0) {
        // A zero base faults at the first quotient.
        steps.Fault = FaultText([&] { CheckedDivide(1, x); });
        if (!steps.Fault.empty())
            return steps;
    }
    Extended r = 1;
    for (std::int32_t i = 0; i < std::abs(n); ++i) {
        const auto previous = static_cast<double>(r);
        r = static_cast<double>(n > 0 ? r * x : r / x);
        const double once = n > 0 ? previous * base : previous / base;
        if (std::bit_cast<std::uint64_t>(once) !=
            std::bit_cast<std::uint64_t>(static_cast<double>(r))) {
            ++steps.TwiceRounded;
            if (std::fabs(once) > 0x1p900)
                ++steps.TwiceRoundedHuge;
        }
    }
    steps.Fault = FaultText([&] { steps.Value = StoreDouble(r); });
    return steps;
}

void Check(double base, std::int32_t n, int& twiceRounded, int* twiceRoundedHuge = nullptr)
{
    const X87Steps expected = StepsOnX87(base, n);
    double value = 0;
    const std::string fault = FaultText([&] { value = WholePower(base, n); });
    ASSERT_EQ(expected.Fault, fault) << base << "^" << n;
    if (fault.empty()) {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(expected.Value), std::bit_cast<std::uint64_t>(value))
            << std::hexfloat << base << "^" << n << ": " << expected.Value << " != " << value;
    }
    twiceRounded += expected.TwiceRounded;
    if (twiceRoundedHuge != nullptr)
        *twiceRoundedHuge += expected.TwiceRoundedHuge;
}

// Bases near 1 take every step allowed. Among millions of steps, some
// thousand land where rounding to 64 bits and then to 53 differs from
// rounding once; those must come out as the x87 unit gives them.
TEST(WholePowerTest, StepsMatchTheX87UnitBitForBit)
{
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> unit(-1, 1);
    int twiceRounded = 0;
    for (int i = 0; i < 3000; ++i) {
        const auto n = static_cast<std::int32_t>(random() % WholePowerSteps) + 1;
        const double spread = std::ldexp(1.0, -static_cast<int>(random() % 40));
        double base = 1 + unit(random) * spread * 700 / n;
        if (i % 2 == 1)
            base = -base;
        Check(base, i % 3 == 0 ? -n : n, twiceRounded);
    }
    EXPECT_GT(twiceRounded, 100);
}

struct PowerCase {
    double Base;
    std::int32_t N;
    const char* Reason;
};

// Where the quicker steps give way to the x87 unit or to exact steps:
// subnormal and huge values, powers of two, overflow, bases far from 1,
// zeros and NaN.
TEST(WholePowerTest, EdgesOfTheQuickerSteps)
{
    const PowerCase cases[] = {
        {0.5, 1024, "reaches the subnormals"},
        {0.49, 1024, "rounds within the subnormals"},
        {-3.3, -630, "divides down into the subnormals"},
        {1.9, 1024, "products grow past 2^900, short of the overflow"},
        {0.75, -1024, "quotients grow past 2^900"},
        {1.5, 1024, "products grow past 2^900"},
        {2, 1024, "powers of two all the way to the overflow"},
        {-2, -1023, "negative powers of two down to the subnormals"},
        {1.0000000000000002, 1024, "one ulp above 1"},
        {0.99999999999999989, -1024, "one ulp below 1, divided"},
        {0x1p-33, 7, "a base below the quicker steps' range"},
        {0x1p33, -7, "a base above it"},
        {3e-320, 3, "a subnormal base"},
        {-0.0, 5, "negative zero: the sign alternates"},
        {0.0, -5, "a zero base divided: division by zero"},
        {std::nan(""), 9, "NaN: an invalid operation"},
        {std::numeric_limits<double>::infinity(), -4, "an infinite base divided"},
    };
    int twiceRounded = 0;
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.Reason);
        Check(c.Base, c.N, twiceRounded);
    }
}

// A base of 2^k or -2^k takes exact double steps; a quotient by it is the
// product by 2^-k. Both must hold beyond the quicker steps' range of bases
// and to the ends of the double range, subnormals and overflow included.
TEST(WholePowerTest, PowersOfTwo)
{
    const PowerCase cases[] = {
        {2, 1023, "up to the largest power of two"},
        {-2, 1023, "with alternating signs"},
        {0.5, -1023, "quotients by 1/2 up to 2^1023"},
        {0.5, -1024, "quotients by 1/2 that overflow"},
        {-0.5, 1024, "down into the subnormals"},
        {0.25, 537, "to the least subnormal"},
        {0.125, 359, "past it, to zero"},
        {0x1p40, 25, "a base above the quicker steps' range"},
        {0x1p-40, -26, "quotients by a base below it, to overflow"},
        {0x1p1023, -1, "an inverse that is subnormal"},
        {0x1p1023, -2, "and its square, zero"},
        {0x1p-1022, -1, "the inverse of the least normal double"},
        {0x1p-1074, 1, "a subnormal power of two, taken by the x87 unit"},
        {0x1p-1074, -1, "whose inverse overflows"},
    };
    int twiceRounded = 0;
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.Reason);
        Check(c.Base, c.N, twiceRounded);
    }
    EXPECT_EQ(0, twiceRounded);
}

// Bases whose powers end between 2^900 and past the overflow, a third of
// them within a few ulps of the largest double: the quicker steps run there
// too, and must find every step that the x87 unit rounds twice. Powers of
// two of any exponent and sign run alongside.
TEST(WholePowerTest, HugeResultsAndPowersOfTwoMatchTheX87UnitBitForBit)
{
    std::mt19937_64 random(23);
    std::uniform_real_distribution<double> wide(900, 1024.5);
    std::uniform_real_distribution<double> nearTop(1024 - 0x1p-40, 1024 + 0x1p-40);
    int twiceRounded = 0;
    int twiceRoundedHuge = 0;
    for (int i = 0; i < 3000; ++i) {
        // Bases within 2^32 of 1, as the quicker steps take them.
        auto n = static_cast<std::int32_t>(32 + random() % (WholePowerSteps - 31));
        const double end = i % 3 == 0 ? nearTop(random) : wide(random);
        double base = std::exp2(end / n);
        if (i % 2 == 1) {
            base = 1 / base;
            n = -n;
        }
        Check(random() % 2 == 0 ? base : -base, n, twiceRounded, &twiceRoundedHuge);
        const double power =
            std::ldexp(i % 4 < 2 ? 1.0 : -1.0, static_cast<int>(random() % 121) - 60);
        Check(power,
              static_cast<std::int32_t>(random() % (2 * WholePowerSteps + 1)) -
                  static_cast<std::int32_t>(WholePowerSteps),
              twiceRounded);
    }
    EXPECT_GT(twiceRoundedHuge, 20);
}

}  // namespace
