/*
 * Checks how a PixelMapping turns a plane window into scales and offsets for a 500 by 600 picture,
 * how ScreenX and ScreenY round values to columns and rows, and ProportionalY2. The cases fit
 * ScaleX = 500/(x2-x1), OffsetX = -x1*ScaleX, ScaleY = 600/(y2-y1) and OffsetY = y2*ScaleY. They
 * also fit a column of ScaleX*u+OffsetX and a row of OffsetY-ScaleY*v, each rounded half to even.
 * Faults are caught as their text through FaultText.
 */
#include "PixelMapping.h"
#include "RendererTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using renderer_test::DivisionByZero;
using renderer_test::FaultText;
using renderer_test::InvalidOperation;

struct Window {
    double x1, x2, y1, y2;
};
struct Mapping {
    double scaleX, scaleY, offsetX, offsetY;
};

// A picture of 500 x 600 pixels, as the program draws.
class PixelMappingTest : public ::testing::Test {
protected:
    void SetWindow(double x1, double x2, double y1, double y2)
    {
        view.SetWindow(500, 600, x1, x2, y1, y2);
    }

    void ExpectMapping(const Mapping& m) const
    {
        // Exact equality holds because every case's scales and offsets are whole numbers.
        EXPECT_EQ(view.ScaleX, m.scaleX);
        EXPECT_EQ(view.ScaleY, m.scaleY);
        EXPECT_EQ(view.OffsetX, m.offsetX);
        EXPECT_EQ(view.OffsetY, m.offsetY);
    }

    PixelMapping view;
};

