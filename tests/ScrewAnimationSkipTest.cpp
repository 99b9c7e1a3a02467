// The animation paints each frame once, after the frame's last row. This
// checks it against the plain form that sorts and repaints the whole store
// after every row: every frame, the picture a fault leaves, the fault and
// the store must be the same.

#include "FaultText.h"
#include "FloatChecks.h"
#include "PassSetup.h"
#include "PassTestSupport.h"
#include "Presets.h"
#include "QuadBuild.h"
#include "QuadPaint.h"
#include "QuadSort.h"
#include "Raster.h"
#include "ScrewAnimation.h"
#include "ScrewFrames.h"
#include "StoreRecords.h"
#include "SurfaceFormulas.h"
#include "TrianglePipeline.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using pass_test::PassWorld;
using pass_test::RecordingHost;

// A quad painted afresh, triangle by triangle, without the painter's
// prepared corners.
void PaintAfresh(const Quad& quad, const Scene& scene, Picture& image)
{
    const Colour face = FaceColour(quad, scene);
    const std::array<Point3D, 4> corner = CornersOf(scene.Quads, quad);
    DrawTriangle(scene.Frame, scene.Mapping, image, corner[0], corner[1], corner[2], face);
    DrawTriangle(scene.Frame, scene.Mapping, image, corner[2], corner[3], corner[0], face);
}

// The animation as it was first written: every row is followed by a sort
// and a repaint of the whole store, each quad projected afresh.
void RepaintEveryRow(const PanelTexts& panel, Scene& scene, Picture& image, Evaluator& evaluator,
                     PassHost& host)
{
    const SurfaceFormulas formulas(PreparePass(panel, scene, image, host));
    FormulaReport report;
    double frameStart = scene.Grid.R1;
    std::optional<double> frameEnd = scene.Grid.R1;
    BuildAxisStrip(scene);
    for (;;) {
        evaluator.R = frameStart;
        BuildRows(formulas, *frameEnd, scene, evaluator, report, [&scene, &image] {
            SortQuads(scene.Quads, 0, scene.Quads.Count() - 1);
            for (int k = scene.Quads.Count() - 1; k >= 0; --k)
                PaintAfresh(scene.Quads[k], scene, image);
        });
        host.RepaintImage();
        if (frameStart == *frameEnd)
            host.Pause(3000);
        if (scene.Quads.Full())
            return;
        frameStart = *frameEnd;
        frameEnd = NextFrameEnd(frameStart, scene.Grid);
        if (!frameEnd)
            return;
    }
}

std::size_t Hash(const Picture& image)
{
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(image.Bytes()), image.ByteCount()));
}

// Everything an animation shows and leaves behind.
struct Outcome {
    std::vector<std::size_t> Frames;
    std::string Fault;
    std::size_t FinalPicture = 0;
    int QuadCount = 0;
    std::vector<std::string> Calls;

    bool operator==(const Outcome&) const = default;
};

using Animation =
    std::function<void(const PanelTexts&, Scene&, Picture&, Evaluator&, PassHost&)>;

Outcome Run(const Animation& animate, const PanelTexts& panel, int width, int height)
{
    PassWorld world;
    world.Image = Picture(width, height);
    pass_test::FrameRecordingHost<std::size_t> host(world.View, world.Image, Hash);
    Outcome outcome;
    outcome.Fault =
        FaultText([&] { animate(panel, world.View, world.Image, world.FormulaEvaluator, host); });
    outcome.Frames = host.Frames;
    outcome.FinalPicture = Hash(world.Image);
    outcome.QuadCount = world.View.Quads.Count();
    outcome.Calls = host.Calls;
    return outcome;
}

// A quarter of the view window's size keeps the reference quick; the quads
// are painted and skipped the same way.
void ExpectSameOutcome(const PanelTexts& panel, int width = 125, int height = 150)
{
    SCOPED_TRACE(panel.FormulaX + " | " + panel.FormulaY + " | " + panel.FormulaZ);
    const Outcome expected = Run(RepaintEveryRow, panel, width, height);
    const Outcome actual =
        Run([](const PanelTexts& p, Scene& s, Picture& i, Evaluator& e, PassHost& h) {
            PlayScrewAnimation(p, s, i, e, h);
        },
            panel, width, height);
    EXPECT_EQ(actual.Fault, expected.Fault);
    EXPECT_EQ(actual.Frames, expected.Frames);
    EXPECT_EQ(actual.FinalPicture, expected.FinalPicture);
    EXPECT_EQ(actual.QuadCount, expected.QuadCount);
    EXPECT_EQ(actual.Calls, expected.Calls);
}

