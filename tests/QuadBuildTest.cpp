#include "QuadBuild.h"

#include "FaultText.h"
#include "FormulaReport.h"
#include "MessagePrinting.h"
#include "PassTestSupport.h"
#include "ScrewAnimation.h"
#include "SurfacePass.h"
#include "SurfaceFormulas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pass_test::PassWorld;

void ExpectPoint(const Point3D& point, double x, double y, double z)
{
    EXPECT_EQ(point.X, x);
    EXPECT_EQ(point.Y, y);
    EXPECT_EQ(point.Z, z);
}

TEST(QuadBuildTest, AxisStripRunsUpTheZAxisInTwentyOnePieces)
{
    Scene scene;
    scene.Frame.Eye = {10, 0, 0};
    pass_test::FillWithBlankQuads(scene.Quads, 5);
    BuildAxisStrip(scene);
    EXPECT_EQ(scene.Quads.Count(), 21) << "the store holds the strip and nothing else";
    ExpectPoint(pass_test::CornerAt(scene.Quads, 0, 0), 0.05, -0.05, -7);
    ExpectPoint(pass_test::CornerAt(scene.Quads, 0, 1), 0.05, 0.05, -7);
    ExpectPoint(pass_test::CornerAt(scene.Quads, 0, 2), 0.05, 0.05, -6.5);
    ExpectPoint(pass_test::CornerAt(scene.Quads, 0, 3), 0.05, -0.05, -6.5);
    ExpectPoint(pass_test::CornerAt(scene.Quads, 20, 0), 0.05, -0.05, 3);
    ExpectPoint(pass_test::CornerAt(scene.Quads, 20, 2), 0.05, 0.05, 3.5);
    // Depth: the squared distance of Corner[0] from the eye.
    const double dx = 10 - 0.05;
    EXPECT_DOUBLE_EQ(scene.Quads[0].Depth, dx * dx + 0.05 * 0.05 + 49);
    EXPECT_DOUBLE_EQ(scene.Quads[20].Depth, dx * dx + 0.05 * 0.05 + 9);
}

// A row in the plane z = 0 with x = r and y = s, so the corners show the
// parameters they were evaluated at.
class QuadBuildRowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        inputs.FormulaX = "r";
        inputs.FormulaY = "s";
        inputs.FormulaZ = "0";
        world.View.Frame.Eye = {0, 0, 10};
        world.View.Grid.DR = 0.5;
        world.View.Grid.DS = 0.25;
        world.View.Grid.S2 = 1;
        world.FormulaEvaluator.R = 2;
        world.FormulaEvaluator.S = 0;
        pass_test::FillWithBlankQuads(world.View.Quads, 21);
    }

    void Build() { BuildRow(SurfaceFormulas(inputs), world.View, world.FormulaEvaluator, report); }

    PassWorld world;
    PassInputs inputs;
    FormulaReport report;
};

TEST_F(QuadBuildRowTest, CellsGoAroundTheGridCellUntilSPassesS2)
{
    Build();
    // Cells at s = 0, 0.25, 0.5, 0.75 and 1 (s = 1 is not beyond S2).
    EXPECT_EQ(world.View.Quads.Count(), 21 + 5);
    ExpectPoint(pass_test::CornerAt(world.View.Quads, 21, 0), 2, 0, 0);
    ExpectPoint(pass_test::CornerAt(world.View.Quads, 21, 1), 2, 0.25, 0);
    ExpectPoint(pass_test::CornerAt(world.View.Quads, 21, 2), 2.5, 0.25, 0);
    ExpectPoint(pass_test::CornerAt(world.View.Quads, 21, 3), 2.5, 0, 0);
    ExpectPoint(pass_test::CornerAt(world.View.Quads, 25, 0), 2, 1, 0);
    ExpectPoint(pass_test::CornerAt(world.View.Quads, 25, 2), 2.5, 1.25, 0);
    EXPECT_EQ(world.View.Quads[21].Depth, 4 + 0 + 100);
    EXPECT_EQ(world.View.Quads[25].Depth, 4 + 1 + 100);
    // R is back where the row started; S one step beyond the last cell.
    EXPECT_EQ(world.FormulaEvaluator.R, 2);
    EXPECT_EQ(world.FormulaEvaluator.S, 1.25);
}

