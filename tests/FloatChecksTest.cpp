/*
 * Tests the guarded arithmetic on Extended values. StoreDouble narrows to double, CheckedDivide
 * and CheckedSqrt compute, and RoundToInt32 and TruncToInt32 convert to a 32-bit integer; each
 * throws FloatFault where the operation fails. FaultText runs a lambda and returns the caught
 * fault's message, which is compared with the program's own texts DivisionByZero, Overflow and
 * InvalidOperation. A randomized test checks both conversions against lrint and the language's
 * cast across their whole ranges.
 */
#include "FloatChecks.h"
#include "FaultText.h"
#include "FloatFault.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

TEST(FloatChecksTest, FaultTextsAreTheProgramsOwn)
{
    EXPECT_EQ(FloatFault(FloatFault::Kind::DivisionByZero).what(), DivisionByZero);
    EXPECT_EQ(FloatFault(FloatFault::Kind::Overflow).what(), Overflow);
    EXPECT_EQ(FloatFault(FloatFault::Kind::InvalidOperation).what(), InvalidOperation);
}

TEST(FloatChecksTest, StoreDoubleRoundsOrFaults)
{
    EXPECT_EQ(StoreDouble(0.1L), 0.1);
    EXPECT_EQ(StoreDouble(static_cast<Extended>(DBL_MAX)), DBL_MAX);
    // 1e-400 is far below the smallest subnormal double, so it narrows to zero.
    EXPECT_EQ(StoreDouble(1e-400L), 0.0) << "underflow passes silently";
    EXPECT_EQ(FaultText([] { StoreDouble(1e309L); }), Overflow);
    EXPECT_EQ(FaultText([] { StoreDouble(-1e309L); }), Overflow);
    EXPECT_EQ(FaultText([] { StoreDouble(HUGE_VALL); }), Overflow);
    EXPECT_EQ(FaultText([] { StoreDouble(NAN); }), InvalidOperation);
}

TEST(FloatChecksTest, DivideAndSqrt)
{
    EXPECT_EQ(CheckedDivide(1, 4), 0.25L);
    EXPECT_EQ(FaultText([] { CheckedDivide(1, 0); }), DivisionByZero);
    // 0/0 faults as an invalid operation, not as a division by zero, so the kind depends on the
    // numerator.
    EXPECT_EQ(FaultText([] { CheckedDivide(0, 0); }), InvalidOperation);
    EXPECT_EQ(CheckedSqrt(0), 0);
    EXPECT_EQ(FaultText([] { CheckedSqrt(-1e-30L); }), InvalidOperation);
}

TEST(FloatChecksTest, IntegerConversions)
{
    struct Case {
        Extended value;
        int rounded;
        int truncated;
    };
    // Rounding goes to the nearest integer with ties to even (2.5 to 2, 3.5 to 4, -1.5 to -2, 7.5
    // to 8), while truncation cuts toward zero (-1.5 to -1, -7.5 to -7).
    const Case cases[] = {
        {2.5L, 2, 2},
        {3.5L, 4, 3},
        {-0.5L, 0, 0},
        {-1.5L, -2, -1},
        {2147483647.4L, 2147483647, 2147483647},
        {-2147483648.0L, -2147483647 - 1, -2147483647 - 1},
        {-2147483648.5L, -2147483647 - 1, -2147483647 - 1},  // the tie rounds to even
        {2147483646.5L, 2147483646, 2147483646},
        {-0.0L, 0, 0},
        {2.9999999999999999L, 3, 2},  // 3.0 as a double
        {-2.9999999999999999L, -3, -2},
        {7.5L, 8, 7},
        {-7.5L, -8, -7},
        {1e-30L, 0, 0},
        {-1e-30L, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        EXPECT_EQ(RoundToInt32(c.value), c.rounded);
        EXPECT_EQ(TruncToInt32(c.value), c.truncated);
    }
    // Beyond the range of rounding, still within that of truncation.
    EXPECT_EQ(TruncToInt32(2147483647.9L), 2147483647);
    EXPECT_EQ(TruncToInt32(-2147483648.9L), -2147483647 - 1);
    // 2147483647.5 is a tie that rounds to the even 2147483648, one past the largest int32, so it
    // faults, while the tie -2147483648.5 rounds to -2147483648 and passes.
    EXPECT_EQ(FaultText([] { RoundToInt32(2147483647.5L); }), InvalidOperation);
    // Truncation accepts values up to, but not including, 2^31: 2147483647.9 gives 2147483647,
    // while 2147483648.0 faults.
    EXPECT_EQ(FaultText([] { TruncToInt32(2147483648.0L); }), InvalidOperation);
    EXPECT_EQ(FaultText([] { RoundToInt32(NAN); }), InvalidOperation);
    EXPECT_EQ(FaultText([] { RoundToInt32(-2147483648.5000000005L); }), InvalidOperation);
    EXPECT_EQ(FaultText([] { RoundToInt32(INFINITY); }), InvalidOperation);
    EXPECT_EQ(FaultText([] { TruncToInt32(-1e20L); }), InvalidOperation);
}

// The conversions against the library's: lrint in the default rounding
// mode, and the language's truncating conversion, on values of every size
// within range, many of them a little off an integer or a half.
TEST(FloatChecksTest, IntegerConversionsAgreeWithTheLibrary)
{
    std::mt19937_64 random(1217);
    for (int i = 0; i < 200000; ++i) {
        // bits runs from 0 to 31 and the integer part stays below 2^bits, so magnitudes of every
        // size up to 2^31 are drawn.
        const int bits = static_cast<int>(random() % 32);
        Extended value = static_cast<Extended>(random() % (std::uint64_t{1} << bits));
        // Case 0 gives an exact half, a tie. Cases 1 and 2 step one to three representable values
        // off the integer or the half. The default adds a fraction in [0, 1), since dividing a
        // 64-bit draw by 2^64 stays below 1.
        switch (random() % 4) {
        case 0: value += 0.5L; break;
        case 1:
        case 2: {
            // A few units in the last place off the integer or the half.
            const Extended toward = random() % 2 ? INFINITY : -INFINITY;
            if (random() % 2)
                value += 0.5L;
            for (int step = static_cast<int>(random() % 3); step >= 0; --step)
                value = std::nextafter(value, toward);
            break;
        }
        default: value += static_cast<Extended>(random()) / 18446744073709551616.0L; break;
        }
        if (random() % 2)
            value = -value;
        SCOPED_TRACE(static_cast<double>(value));
        // Rounding to nearest with ties to even stays within int32 exactly on [-2^31 - 0.5, 2^31 -
        // 0.5). lrint in the default mode rounds ties the same way.
        if (value >= -2147483648.5L && value < 2147483647.5L) {
            ASSERT_EQ(RoundToInt32(value), static_cast<std::int32_t>(std::lrint(value)));
        }
        // Truncation lands within int32 on the open range (-2^31 - 1, 2^31), where the cast is
        // defined.
        if (value > -2147483649.0L && value < 2147483648.0L) {
            ASSERT_EQ(TruncToInt32(value), static_cast<std::int32_t>(value));
        }
    }
}

}  // namespace
