// A surface pass that changes only the view takes the corners the scene
// kept from the last one. Whatever it takes, it must leave exactly what the
// same pass leaves when the scene has forgotten them: the picture, the
// store, the report, the fault and the evaluator's r and s.

#include "EvaluatedGrid.h"

#include "FaultText.h"
#include "MessagePrinting.h"
#include "PassTestSupport.h"
#include "QuadBuild.h"
#include "ReadParameters.h"
#include "StoreRecords.h"
#include "SurfacePass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using pass_test::PassWorld;
using pass_test::RecordingHost;

// Everything a pass leaves that a user or a later pass can see.
struct Outcome {
    std::string Fault;
    Picture Image;
    int QuadCount = 0;
    std::vector<std::string> Report;
    std::optional<MessageKind> LastMessage;
    double R = 0;
    double S = 0;
    std::vector<std::string> Calls;

    bool operator==(const Outcome&) const = default;
};

Outcome RunPass(const PanelTexts& panel, PassWorld& world)
{
    RecordingHost host(world.View, world.Image);
    FormulaReport report;
    Outcome outcome;
    outcome.Fault = FaultText(
        [&] { DrawSurface(panel, world.View, world.Image, world.FormulaEvaluator, host, report); });
    outcome.Image = world.Image;
    outcome.QuadCount = world.View.Quads.Count();
    for (const Coordinate c : {Coordinate::X, Coordinate::Y, Coordinate::Z})
        for (const std::string& line : OutcomeLines(report.Outcome(c)))
            outcome.Report.push_back(FormulaName(c) + std::string(": ") + line);
    outcome.LastMessage = report.Message;
    outcome.R = world.FormulaEvaluator.R;
    outcome.S = world.FormulaEvaluator.S;
    outcome.Calls = host.Calls;
    return outcome;
}

template <typename Change>
PanelTexts Changed(Change change)
{
    PanelTexts panel;
    change(panel);
    return panel;
}

PanelTexts Turned(PanelTexts panel, const char* alpha, const char* beta)
{
    panel.Alpha = alpha;
    panel.Beta = beta;
    return panel;
}

struct Case {
    const char* Name;
    PanelTexts First;
    PanelTexts Second;
};