PanelTexts WithFormulas(std::string x, std::string y, std::string z)
{
    PanelTexts panel;
    panel.FormulaX = std::move(x);
    panel.FormulaY = std::move(y);
    panel.FormulaZ = std::move(z);
    panel.S2 = "3";  // fewer cells keep the slow reference quick
    return panel;
}

TEST(ScrewAnimationSkipTest, EveryPresetShowsTheSameFrames)
{
    for (const Preset& preset : Presets)
        ExpectSameOutcome(WithFormulas(std::string(preset.FormulaX), std::string(preset.FormulaY),
                                       std::string(preset.FormulaZ)));
}

// The whole grid of every preset on the view window's picture: each frame
// repaints only around its new row, and that must be the whole repaint's
// picture frame by frame.
TEST(ScrewAnimationSkipTest, EveryPresetShowsTheSameFramesInTheViewWindow)
{
    for (const Preset& preset : Presets)
        ExpectSameOutcome(PanelWithPreset(preset), PictureWidth, PictureHeight);
}

// Faults where a frame can meet one: in a formula in the frame's new row,
// after the rebuilt row was only prepared; in the projection of a corner
// that lies in the picture plane far beyond the pixel range, from some frame
// on or from the first; and none where quads degenerate to points or where
// different quads tie.
TEST(ScrewAnimationSkipTest, AFaultLeavesTheSamePictureWhereverItHappens)
{
    struct Case {
        PanelTexts Panel;
        const char* Fault;
    };
    // Along the picture plane's u axis at the default angles, 10^9 s e^(3r)
    // units out: beyond 2^31 pixels once r passes about -1.5.
    const std::string far = "s*exp(r*3)*1000000000";
    const Case cases[] = {
        {WithFormulas("s*sin(r)", "s*cos(r)", "exp(r*120)"), "Floating point overflow"},
        {WithFormulas("-0.5*" + far, "0.8660254*" + far, "0"), "Invalid floating point operation"},
        {WithFormulas("-0.5*" + far, "0.8660254*" + far, "0*r+1"),
         "Invalid floating point operation"},
        {WithFormulas("-50000000*s", "86602540*s", "r"), "Invalid floating point operation"},
        {WithFormulas("0", "0", "0"), ""},
        // The first cell of every row starts at the origin: different quads
        // of equal depth, whose order only the whole sort decides.
        {WithFormulas("r*s", "s", "r*s*s"), ""},
        {WithFormulas("sqrt(r)", "s", "ln(r+2)"), ""},
    };
    for (const Case& c : cases) {
        ExpectSameOutcome(c.Panel);
        PassWorld world;
        RecordingHost host(world.View, world.Image);
        EXPECT_EQ(FaultText([&] { PlayScrewAnimation(c.Panel, world.View, world.Image, world.FormulaEvaluator, host); }),
                  c.Fault);
    }
}

// Random formulas of r and s, a fixed seed.
TEST(ScrewAnimationSkipTest, RandomFormulasShowTheSameFrames)
{
    const std::vector<std::string> terms = {"r",      "s",     "sin(r)", "cos(s)", "r*s", "2.5",
                                            "exp(r)", "ln(s)", "sqr(r)", "1/s",    "r^3", "tan(r)"};
    const std::vector<std::string> operators = {"+", "-", "*", "/"};
    std::mt19937 random(20261217);
    auto formula = [&] {
        std::string text = terms[random() % terms.size()];
        for (int i = random() % 3; i > 0; --i)
            text += operators[random() % operators.size()] + terms[random() % terms.size()];
        return text;
    };
    for (int i = 0; i < 6; ++i)
        ExpectSameOutcome(WithFormulas(formula(), formula(), formula()));
}

}  // namespace
