// The animation paints each frame once, after the frame's last row. This
// checks it against the plain form that sorts and repaints the whole store
// after every row: every frame, the picture a fault leaves, the fault and
// the store must be the same.

#include "FaultText.h"
#include "FloatChecks.h"
#include "PassSetup.h"
#include "PassTestSupport.h"
#include "Presets.h"
#include "ScrewAnimation.h"
#include "SurfaceFormulas.h"
#include "SurfacePass.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using pass_test::PassWorld;
using pass_test::RecordingHost;

// The animation as it was first written: every row is followed by a sort
// and a repaint of the whole store, each quad projected afresh.
void RepaintEveryRow(const TPanelTexts& Panel, TDraw3DCore& Draw3D, TCalculForm& CalculForm,
                     PassHost& Host)
{
    const TSurfaceFormulas formulas(PreparePass(Panel, Draw3D, Host));
    TFormulaReport report;
    double frameStart = Draw3D.R1;
    double frameEnd = Draw3D.R1;
    BuildAxisStrip(Draw3D);
    for (;;) {
        CalculForm.R = frameStart;
        BuildRows(formulas, frameEnd, Draw3D, CalculForm, report, [&Draw3D] {
            SortQuads(0, QuadCount - 1);
            for (int k = QuadCount - 1; k >= 0; --k)
                PaintQuad(k, Draw3D);
        });
        Host.RepaintImage();
        if (frameStart == frameEnd)
            Host.Pause(3000);
        if (QuadStoreFull())
            return;
        frameStart = frameEnd;
        frameEnd = StoreDouble(static_cast<Extended>(frameEnd) + Draw3D.DR);
        if (frameEnd > Draw3D.R2 || !(frameEnd > frameStart))
            return;
    }
}

std::size_t Hash(const Picture& Image)
{
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(Image.Bytes()), Image.ByteCount()));
}

// Everything an animation shows and leaves behind.
struct Outcome {
    std::vector<std::size_t> Frames;
    std::string Fault;
    std::size_t FinalPicture = 0;
    Colour FaceColour;
    int QuadCount = 0;
    std::vector<std::string> Calls;

    bool operator==(const Outcome&) const = default;
};

using Animation = std::function<void(const TPanelTexts&, TDraw3DCore&, TCalculForm&, PassHost&)>;

Outcome Run(const Animation& Animate, const TPanelTexts& Panel)
{
    PassWorld world;
    // A quarter of the view window's size keeps the reference quick; the
    // quads are painted and skipped the same way.
    world.Draw3D.SetImageSize(125, 150);
    pass_test::FrameRecordingHost<std::size_t> host(world.Draw3D, Hash);
    Outcome outcome;
    outcome.Fault = FaultText([&] { Animate(Panel, world.Draw3D, world.CalculForm, host); });
    outcome.Frames = host.Frames;
    outcome.FinalPicture = Hash(world.Draw3D.Image);
    outcome.FaceColour = {world.Draw3D.Red, world.Draw3D.Green, world.Draw3D.Blue};
    outcome.QuadCount = QuadCount;
    outcome.Calls = host.Calls;
    return outcome;
}

void ExpectSameOutcome(const TPanelTexts& Panel)
{
    SCOPED_TRACE(Panel.EditRovX + " | " + Panel.EditRovY + " | " + Panel.EditRovZ);
    const Outcome expected = Run(RepaintEveryRow, Panel);
    const Outcome actual = Run([](const TPanelTexts& P, TDraw3DCore& D, TCalculForm& C,
                                  PassHost& H) { Sroubuj(P, D, C, H); },
                               Panel);
    EXPECT_EQ(actual.Fault, expected.Fault);
    EXPECT_EQ(actual.Frames, expected.Frames);
    EXPECT_EQ(actual.FinalPicture, expected.FinalPicture);
    EXPECT_EQ(actual.FaceColour, expected.FaceColour);
    EXPECT_EQ(actual.QuadCount, expected.QuadCount);
    EXPECT_EQ(actual.Calls, expected.Calls);
}

TPanelTexts WithFormulas(std::string X, std::string Y, std::string Z)
{
    TPanelTexts panel;
    panel.EditRovX = std::move(X);
    panel.EditRovY = std::move(Y);
    panel.EditRovZ = std::move(Z);
    panel.EditS2 = "3";  // fewer cells keep the slow reference quick
    return panel;
}

TEST(ScrewAnimationSkipTest, EveryPresetShowsTheSameFrames)
{
    for (const TPreset& preset : Presets)
        ExpectSameOutcome(WithFormulas(std::string(preset.FormulaX), std::string(preset.FormulaY),
                                       std::string(preset.FormulaZ)));
}

// Faults where a frame can meet one: in a formula in the frame's new row,
// after the rebuilt row was only prepared; in the projection of a corner
// that lies in the picture plane far beyond the pixel range, from some frame
// on or from the first; and none where quads degenerate to points.
TEST(ScrewAnimationSkipTest, AFaultLeavesTheSamePictureWhereverItHappens)
{
    struct Case {
        TPanelTexts Panel;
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
        {WithFormulas("sqrt(r)", "s", "ln(r+2)"), ""},
    };
    for (const Case& c : cases) {
        ExpectSameOutcome(c.Panel);
        PassWorld world;
        RecordingHost host(world.Draw3D);
        EXPECT_EQ(FaultText([&] { Sroubuj(c.Panel, world.Draw3D, world.CalculForm, host); }),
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
