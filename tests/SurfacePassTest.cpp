#include "SurfacePass.h"

#include "FaultText.h"
#include "PassTestSupport.h"
#include "QuadPaint.h"
#include "VectorOps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using pass_test::PassWorld;
using pass_test::RecordingHost;

const Colour Background{255, 255, 230};

class SurfacePassTest : public ::testing::Test {
protected:
    // Runs the surface pass on Panel; the store and the picture stay for the
    // checks.
    void Run(const PanelTexts& panel) { DrawSurface(panel, world.View, world.Image, world.FormulaEvaluator, host); }

    std::string FaultOf(const PanelTexts& panel)
    {
        return FaultText([&] { Run(panel); });
    }

    PassWorld world;
    RecordingHost host{world.View, world.Image};
};

struct CountCase {
    const char* reason;
    const char* r1;
    const char* r2;
    const char* s1;
    const char* s2;
    int quadCount;
};

TEST_F(SurfacePassTest, GridSizeFollowsTheLimits)
{
    const CountCase cases[] = {
        {"defaults: 81 rows of 21 cells and the strip", "-7", "7", "0", "6.28", 1722},
        {"R2 < R1: one row", "7", "-7", "0", "6.28", 42},
        {"S2 < S1: one cell per row", "-7", "7", "6.28", "0", 102},
        {"both reversed", "7", "-7", "6.28", "0", 22},
        {"R1 = R2: a zero step of r gives one row", "3", "3", "0", "6.28", 42},
        {"S1 = S2: a zero step of s gives one cell per row", "-7", "7", "2", "2", 102},
        {"both equal", "1", "1", "2", "2", 22},
        {"limits equal after the 40-bit rounding", "1", "1.0000000000001", "0", "6.28", 42},
    };
    for (const CountCase& row : cases) {
        SCOPED_TRACE(row.reason);
        PanelTexts panel;
        panel.R1 = row.r1;
        panel.R2 = row.r2;
        panel.S1 = row.s1;
        panel.S2 = row.s2;
        Run(panel);
        EXPECT_EQ(world.View.Quads.Count(), row.quadCount);
    }
}

// With x = r and y = s, Corner[0] of every surface quad shows the parameters
// of its cell. Within a row r may drift by a rounding, since each cell moves
// it up by DR and back: the rows are counted to 1e-9.
TEST_F(SurfacePassTest, TheGridReachesBothUpperLimits)
{
    PanelTexts panel;
    panel.FormulaX = "r";
    panel.FormulaY = "s";
    panel.FormulaZ = "0";
    Run(panel);
    std::set<double> rows, columns;
    for (int k = 0; k < world.View.Quads.Count(); ++k) {
        if (pass_test::CornerAt(world.View.Quads, k, 0).X == 0.05 && pass_test::CornerAt(world.View.Quads, k, 1).X == 0.05)
            continue;  // a piece of the axis strip
        rows.insert(std::round(pass_test::CornerAt(world.View.Quads, k, 0).X * 1e9) / 1e9);
        columns.insert(std::round(pass_test::CornerAt(world.View.Quads, k, 0).Y * 1e9) / 1e9);
    }
    EXPECT_EQ(rows.size(), 81u);
    EXPECT_EQ(columns.size(), 21u);
    EXPECT_EQ(*rows.begin(), -7);
    EXPECT_NEAR(*rows.rbegin(), 7, 1e-12);
    EXPECT_EQ(*columns.begin(), 0);
    EXPECT_NEAR(*columns.rbegin(), 6.28, 1e-9);
    EXPECT_EQ(world.View.Grid.DR, 0.175);
    EXPECT_EQ(world.View.Grid.DS, static_cast<double>(world.View.Grid.S2 * 0.05L));
}

