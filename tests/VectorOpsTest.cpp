/*
 * Checks the vector helpers on small exact inputs: point differences and lengths, the right-handed
 * cross product, results written over an input, the dot product's single rounding, and the cosine
 * between vectors, including its cutoff for short vectors and its overflow fault.
 */
#include "VectorOps.h"
#include "RendererTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using renderer_test::FaultText;
using renderer_test::Overflow;

// Compares coordinates exactly rather than within a tolerance, so every expected point must come
// out with no rounding at all.
void ExpectPoint(const Point3D& actual, const Point3D& expected)
{
    EXPECT_EQ(actual.X, expected.X);
    EXPECT_EQ(actual.Y, expected.Y);
    EXPECT_EQ(actual.Z, expected.Z);
}

TEST(VectorOpsTest, DifferenceAndLength)
{
    Point3D r;
    // The result is the second point minus the first, (4-1, 6-2, 8-3) = (3, 4, 5), whose length is
    // the square root of 50.
    VectorFrom({1, 2, 3}, {4, 6, 8}, r);
    ExpectPoint(r, {3, 4, 5});
    EXPECT_NEAR(VecLength(r), 7.0710678118654755, 1e-15);
    EXPECT_EQ(VecLength({3, 4, 0}), 5);
}

TEST(VectorOpsTest, CrossIsRightHanded)
{
    Point3D r;
    Cross({1, 0, 0}, {0, 1, 0}, r);
    ExpectPoint(r, {0, 0, 1});
    Cross({0, 1, 0}, {1, 0, 0}, r);
    ExpectPoint(r, {0, 0, -1});
    Cross({0, 1, 0}, {0, 0, 1}, r);
    ExpectPoint(r, {1, 0, 0});
}

TEST(VectorOpsTest, ResultMayOverwriteAnInput)
{
    Point3D a{0, 1, 0};
    // The result is also the first input, so Cross may not overwrite a coordinate it still has to
    // read.
    Cross(a, {0, 0, 1}, a);
    ExpectPoint(a, {1, 0, 0});
    Point3D b{4, 6, 8};
    VectorFrom({1, 2, 3}, b, b);
    ExpectPoint(b, {3, 4, 5});
}

TEST(VectorOpsTest, DotSumsInExtendedAndRoundsOnce)
{
    // 1 + 2^-53 + 2^-53: summed in doubles each half-ulp is lost to
    // rounding, summed in extended they add up to one ulp of 1.
    const double half = std::ldexp(1.0, -53);
    EXPECT_EQ(Dot({1, 1, 1}, {1, half, half}), 1 + 2 * half);
    // 4 - 10 + 18 = 12.
    EXPECT_EQ(Dot({1, 2, 3}, {4, -5, 6}), 12);
}

TEST(VectorOpsTest, CosAngle)
{
    struct Case {
        const char* reason;
        Point3D a, b;
        double cosine;
    };
    // If either vector is shorter than 1e-25, the zero vector included, the cosine is 0; 2e-25 is
    // above that cutoff and still gives 1.
    const Case cases[] = {
        {"with itself", {1, 2, 2}, {1, 2, 2}, 1},
        {"opposite", {0, 3, 4}, {0, -6, -8}, -1},
        {"perpendicular", {1, 1, 0}, {-1, 1, 5}, 0},
        {"a shorter than 1e-25", {1e-26, 0, 0}, {1e-26, 0, 0}, 0},
        {"b shorter than 1e-25", {1, 0, 0}, {1e-26, 0, 0}, 0},
        {"just long enough", {2e-25, 0, 0}, {2e-25, 0, 0}, 1},
        {"zero vector", {0, 0, 0}, {1, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_DOUBLE_EQ(CosAngle(c.a, c.b), c.cosine);
    }
    EXPECT_NEAR(CosAngle({1, 0, 0}, {1, 1, 0}), std::sqrt(0.5), 1e-15);
}

TEST(VectorOpsTest, CosAngleTestsTheFirstVectorFirst)
{
    // The length of a huge first vector overflows before the short second
    // one could give 0; the other way round the short one decides first.
    const Point3D huge{1.5e308, 1.5e308, 1.5e308};  // length 2.6e308
    const Point3D tiny{1e-30, 0, 0};
    EXPECT_EQ(FaultText([&] { CosAngle(huge, tiny); }), Overflow);
    EXPECT_EQ(CosAngle(tiny, huge), 0);
}

}  // namespace
