#include "FloatChecks.h"
#include "FaultText.h"
#include "FloatFault.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        EXPECT_EQ(RoundToInt32(c.value), c.rounded);
        EXPECT_EQ(TruncToInt32(c.value), c.truncated);
    }
    EXPECT_EQ(FaultText([] { RoundToInt32(2147483647.5L); }), InvalidOperation);
    EXPECT_EQ(FaultText([] { TruncToInt32(2147483648.0L); }), InvalidOperation);
    EXPECT_EQ(FaultText([] { RoundToInt32(NAN); }), InvalidOperation);
    EXPECT_EQ(FaultText([] { RoundToInt32(-2147483648.5000000005L); }), InvalidOperation);
    EXPECT_EQ(FaultText([] { RoundToInt32(INFINITY); }), InvalidOperation);
    EXPECT_EQ(FaultText([] { TruncToInt32(-1e20L); }), InvalidOperation);
}

}  // namespace
