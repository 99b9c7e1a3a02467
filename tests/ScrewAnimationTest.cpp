#include "ScrewAnimation.h"

#include "PassTestSupport.h"
#include "ScrewFrames.h"
#include "StoreRecords.h"
#include "SurfacePass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pass_test::PassWorld;
using pass_test::RecordingHost;

class ScrewAnimationTest : public ::testing::Test {
protected:
    void Animate(const PanelTexts& panel, RecordingHost& host)
    {
        PlayScrewAnimation(panel, world.View, world.Image, world.FormulaEvaluator, host);
    }

    // The calls a host sees for an animation of Frames frames.
    static std::vector<std::string> CallsFor(int frames)
    {
        std::vector<std::string> calls{"show", "repaint", "pause 3000"};
        for (int frame = 2; frame <= frames; ++frame)
            calls.push_back("repaint");
        return calls;
    }

    PassWorld world;
};

// Keeps a copy of the store and the picture as the first frame shows them.
class FirstFrameHost : public RecordingHost {
public:
    using RecordingHost::RecordingHost;
    void RepaintImage() override
    {
        if (Repaints() == 0) {
            const QuadStore& quads = SceneShown().Quads;
            for (int k = 0; k < quads.Count(); ++k)
                FirstStore.push_back(CornersOf(quads, quads[k]));
            FirstPicture = LastPicture();
        }
        RecordingHost::RepaintImage();
    }
    std::vector<std::array<Point3D, 4>> FirstStore;  // the corners of each record
    Picture FirstPicture;
};

TEST_F(ScrewAnimationTest, DefaultsGiveEightyOneFramesAndOnePause)
{
    FirstFrameHost host(world.View, world.Image);
    Animate(PanelTexts{}, host);
    EXPECT_EQ(host.Calls, CallsFor(81));
    // The first frame holds the strip and one row; every later frame two
    // more rows: 161 rows of 21 cells.
    ASSERT_EQ(host.Repaints(), 81);
    EXPECT_EQ(host.QuadCountAtRepaint.front(), 42);
    for (int frame = 1; frame < 81; ++frame)
        EXPECT_EQ(host.QuadCountAtRepaint[frame], 42 + 42 * frame) << "frame " << frame + 1;
    EXPECT_EQ(world.View.Quads.Count(), 3402);
    // The host hears of each of the 161 rows as it is stored.
    ASSERT_EQ(host.QuadCountAtRow.size(), 161u);
    for (std::size_t row = 0; row < 161; ++row)
        EXPECT_EQ(host.QuadCountAtRow[row], 42 + 21 * static_cast<int>(row)) << "row " << row + 1;

    // The first frame's row runs from r = -7 to r = -6.825; with z = r the
    // corners show it.
    ASSERT_EQ(host.FirstStore.size(), 42u);
    int strip = 0;
    for (const std::array<Point3D, 4>& corner : host.FirstStore) {
        if (corner[0].X == 0.05 && corner[1].X == 0.05 && corner[2].Y == 0.05) {
            ++strip;
            continue;
        }
        EXPECT_EQ(corner[0].Z, -7);
        EXPECT_EQ(corner[2].Z, -6.825);
    }
    EXPECT_EQ(strip, 21);
}

// Every paint covers the whole store back to front, so the last frame shows
// what the surface pass draws, up to rounding: the rebuilt rows duplicate
// quads and r reaches each row by a different chain of additions. With the
// defaults no pixel differs; a few are allowed.
TEST_F(ScrewAnimationTest, LastFrameMatchesTheSurfacePass)
{
    RecordingHost animation(world.View, world.Image);
    Animate(PanelTexts{}, animation);
    const Picture lastFrame = world.Image;
    RecordingHost surface(world.View, world.Image);
    DrawSurface(PanelTexts{}, world.View, world.Image, world.FormulaEvaluator, surface);
    const int differing = CountDifferentPixels(lastFrame, world.Image);
    RecordProperty("DifferingPixels", differing);
    EXPECT_LE(differing, 50) << differing << " pixels differ";
}

struct FineMeshCase {
    const char* reason;
    int stepsR;
    int stepsS;
    int frames;
};

