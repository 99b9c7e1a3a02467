#include "FormulaReport.h"

#include "FaultText.h"
#include "PassTestSupport.h"
#include "ScrewAnimation.h"
#include "SurfacePass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pass_test::PassWorld;
using pass_test::RecordingHost;
using Lines = std::vector<std::string>;

TEST(FormulaReportTest, CountsAreGroupedByThousands)
{
    const struct {
        long long count;
        const char* shown;
    } cases[] = {
        {0, "0"},        {999, "999"},           {1000, "1 000"},
        {6804, "6 804"}, {1234567, "1 234 567"}, {100000, "100 000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroupedCount(c.count), c.shown) << c.count;
}

TEST(FormulaReportTest, EachMessageAndTheFaultHaveTheirLine)
{
    FormulaOutcome outcome;
    outcome.Points = 6804;
    EXPECT_EQ(OutcomeLines(outcome), Lines{}) << "nothing to say";

    outcome.Messages = {{MessageKind::DomainLogarithm, 1204}, {MessageKind::DomainDivision, 3}};
    outcome.Fault = FloatFault::Kind::Overflow;
    outcome.FaultR = 3.1500000000000004;
    outcome.FaultS = 0;
    EXPECT_EQ(OutcomeLines(outcome),
              (Lines{"Záporný argument logaritmu: 1 204 of 6 804 points",
                     "Děleni nulou: 3 of 6 804 points",
                     "Floating point overflow at r = 3.15, s = 0: the drawing stopped there"}));
}

class FormulaReportPassTest : public ::testing::Test {
protected:
    PassWorld world;
    RecordingHost host{world.View, world.Image};
    FormulaReport report;
};

// 1/s fails at s = 0: corners 0 and 3 of the first cell of each of the 81
// rows, out of 4 corners of 1 701 cells.
TEST_F(FormulaReportPassTest, ASurfacePassCountsEveryCornerOfEveryCell)
{
    PanelTexts panel;
    panel.FormulaX = "1/s";
    DrawSurface(panel, world.View, world.Image, world.FormulaEvaluator, host, report);
    EXPECT_EQ(OutcomeLines(report.Outcome(Coordinate::X)),
              Lines{"Děleni nulou: 162 of 6 804 points"});
    for (Coordinate other : {Coordinate::Y, Coordinate::Z}) {
        EXPECT_EQ(report.Outcome(other).Points, 6804);
        EXPECT_FALSE(report.Outcome(other).Marked());
    }
}

// Each frame after the first rebuilds the previous frame's last row: 161
// rows are built for 81 frames, and their corners are all counted.
TEST_F(FormulaReportPassTest, TheAnimationCountsTheRowsItBuildsAgain)
{
    PanelTexts panel;
    panel.FormulaZ = "1/s";
    PlayScrewAnimation(panel, world.View, world.Image, world.FormulaEvaluator, host, report);
    EXPECT_EQ(OutcomeLines(report.Outcome(Coordinate::Z)),
              Lines{"Děleni nulou: 322 of 13 524 points"});
    EXPECT_FALSE(report.Outcome(Coordinate::X).Marked());
}

// A whole exponent of 2^31 or more is an invalid operation: with r from 3 on,
// y faults at the first corner, where x = r has just been evaluated.
TEST_F(FormulaReportPassTest, AFaultInAFormulaIsReportedAsItLeavesThePass)
{
    PanelTexts panel;
    panel.FormulaX = "r";
    panel.FormulaY = "2^(r*1000000000)";
    panel.R1 = "3";
    EXPECT_EQ(FaultText([&] { DrawSurface(panel, world.View, world.Image, world.FormulaEvaluator, host, report); }),
              InvalidOperation);
    const FormulaOutcome& y = report.Outcome(Coordinate::Y);
    EXPECT_EQ(OutcomeLines(y),
              Lines{"Invalid floating point operation at r = 3, s = 0: the drawing stopped there"});
    EXPECT_EQ(y.Points, 0);
    EXPECT_EQ(report.Outcome(Coordinate::X).Points, 1);
    EXPECT_FALSE(report.Outcome(Coordinate::X).Marked());
    EXPECT_FALSE(report.Outcome(Coordinate::Z).Marked());
}

TEST_F(FormulaReportPassTest, AFaultOutsideTheFormulasMarksNone)
{
    PanelTexts panel;
    panel.X2 = "-10";  // an empty window: SetWindow divides by zero
    EXPECT_EQ(FaultText([&] { DrawSurface(panel, world.View, world.Image, world.FormulaEvaluator, host, report); }),
              DivisionByZero);
    for (Coordinate formula : {Coordinate::X, Coordinate::Y, Coordinate::Z})
        EXPECT_FALSE(report.Outcome(formula).Marked());
}

}  // namespace
