/*
 * Checks ThroughReal48, which passes a double through the 48-bit real: it keeps 40 mantissa bits,
 * rounds ties away from zero, turns magnitudes below 2^-128 into 0, and faults with Overflow for
 * magnitudes that reach 2^127 after rounding. Each rounding row gives an input and the exact
 * double expected. Overflows wraps the fault check.
 */
#include "Real48.h"

#include "FaultText.h"

#include "FloatFault.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// True only when the call raises the Overflow fault; any other fault, or none, gives false.
bool Overflows(double value)
{
    return FaultText([&] { ThroughReal48(value); }) == Overflow;
}

struct RoundingCase {
    const char* reason;
    double value;
    double expected;
};

TEST(Real48Test, RoundsToFortyBitsWithTiesAwayFromZero)
{
    // 2^127 is the first magnitude the 48-bit real cannot hold, and 2^-128 the smallest nonzero
    // magnitude it keeps.
    const double twoTo127 = std::ldexp(1.0, 127);
    const double smallest = std::ldexp(1.0, -128);
    const RoundingCase cases[] = {
        {"the s limit 6.28 keeps 40 bits, not the double nearest 6.28", 6.28,
         6.27999999999883584678173065185546875},
        {"a value of 40 bits or fewer is unchanged", 1.5, 1.5},
        {"tie: first dropped bit 1, nothing after, rounds up although the kept bits are even",
         1 + std::ldexp(1.0, -40), 1 + std::ldexp(1.0, -39)},
        {"negative tie rounds away from zero too", -(1 + std::ldexp(1.0, -40)),
         -(1 + std::ldexp(1.0, -39))},
        {"just below a tie rounds down", 1 + std::ldexp(1.0, -40) - std::ldexp(1.0, -52), 1.0},
        {"rounding up may carry into the next power of two", 2 - std::ldexp(1.0, -41), 2.0},
        {"1e38 loses its low bits", 1e38, 9.999999999999182e37},
        {"the largest magnitude the 48-bit real holds", twoTo127 - std::ldexp(1.0, 127 - 40),
         twoTo127 - std::ldexp(1.0, 127 - 40)},
        {"3e-39 lies above 2^-128 and survives", 3e-39, 2.9999999999996433e-39},
        {"1e-39 lies below 2^-128 and becomes 0", 1e-39, 0.0},
        {"-1e-39 becomes 0 as well", -1e-39, 0.0},
        {"a value just below 2^-128 that rounds up to it survives",
         smallest * (1 - std::ldexp(1.0, -41)), smallest},
        {"zero stays zero", 0.0, 0.0},
    };
    for (const RoundingCase& row : cases) {
        SCOPED_TRACE(row.reason);
        EXPECT_EQ(ThroughReal48(row.value), row.expected);
    }
}

TEST(Real48Test, MagnitudesFromTwoTo127OverflowAfterRounding)
{
    const double twoTo127 = std::ldexp(1.0, 127);
    EXPECT_TRUE(Overflows(2e38));
    EXPECT_TRUE(Overflows(-2e38));
    EXPECT_TRUE(Overflows(twoTo127));
    // The value needs 41 bits, all ones; dropping the 41st is a tie, which rounds away from zero
    // and so reaches the overflow.
    EXPECT_TRUE(Overflows(twoTo127 * (1 - std::ldexp(1.0, -41)))) << "rounds up to 2^127";
    EXPECT_TRUE(Overflows(1e300));
    EXPECT_TRUE(Overflows(HUGE_VAL));
    // 1.7e38 lies just below 2^127, about 1.7014e38, so it still fits after rounding.
    EXPECT_FALSE(Overflows(1.7e38));
}

}  // namespace
