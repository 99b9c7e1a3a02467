#include "QuadBuild.h"

#include "FaultText.h"
#include "FormulaReport.h"
#include "MessagePrinting.h"
#include "PassTestSupport.h"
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
    ExpectPoint(scene.Quads[0].Corner[0], 0.05, -0.05, -7);
    ExpectPoint(scene.Quads[0].Corner[1], 0.05, 0.05, -7);
    ExpectPoint(scene.Quads[0].Corner[2], 0.05, 0.05, -6.5);
    ExpectPoint(scene.Quads[0].Corner[3], 0.05, -0.05, -6.5);
    ExpectPoint(scene.Quads[20].Corner[0], 0.05, -0.05, 3);
    ExpectPoint(scene.Quads[20].Corner[2], 0.05, 0.05, 3.5);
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
    ExpectPoint(world.View.Quads[21].Corner[0], 2, 0, 0);
    ExpectPoint(world.View.Quads[21].Corner[1], 2, 0.25, 0);
    ExpectPoint(world.View.Quads[21].Corner[2], 2.5, 0.25, 0);
    ExpectPoint(world.View.Quads[21].Corner[3], 2.5, 0, 0);
    ExpectPoint(world.View.Quads[25].Corner[0], 2, 1, 0);
    ExpectPoint(world.View.Quads[25].Corner[2], 2.5, 1.25, 0);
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
    ExpectPoint(world.View.Quads[world.View.Quads.Capacity() - 1].Corner[0], 2, 0.002, 0);

    Build();
    EXPECT_EQ(world.View.Quads.Count(), world.View.Quads.Capacity()) << "a full store takes nothing more";
}

TEST_F(QuadBuildRowTest, AFailedEvaluationLeavesItsSentinelInTheCorner)
{
    inputs.FormulaX = "1/s";
    world.FormulaEvaluator.S = 0;
    Build();
    EXPECT_EQ(world.View.Quads[21].Corner[0].X, 1e20);
    EXPECT_EQ(world.View.Quads[21].Corner[1].X, 4);
    EXPECT_EQ(world.View.Quads[21].Corner[3].X, 1e20);
    EXPECT_EQ(world.View.Quads[22].Corner[0].X, 4);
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