struct OneCellCase {
    const char* reason;
    double s;
    double ds;
    double s2;
};

// Rows that would never end by S > S2 alone, and a reversed s range, each
// give one cell.
TEST_F(QuadBuildRowTest, StepsThatDoNotMoveSGiveOneCell)
{
    const OneCellCase cases[] = {
        {"a zero step (equal s limits)", 3, 0, 3},
        {"a step too small to move s", 1, 1e-30, 2},
        {"a negative step (S2 < S1)", 6, -0.25, 1},
    };
    for (const OneCellCase& row : cases) {
        SCOPED_TRACE(row.reason);
        pass_test::FillWithBlankQuads(world.View.Quads, 21);
        world.FormulaEvaluator.S = row.s;
        world.View.Grid.DS = row.ds;
        world.View.Grid.S2 = row.s2;
        Build();
        EXPECT_EQ(world.View.Quads.Count(), 22);
    }
}

TEST_F(QuadBuildRowTest, AFullStoreStopsTheRowWithoutWritingPastIt)
{
    world.View.Grid.DS = 1e-3;  // a thousand cells wanted
    pass_test::FillWithBlankQuads(world.View.Quads, world.View.Quads.Capacity() - 3);
    Build();
    EXPECT_EQ(world.View.Quads.Count(), world.View.Quads.Capacity());
    ExpectPoint(pass_test::CornerAt(world.View.Quads, world.View.Quads.Capacity() - 1, 0), 2, 0.002, 0);

    Build();
    EXPECT_EQ(world.View.Quads.Count(), world.View.Quads.Capacity()) << "a full store takes nothing more";
}

TEST_F(QuadBuildRowTest, AFailedEvaluationLeavesItsSentinelInTheCorner)
{
    inputs.FormulaX = "1/s";
    world.FormulaEvaluator.S = 0;
    Build();
    EXPECT_EQ(pass_test::CornerAt(world.View.Quads, 21, 0).X, 1e20);
    EXPECT_EQ(pass_test::CornerAt(world.View.Quads, 21, 1).X, 4);
    EXPECT_EQ(pass_test::CornerAt(world.View.Quads, 21, 3).X, 1e20);
    EXPECT_EQ(pass_test::CornerAt(world.View.Quads, 22, 0).X, 4);
    EXPECT_EQ(world.View.Quads.Count(), 26) << "the row goes on";
    EXPECT_DOUBLE_EQ(world.View.Quads[21].Depth, 1e40);
}

// The row's five cells are 20 corners. Corners 0 and 1 of a cell lie at
// r = 2, corners 2 and 3 at r = 2.5; the first cell's corners 0 and 3 at
// s = 0. The first message of an evaluation is the one counted.
TEST_F(QuadBuildRowTest, TheReportCountsEachFormulasMessagesByPoint)
{
    inputs.FormulaX = "ln(s)+1/(r-2)";
    Build();
    const FormulaOutcome& x = report.Outcome(Coordinate::X);
    EXPECT_EQ(x.Points, 20);
    ASSERT_EQ(x.Messages.size(), 2u);
    EXPECT_EQ(x.Messages[0].Message, MessageKind::DomainLogarithm) << "met first, at (2, 0)";
    EXPECT_EQ(x.Messages[0].Points, 2) << "(2, 0) and (2.5, 0)";
    EXPECT_EQ(x.Messages[1].Message, MessageKind::DomainDivision);
    EXPECT_EQ(x.Messages[1].Points, 9) << "r = 2 and s > 0";
    EXPECT_FALSE(x.Fault);
    for (Coordinate other : {Coordinate::Y, Coordinate::Z}) {
        EXPECT_EQ(report.Outcome(other).Points, 20);
        EXPECT_FALSE(report.Outcome(other).Marked());
    }
}

