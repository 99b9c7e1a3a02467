/*
 * Tests the wheel zoom. ZoomedWindow rescales a plane window's width by a factor around the
 * picture position under the cursor, keeps the height in the picture's proportion and clamps the
 * width between limits. It returns no window when it cannot zoom. WindowLimitText writes a limit
 * with as many digits as the window's width calls for.
 */
#include "WheelZoom.h"

#include <gtest/gtest.h>

namespace {

constexpr int Width = 500;
constexpr int Height = 600;

// The plane point at a picture position, for the window given.
PicturePoint PlanePoint(const PlaneWindow& window, PicturePoint at)
{
    // Picture row 0 maps to Y2, so Y falls as the row grows. The centre {250, 300} of the start
    // window maps to (0, -1).
    return {window.X1 + at.X / Width * (window.X2 - window.X1),
            window.Y2 - at.Y / Height * (window.Y2 - window.Y1)};
}

TEST(WheelZoomTest, ThePointUnderTheCursorStaysWhereItIs)
{
    const PlaneWindow start{-10, 10, -12, 10};  // the panel's start-up window
    const struct {
        PicturePoint at;
        double factor;
        const char* reason;
    } cases[] = {
        {{250, 300}, 0.8, "the centre, zooming in"},
        {{0, 0}, 0.8, "the top-left corner"},
        {{499, 599}, 1.25, "the bottom-right pixel, zooming out"},
        {{120, 480}, 0.5, "off centre, two notches and more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const std::optional<PlaneWindow> zoomed =
            ZoomedWindow(start, c.at, Width, Height, c.factor);
        ASSERT_TRUE(zoomed);
        const PicturePoint before = PlanePoint(start, c.at);
        const PicturePoint after = PlanePoint(*zoomed, c.at);
        EXPECT_NEAR(after.X, before.X, 1e-12);
        EXPECT_NEAR(after.Y, before.Y, 1e-12);
        // For the centre at 0.8, the width goes from 20 to 16 and the height to 19.2. The result
        // spans X from -8 to 8 with Y2 = 8.6, which keeps (0, -1) fixed.
        EXPECT_DOUBLE_EQ(zoomed->X2 - zoomed->X1, 20 * c.factor);
        // In the picture's proportion, as SetY2 makes it.
        EXPECT_DOUBLE_EQ(zoomed->Y2 - zoomed->Y1, (zoomed->X2 - zoomed->X1) * 600 / 500);
    }
}

TEST(WheelZoomTest, TheWidthStopsAtTheNarrowestAndTheWidest)
{
    const PicturePoint centre{250, 300};
    const auto width = [&](const PlaneWindow& window, double factor) {
        const std::optional<PlaneWindow> zoomed =
            ZoomedWindow(window, centre, Width, Height, factor);
        return zoomed ? zoomed->X2 - zoomed->X1 : -1.0;
    };
    // A width of 1.2 times 0.8 is 0.96, below the narrowest width, so the result is clamped to
    // that width.
    EXPECT_DOUBLE_EQ(width({-0.6, 0.6, -1, 1}, 0.8), NarrowestZoomWidth) << "held at the limit";
    EXPECT_EQ(width({-0.5, 0.5, -1, 1}, 0.8), -1) << "already there: nothing";
    EXPECT_DOUBLE_EQ(width({-0.5, 0.5, -1, 1}, 1.25), 1.25) << "out again";
    EXPECT_DOUBLE_EQ(width({-4500, 4500, -1, 1}, 1.25), WidestZoomWidth);
    EXPECT_EQ(width({-5000, 5000, -1, 1}, 1.25), -1);
    // The factor scales the signed width, so -20 becomes -16.
    EXPECT_DOUBLE_EQ(width({10, -10, -12, 10}, 0.8), -16) << "a mirrored window stays mirrored";
}

TEST(WheelZoomTest, AWindowThatCannotBeZoomedGivesNothing)
{
    const PicturePoint centre{250, 300};
    EXPECT_FALSE(ZoomedWindow({3, 3, -12, 10}, centre, Width, Height, 0.8)) << "X1 = X2";
    EXPECT_FALSE(ZoomedWindow({-10, 10, -12, 10}, centre, 0, 600, 0.8))
        << "a picture without width";
    // The difference Y2 - Y1 exceeds the largest double and overflows.
    EXPECT_FALSE(ZoomedWindow({-10, 10, -1e308, 1e308}, centre, Width, Height, 0.8))
        << "a height beyond the doubles";
}

TEST(WheelZoomTest, LimitsAreWrittenToATenthOfAPixel)
{
    const struct {
        double value;
        double width;
        const char* text;
    } cases[] = {
        {-8.533333333, 16, "-8.533"}, {10, 20, "10"},
        {-0.00001, 20, "0"},          {2.25, 1, "2.25"},
        {0.123456, 1, "0.1235"},      {1234.4, 10000, "1234"},
        {-7.2, -16, "-7.2"},
    };
    // Fewer decimals are kept as the width grows: -8.533 at width 16, 0.1235 at width 1, 1234 at
    // width 10000.
    for (const auto& c : cases)
        EXPECT_EQ(WindowLimitText(c.value, c.width), c.text) << c.value;
}

}  // namespace