TEST_F(PixelMappingTest, WindowsGiveScalesAndOffsets)
{
    struct Case {
        const char* reason;
        Window window;
        Mapping mapping;
    };
    // In the first case, ScaleX = 500/20 = 25, OffsetX = 10*25 = 250, ScaleY = 600/20 = 30 and
    // OffsetY = 8*30 = 240; reversing a limit turns a scale's sign.
    const Case cases[] = {
        {"centred window", {-10, 10, -12, 8}, {25, 30, 250, 240}},
        {"plane units are pixels", {0, 500, 0, 600}, {1, 1, 0, 600}},
        {"square window is drawn 6/5 taller than wide", {-10, 10, -10, 10}, {25, 30, 250, 300}},
        {"reversed u mirrors left to right", {10, -10, -12, 8}, {-25, 30, 250, 240}},
        {"reversed v mirrors top to bottom", {-10, 10, 8, -12}, {25, -30, 250, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        SetWindow(c.window.x1, c.window.x2, c.window.y1, c.window.y2);
        ExpectMapping(c.mapping);
    }
}

TEST_F(PixelMappingTest, WindowEdgesFallOnFirstAndOnePastLastPixel)
{
    // The far edges land one past the last pixel: ScreenX(10) = 25*10+250 = 500 and ScreenY(-12) =
    // 240+30*12 = 600.
    SetWindow(-10, 10, -12, 8);
    EXPECT_EQ(view.ScreenX(-10), 0);
    EXPECT_EQ(view.ScreenX(0), 250);
    EXPECT_EQ(view.ScreenX(10), 500);
    EXPECT_EQ(view.ScreenY(8), 0);
    EXPECT_EQ(view.ScreenY(0), 240);
    EXPECT_EQ(view.ScreenY(-12), 600);

    SetWindow(10, -10, -12, 8);
    EXPECT_EQ(view.ScreenX(10), 0);
    EXPECT_EQ(view.ScreenX(-10), 500);
}

TEST_F(PixelMappingTest, HalfwayValuesRoundToEven)
{
    SetWindow(0, 500, 0, 600);
    struct Case {
        double value;
        int column;
        int row;
    };
    const Case cases[] = {
        {2.5, 2, 598},    // 600 - 2.5 = 597.5 goes to 598
        {3.5, 4, 596},    // 596.5 goes to 596
        {-0.5, 0, 600},   // 600.5 goes to 600
        {-1.5, -2, 602},  // 601.5 goes to 602; no clamping
        {0.5, 0, 600},    // 599.5 goes to 600
        {1.5, 2, 598},   {2.4999, 2, 598},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(view.ScreenX(c.value), c.column);
        EXPECT_EQ(view.ScreenY(c.value), c.row);
    }
}

TEST_F(PixelMappingTest, ProductAndSumAreRoundedOnceFromExtended)
{
    // 0.1 as a double is a little above 1/10, so 0.1 * 25 lies just above
    // 2.5. Rounding the product to a double first would give exactly 2.5
    // and then 2; rounding once gives 3.
    view.ScaleX = 0.1;
    view.OffsetX = 0;
    view.ScaleY = 0.1;
    view.OffsetY = 0;
    EXPECT_EQ(view.ScreenX(25), 3);
    EXPECT_EQ(view.ScreenY(-25), 3);
}

TEST_F(PixelMappingTest, ZeroWidthWindowFaultsAndChangesNothing)
{
    SetWindow(-10, 10, -12, 8);
    // The zero width is met before anything is stored, so the earlier mapping stays whole.
    EXPECT_EQ(FaultText([&] { SetWindow(3, 3, -1, 1); }), DivisionByZero);
    ExpectMapping({25, 30, 250, 240});
}

TEST_F(PixelMappingTest, ZeroHeightWindowFaultsAfterStoringScaleX)
{
    SetWindow(-10, 10, -12, 8);
    EXPECT_EQ(FaultText([&] { SetWindow(0, 50, 2, 2); }), DivisionByZero);
    // ScaleX = 500/50 = 10 is already written when the zero height divides, while ScaleY and both
    // offsets keep the earlier window's values.
    ExpectMapping({10, 30, 250, 240});
}

TEST_F(PixelMappingTest, PixelOutsideInt32OrNaNIsInvalidOperation)
{
    SetWindow(0, 500, 0, 600);
    // With scale 1 and offset 0 a column is the value itself, so both int32 limits pass and one
    // beyond either limit faults.
    EXPECT_EQ(view.ScreenX(2147483647.0), 2147483647);
    EXPECT_EQ(view.ScreenX(-2147483648.0), -2147483647 - 1);
    EXPECT_EQ(FaultText([&] { view.ScreenX(2147483648.0); }), InvalidOperation);
    EXPECT_EQ(FaultText([&] { view.ScreenX(-2147483649.0); }), InvalidOperation);
    EXPECT_EQ(FaultText([&] { view.ScreenY(-3e9); }), InvalidOperation);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(FaultText([&] { view.ScreenX(nan); }), InvalidOperation);
    EXPECT_EQ(FaultText([&] { view.ScreenY(nan); }), InvalidOperation);
}

TEST(ProportionalY2Test, GivesTheWindowTheProportionOfTheArea)
{
    struct Case {
        const char* reason;
        double x1, x2, y1;
        int width, height;
        double y2;
    };
    const Case cases[] = {
        {"a square area", -10, 10, -12, 500, 500, 8},
        {"400 by 300", -10, 10, -12, 400, 300, 3},
        {"a reversed window", 10, -10, -12, 500, 500, -32},
        {"taller than wide", 0, 5, 1, 500, 600, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The cases fit y2 = y1 + (x2-x1)*height/width; for 400 by 300, -12 + 20*300/400 = 3.
        EXPECT_EQ(ProportionalY2(c.x1, c.x2, c.y1, c.width, c.height), c.y2);
    }
    // A span of 15 over a zero width divides by zero, while a zero span over a zero width is 0/0,
    // an invalid operation.
    EXPECT_EQ(FaultText([] { ProportionalY2(-5, 10, 0, 0, 300); }), DivisionByZero);
    EXPECT_EQ(FaultText([] { ProportionalY2(10, 10, 0, 0, 300); }), InvalidOperation);
}

}  // namespace