// The store takes room for the grid and the rows built again, so that on
// any mesh the animation plays every frame and ends on the surface pass's
// picture, byte for byte; once it took room for the grid alone, and
// stopped when its records passed 50 001.
TEST_F(ScrewAnimationTest, AFineMeshPlaysToTheEndAndEndsOnThePassesPicture)
{
    const FineMeshCase cases[] = {
        {"below the least capacity: 160 x 80", 160, 80, 160},
        {"past it: 200 x 200 (stopped at frame 126)", 200, 200, 200},
        {"past it: 300 x 100 (stopped at frame 251)", 300, 100, 300},
    };
    for (const FineMeshCase& row : cases) {
        SCOPED_TRACE(row.reason);
        world.View.Grid.StepsR = row.stepsR;
        world.View.Grid.StepsS = row.stepsS;
        RecordingHost animation(world.View, world.Image);
        Animate(PanelTexts{}, animation);
        EXPECT_EQ(animation.Repaints(), row.frames);
        EXPECT_EQ(animation.Repaints(), ScrewFrameCount(world.View.Grid))
            << "every frame the grid has (the steps' rounding ends r one short of 1 + R)";
        const int animationQuads = world.View.Quads.Count();
        const Picture lastFrame = world.Image;
        RecordingHost surface(world.View, world.Image);
        DrawSurface(PanelTexts{}, world.View, world.Image, world.FormulaEvaluator, surface);
        EXPECT_TRUE(lastFrame == world.Image) << CountDifferentPixels(lastFrame, world.Image)
                                              << " pixels differ";
        // The pass's rows, one a frame, and each frame after the first builds
        // the row before its own again.
        const int cells = (world.View.Quads.Count() - 21) / row.frames;
        EXPECT_EQ(animationQuads, 21 + (2 * row.frames - 1) * cells);
    }
}

struct FrameCase {
    const char* reason;
    const char* r1;
    const char* r2;
    const char* s1;
    const char* s2;
    int frames;
    int quadCount;
};

// Limits that would keep r or FrameEnd from ever passing its bound give one
// frame (or one cell per row) instead of running forever.
TEST_F(ScrewAnimationTest, LimitsThatStopTheStepsEndTheFrames)
{
    const FrameCase cases[] = {
        {"R2 < R1: the first frame only", "7", "-7", "0", "6.28", 1, 42},
        {"R1 = R2: the first frame only", "2", "2", "0", "6.28", 1, 42},
        {"S1 = S2: one cell per row, all frames", "-7", "7", "3", "3", 81, 21 + 161},
        {"S2 < S1: one cell per row, all frames", "-7", "7", "6.28", "0", 81, 21 + 161},
        {"everything equal", "1", "1", "1", "1", 1, 22},
    };
    for (const FrameCase& row : cases) {
        SCOPED_TRACE(row.reason);
        PanelTexts panel;
        panel.R1 = row.r1;
        panel.R2 = row.r2;
        panel.S1 = row.s1;
        panel.S2 = row.s2;
        RecordingHost host(world.View, world.Image);
        Animate(panel, host);
        EXPECT_EQ(host.Calls, CallsFor(row.frames));
        EXPECT_EQ(world.View.Quads.Count(), row.quadCount);
    }
}

// A second animation after a different one shows the same frames as one
// run on its own: the picture is cleared and the store rebuilt.
TEST_F(ScrewAnimationTest, PressingStartAgainStartsFromAClearedPicture)
{
    PanelTexts earlier;
    earlier.FormulaX = "3*sin(r)";
    earlier.S2 = "0";  // one cell per row keeps it short
    RecordingHost first(world.View, world.Image);
    Animate(earlier, first);
    FirstFrameHost again(world.View, world.Image);
    Animate(PanelTexts{}, again);

    PassWorld fresh;
    FirstFrameHost alone(fresh.View, fresh.Image);
    PlayScrewAnimation(PanelTexts{}, fresh.View, fresh.Image, fresh.FormulaEvaluator, alone);
    EXPECT_EQ(again.FirstPicture, alone.FirstPicture);
    EXPECT_EQ(world.Image, fresh.Image);
    EXPECT_EQ(again.Calls, alone.Calls);
}

}  // namespace