// After the first pass, the second runs on the scene as the first left it
// and on a scene that has forgotten the evaluated grid: the two must agree
// in everything.
TEST(EvaluatedGridTest, ASecondPassLeavesWhatItLeavesWithoutTheKeptGrid)
{
    const PanelTexts lnR = Changed([](PanelTexts& p) { p.FormulaZ = "ln(r)"; });
    const PanelTexts overflow = Changed([](PanelTexts& p) { p.FormulaZ = "exp(r*200)"; });
    const PanelTexts emptyWindow = Changed([](PanelTexts& p) { p.X2 = p.X1; });
    const Case cases[] = {
        {"a turned view", {}, Turned({}, "40", "10")},
        {"the same view again", {}, {}},
        {"messages at some points", lnR, Turned(lnR, "75", "60")},
        {"a fault while evaluating, twice", overflow, Turned(overflow, "10", "0")},
        {"an empty window after a finished pass", {}, Turned(emptyWindow, "5", "5")},
        {"a finished pass after an empty window", emptyWindow, {}},
        {"other formulas", {}, lnR},
        {"other limits", {}, Changed([](PanelTexts& p) { p.S2 = "3"; })},
        {"another window and light", {}, Changed([](PanelTexts& p) {
             p.X1 = "-4";
             p.LightAlpha = "200";
             p.EyeDistance = "9";
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PassWorld reused;
        RunPass(c.First, reused);
        PassWorld fresh;
        RunPass(c.First, fresh);
        fresh.View.Evaluated = {};
        const Outcome expected = RunPass(c.Second, fresh);
        const Outcome actual = RunPass(c.Second, reused);
        EXPECT_EQ(actual.Fault, expected.Fault);
        EXPECT_EQ(actual.QuadCount, expected.QuadCount);
        EXPECT_EQ(actual.Report, expected.Report);
        EXPECT_EQ(actual.LastMessage, expected.LastMessage);
        EXPECT_EQ(actual.Calls, expected.Calls);
        EXPECT_TRUE(actual == expected) << "the pictures or the evaluator's r and s differ";
    }
}

// A pass with messages takes them back from the kept grid as the
// evaluation noted them: counts, order and the evaluator's last text.
TEST(EvaluatedGridTest, TheReportComesBackAsTheEvaluationNotedIt)
{
    PassWorld world;
    const PanelTexts panel = Changed([](PanelTexts& p) {
        p.FormulaX = "ln(r)";
        p.FormulaY = "1/s";
    });
    const Outcome first = RunPass(panel, world);
    const Outcome second = RunPass(Turned(panel, "60", "45"), world);
    ASSERT_EQ(first.Report.size(), 2u);
    EXPECT_EQ(first.Report[1], "y(r,s): Děleni nulou: 162 of 6 804 points");
    EXPECT_EQ(second.Report, first.Report);
    EXPECT_EQ(second.LastMessage, first.LastMessage);
}

// The grid a pass kept, whose one record lies far up the z axis, taken
// again from eyes at other places.
TEST(EvaluatedGridTest, ADepthThatOverflowsTakesNothing)
{
    const double huge = 1e154;
    Scene scene;
    scene.Frame.Eye = {0, 0, 0};
    AddRecord(scene.Quads, {Point3D{0, 0, huge}, Point3D{0, 0, huge}, Point3D{0, 0, huge},
                            Point3D{0, 0, huge}});
    Evaluator evaluator;
    evaluator.R = 3;
    evaluator.S = 4;
    FormulaReport noted;
    noted.Outcome(Coordinate::X).Points = 12;
    noted.Message = MessageKind::DomainTangent;
    PassInputs inputs;
    const GridKey key = KeyOf(inputs, scene.Grid, evaluator);
    scene.Evaluated.Keep(key, scene, evaluator, noted);

    Evaluator later;
    FormulaReport report;
    scene.Frame.Eye = {0, 0, huge / 2};
    ASSERT_TRUE(scene.Evaluated.Replay(key, scene, later, report));
    EXPECT_EQ(scene.Quads.Count(), 1);
    EXPECT_EQ(scene.Quads[0].Depth, DepthOf({0, 0, huge}, {0, 0, huge / 2}));
    EXPECT_EQ(report.Outcome(Coordinate::X).Points, 12);
    EXPECT_EQ(report.Message, MessageKind::DomainTangent);
    EXPECT_EQ(later.R, 3);
    EXPECT_EQ(later.S, 4);

    // The evaluation meets that overflow itself, at its own point.
    Evaluator untouched;
    FormulaReport empty;
    scene.Frame.Eye = {0, 0, -huge};
    EXPECT_FALSE(scene.Evaluated.Replay(key, scene, untouched, empty));
    EXPECT_TRUE(NotedNothing(empty));
    EXPECT_EQ(untouched.R, 0);
    EXPECT_EQ(untouched.S, 0);

    // The grid lived in the store: emptied, the store has none to give.
    scene.Frame.Eye = {0, 0, huge / 2};
    BuildAxisStrip(scene);
    EXPECT_FALSE(scene.Evaluated.Replay(key, scene, untouched, empty));
    EXPECT_EQ(scene.Quads.Count(), 21);
}

// A Monge sheet adds the plan's records and turns the grid's into the
// front view's; a later pass takes the grid as it was evaluated. Each
// projection after each: what the pass leaves is what it leaves on a
// scene that evaluates.
TEST(EvaluatedGridTest, APassAfterAMongeSheetTakesTheGridAsEvaluated)
{
    const ProjectionKind kinds[] = {ProjectionKind::Monge, ProjectionKind::Central,
                                    ProjectionKind::Parallel};
    for (const ProjectionKind first : kinds)
        for (const ProjectionKind second : kinds) {
            SCOPED_TRACE(::testing::Message() << "projections " << static_cast<int>(first)
                                              << " then " << static_cast<int>(second));
            PassWorld reused;
            reused.View.Drawing.Projection = first;
            RunPass({}, reused);
            reused.View.Drawing.Projection = second;
            const Outcome actual = RunPass(Turned({}, "50", "35"), reused);
            PassWorld fresh;
            fresh.View.Drawing.Projection = second;
            const Outcome expected = RunPass(Turned({}, "50", "35"), fresh);
            EXPECT_TRUE(actual == expected);
        }
}

// What decides the corners is compared bit for bit: 0 and -0 are different
// limits (1/r tells them apart), and so are the evaluator's other
// variables, which a formula can read.
TEST(EvaluatedGridTest, KeysDifferInEveryBitThatDecidesACorner)
{
    PassInputs inputs;
    inputs.FormulaX = "1/r";
    ParameterGrid grid;
    Evaluator evaluator;
    const GridKey key = KeyOf(inputs, grid, evaluator);
    EXPECT_TRUE(key == KeyOf(inputs, grid, evaluator));

    ParameterGrid negativeZero = grid;
    negativeZero.R1 = -0.0;
    EXPECT_FALSE(key == KeyOf(inputs, negativeZero, evaluator));
    ParameterGrid otherStep = grid;
    otherStep.DS = 0.1;
    EXPECT_FALSE(key == KeyOf(inputs, otherStep, evaluator));
    Evaluator otherT = evaluator;
    otherT.T = 2;
    EXPECT_FALSE(key == KeyOf(inputs, grid, otherT));
    Evaluator otherN = evaluator;
    otherN.N = 1;
    EXPECT_FALSE(key == KeyOf(inputs, grid, otherN));
    PassInputs otherZ = inputs;
    otherZ.FormulaZ = "s";
    EXPECT_FALSE(key == KeyOf(otherZ, grid, evaluator));
    // R and S are the pass's own: they decide nothing.
    Evaluator moved = evaluator;
    moved.R = 5;
    moved.S = -1;
    EXPECT_TRUE(key == KeyOf(inputs, grid, moved));
}

// Adding a report noted from nothing is noting its evaluations after the
// report's own.
TEST(EvaluatedGridTest, AddingAReportIsNotingItsEvaluationsAfterwards)
{
    const auto note = [](FormulaReport& report, Coordinate c, std::optional<MessageKind> message) {
        report.Message = message;
        report.Note(c);
    };
    FormulaReport together;
    FormulaReport before;
    FormulaReport after;
    using enum MessageKind;
    const struct {
        Coordinate Formula;
        std::optional<MessageKind> Message;
        bool Later;
    } notes[] = {
        {Coordinate::X, std::nullopt, false},   {Coordinate::X, DomainLogarithm, false},
        {Coordinate::Z, DomainDivision, false}, {Coordinate::X, DomainArcSin, true},
        {Coordinate::X, DomainLogarithm, true}, {Coordinate::Y, std::nullopt, true},
        {Coordinate::Z, DomainDivision, true},  {Coordinate::Y, RefusedMalformed, true},
        {Coordinate::Y, std::nullopt, true},
    };
    for (const auto& n : notes) {
        note(together, n.Formula, n.Message);
        note(n.Later ? after : before, n.Formula, n.Message);
    }
    AddReport(before, after);
    for (const Coordinate c : {Coordinate::X, Coordinate::Y, Coordinate::Z}) {
        SCOPED_TRACE(FormulaName(c));
        EXPECT_EQ(OutcomeLines(before.Outcome(c)), OutcomeLines(together.Outcome(c)));
        EXPECT_EQ(before.Outcome(c).Points, together.Outcome(c).Points);
    }
    EXPECT_EQ(before.Message, together.Message);
}

}  // namespace
