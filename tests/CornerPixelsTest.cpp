#include "CornerPixels.h"

#include <gtest/gtest.h>

namespace {

// A corner is found only by its exact bits, and only once kept.
TEST(CornerPixelsTest, FindsOnlyWhatWasKeptForTheSameBits)
{
    CornerPixels known(10);
    PixelPoint pixel{-1, -1};
    EXPECT_FALSE(known.Find({1, 2, 3}, pixel));
    known.Keep({1, 2, 3}, {40, 50});
    known.Keep({0.0, 0.5, 0.05}, {7, 8});
    ASSERT_TRUE(known.Find({1, 2, 3}, pixel));
    EXPECT_EQ(pixel.X, 40);
    EXPECT_EQ(pixel.Y, 50);
    ASSERT_TRUE(known.Find({0.0, 0.5, 0.05}, pixel));
    EXPECT_EQ(pixel.X, 7);
    // -0 projects like 0, but only equal bits are certain to.
    EXPECT_FALSE(known.Find({-0.0, 0.5, 0.05}, pixel));
    EXPECT_FALSE(known.Find({1, 2, 3.0000000000000004}, pixel));
    EXPECT_FALSE(known.Find({3, 2, 1}, pixel));
}

// A table sized for a few quads grows to keep every corner it is given.
TEST(CornerPixelsTest, KeepsEveryCornerWhateverItWasSizedFor)
{
    CornerPixels known(0);
    for (int i = 0; i < 5000; ++i)
        known.Keep({static_cast<double>(i), 0.5, -0.05}, {i, -i});
    for (int i = 0; i < 5000; ++i) {
        PixelPoint pixel;
        ASSERT_TRUE(known.Find({static_cast<double>(i), 0.5, -0.05}, pixel)) << i;
        EXPECT_EQ(pixel.X, i);
        EXPECT_EQ(pixel.Y, -i);
    }
    PixelPoint pixel;
    EXPECT_FALSE(known.Find({5000, 0.5, -0.05}, pixel));
}

}  // namespace
