#include "SpotPolygon.h"

#include <gtest/gtest.h>

namespace {

// Mesh lines reach the vector media cut to the box their faces are cut to,
// so that coordinates far outside never reach a library that wraps them.
TEST(SpotPolygonTest, SegmentsAreCutToTheBox)
{
    const SpotBox box{0, 0, 10, 20};
    const struct {
        const char* reason;
        PixelSpot a, b;
        bool kept;
        PixelSpot from, to;
    } cases[] = {
        {"inside", {1, 2}, {3, 4}, true, {1, 2}, {3, 4}},
        {"across the right edge", {5, 5}, {15, 5}, true, {5, 5}, {10, 5}},
        {"across both side edges, kept in its direction", {20, 10}, {-10, 10}, true, {10, 10}, {0, 10}},
        {"diagonal through a corner region", {-5, -5}, {5, 5}, true, {0, 0}, {5, 5}},
        {"far outside, through the box", {5, -2e9}, {5, 2e9}, true, {5, 0}, {5, 20}},
        {"level, above the box", {-5, -1}, {15, -1}, false, {}, {}},
        {"past a corner", {8, -5}, {15, 2}, false, {}, {}},
        {"a point on the edge", {10, 20}, {10, 20}, true, {10, 20}, {10, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const auto cut = CutSegment({c.a, c.b}, box);
        ASSERT_EQ(cut.has_value(), c.kept);
        if (!c.kept)
            continue;
        EXPECT_NEAR((*cut)[0].X, c.from.X, 1e-6);
        EXPECT_NEAR((*cut)[0].Y, c.from.Y, 1e-6);
        EXPECT_NEAR((*cut)[1].X, c.to.X, 1e-6);
        EXPECT_NEAR((*cut)[1].Y, c.to.Y, 1e-6);
    }
}

}  // namespace