TEST_F(SurfacePassTest, ShowsClearsPaintsAndRepaintsOnce)
{
    Run(PanelTexts{});
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"show", "repaint"}));
    EXPECT_EQ(host.QuadCountAtRepaint, std::vector<int>{1722});
    // The host hears of each of the 81 rows as it is stored, before the
    // store is sorted and painted.
    ASSERT_EQ(host.QuadCountAtRow.size(), 81u);
    for (std::size_t row = 0; row < 81; ++row)
        EXPECT_EQ(host.QuadCountAtRow[row], 42 + 21 * static_cast<int>(row)) << "row " << row + 1;
    const Picture& image = world.Image;
    EXPECT_EQ(image.Pixel(0, 0), Background) << "a corner of the picture stays clear";
    EXPECT_GT(CountPixels(image, Background), 0);
    EXPECT_LT(CountPixels(image, Background), 500 * 600 * 8 / 10) << "the surface covers a fifth";
    EXPECT_EQ(CountPixels(image, {254, 254, 254}), 0) << "no fill marker is left";
}

// In the default view the strip faces the eye, and the light falls on it
// with the cosine 0.433013.
TEST_F(SurfacePassTest, AxisStripIsPaintedInItsLitFrontColour)
{
    Run(PanelTexts{});
    int stripQuads = 0;
    for (int k = 0; k < world.View.Quads.Count(); ++k) {
        const Quad& quad = world.View.Quads[k];
        const auto corner = [&](std::size_t i) { return pass_test::CornerAt(world.View.Quads, k, i); };
        if (corner(0).X != 0.05 || corner(2).X != 0.05 || corner(0).Y != -0.05)
            continue;
        ++stripQuads;
        EXPECT_EQ(FaceColour(quad, world.View), (Colour{61, 101, 110}));
        EXPECT_TRUE(quad.Painted);
        EXPECT_EQ(quad.Face, (Colour{61, 101, 110})) << "as the pass painted it";
    }
    EXPECT_EQ(stripQuads, 21);
    EXPECT_NEAR(CosAngle(world.View.Lighting.Direction, {0.05, 0, 0}), 0.433013, 1e-6);
}

TEST_F(SurfacePassTest, AxisStripShowsInThePicture)
{
    Run(PanelTexts{});
    EXPECT_GT(CountPixels(world.Image, {61, 101, 110}), 20);
}

// 1/s fails at s = 0, the first column of every row: corners 0 and 3 of the
// first cell get 1e20, and the pass goes on without a word.
TEST_F(SurfacePassTest, ADivisionByZeroAtAGridPointLeavesTheSentinel)
{
    PanelTexts panel;
    panel.FormulaX = "1/s";
    ASSERT_EQ(FaultOf(panel), "");
    int sentinels = 0;
    for (int k = 0; k < world.View.Quads.Count(); ++k)
        for (std::size_t i = 0; i < 4; ++i)
            sentinels += pass_test::CornerAt(world.View.Quads, k, i).X == 1e20;
    EXPECT_EQ(sentinels, 81 * 2);
    EXPECT_EQ(world.View.Quads.Count(), 1722);
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"show", "repaint"}));
    EXPECT_GE(world.View.Quads[world.View.Quads.Count() - 1].Depth, 1e40) << "they sort last and are painted first";
}

// Each pass clears the picture and rebuilds the store, so nothing of an
// earlier pass shows through.
TEST_F(SurfacePassTest, TheSameInputsGiveTheSamePicture)
{
    Run(PanelTexts{});
    const Picture first = world.Image;
    PanelTexts other;
    other.FormulaZ = "r+0.8*s-2";
    other.Alpha = "60";
    Run(other);
    EXPECT_NE(world.Image, first);
    Run(PanelTexts{});
    EXPECT_EQ(world.Image, first);
    EXPECT_EQ(world.View.Quads.Count(), 1722);
}

TEST_F(SurfacePassTest, AnEmptyWindowEndsThePassAfterClearing)
{
    PanelTexts panel;
    panel.X2 = "-10";  // X1 = X2
    world.Image.Row(0)[0] = 1;
    EXPECT_EQ(FaultOf(panel), "Floating point division by zero");
    EXPECT_EQ(host.Calls, std::vector<std::string>{"show"}) << "no repaint";
    EXPECT_EQ(world.Image.Pixel(0, 0), Background) << "already cleared";
}

TEST_F(SurfacePassTest, AnOverflowingLimitEndsThePassBeforeTheWindowShows)
{
    PanelTexts panel;
    panel.S2 = "2e38";
    EXPECT_EQ(FaultOf(panel), "Floating point overflow");
    EXPECT_TRUE(host.Calls.empty());
}

}  // namespace