// A whole exponent of 2^31 or more is an invalid operation: y is 1 at
// corner 0 (s = 0) and faults at corner 1 (s = 0.25).
TEST_F(QuadBuildRowTest, AFaultIsNotedOnTheFormulaThatRaisedIt)
{
    inputs.FormulaY = "2^(s*10000000000)";
    EXPECT_EQ(FaultText([&] { Build(); }), InvalidOperation);
    const FormulaOutcome& y = report.Outcome(Coordinate::Y);
    EXPECT_EQ(y.Fault, FloatFault::Kind::InvalidOperation);
    EXPECT_EQ(y.FaultR, 2);
    EXPECT_EQ(y.FaultS, 0.25);
    EXPECT_EQ(y.Points, 1) << "the faulting evaluation gave nothing";
    EXPECT_EQ(report.Outcome(Coordinate::X).Points, 2) << "x was evaluated before y";
    EXPECT_EQ(report.Outcome(Coordinate::Z).Points, 1);
    EXPECT_FALSE(report.Outcome(Coordinate::X).Marked());
}

}  // namespace

namespace {

struct SharingCase {
    const char* reason;
    const char* formulaX;
    int points;        // the store's points after the pass
    int sMessages;     // corners whose x gave the message of ln at s = 0
};

// A pass on a grid of 4 x 2 cells whose steps are exact (r and s from 0 to
// 1): five rows of three cells, each corner met by up to four cells. Every
// corner is counted once a cell, as if evaluated there, but a point is
// evaluated and stored once: the strip's 44 and the grid's 6 x 4, unless its
// evaluation gave a message, which then comes again at each corner there.
TEST(QuadBuildSharingTest, NeighbouringCellsShareTheirPoints)
{
    const SharingCase cases[] = {
        {"plain points, all shared", "s*sin(r)", 44 + 6 * 4, 0},
        // Ten corners at s = 0, where six points would do.
        {"messages at s = 0, evaluated at each of their corners", "ln(s)", 44 + 6 * 4 + 4, 10},
    };
    for (const SharingCase& row : cases) {
        SCOPED_TRACE(row.reason);
        PassWorld world;
        world.View.Grid.StepsR = 4;
        world.View.Grid.StepsS = 2;
        PanelTexts panel;
        panel.R1 = "0";
        panel.R2 = "1";
        panel.S1 = "0";
        panel.S2 = "1";
        panel.FormulaX = row.formulaX;
        NullPassHost host;
        FormulaReport report;
        DrawSurface(panel, world.View, world.Image, world.FormulaEvaluator, host, report);
        ASSERT_EQ(world.View.Quads.Count(), 21 + 15);
        EXPECT_EQ(world.View.Quads.PointCount(), row.points);
        const FormulaOutcome& x = report.Outcome(Coordinate::X);
        EXPECT_EQ(x.Points, 15 * 4);
        EXPECT_EQ(x.Messages.empty() ? 0 : x.Messages[0].Points, row.sMessages);
        // The cell above shares the corners along its lower side.
        const QuadStore& store = world.View.Quads;
        for (int place = 21 + 3; place < store.Count(); ++place) {
            const Quad& quad = store.Built(place);
            const Quad& below = store.Built(place - 3);
            EXPECT_TRUE(quad.Corner[0] == below.Corner[3] || row.sMessages > 0);
            EXPECT_EQ(quad.Corner[1], below.Corner[2]);
        }

        // The animation builds each frame's first row a second time, on the
        // points the row had the first time.
        PassWorld animated;
        animated.View.Grid = world.View.Grid;
        PlayScrewAnimation(panel, animated.View, animated.Image, animated.FormulaEvaluator, host);
        EXPECT_EQ(animated.View.Quads.Count(), 21 + 9 * 3);
        if (row.sMessages == 0) {
            EXPECT_EQ(animated.View.Quads.PointCount(), row.points);
        }
    }
}

}  // namespace
