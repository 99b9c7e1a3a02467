// The workbench without any window: what it draws, what it records for
// Undo, what it saves and opens, and how it fits a size. Its pictures are
// compared with those the passes draw by themselves, which the golden
// pictures pin.

#include "Workbench.h"

#include "PassTestSupport.h"
#include "ScrewAnimation.h"
#include "SurfacePass.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using pass_test::PassWorld;

// The picture the surface pass draws from Setup on its own, as the golden
// pictures pin it.
Picture SurfaceOf(const PictureSetup& setup)
{
    // Builds a fresh world from Setup alone, so nothing the bench holds can reach the reference:
    // the picture takes the view's width and height, and the view takes the drawing and the R and
    // S mesh steps.
    PassWorld world;
    world.Image = Picture(setup.View.Width, setup.View.Height);
    world.View.Drawing = DrawingOf(setup.View);
    world.View.Grid.StepsR = setup.View.StepsR;
    world.View.Grid.StepsS = setup.View.StepsS;
    NullPassHost host;
    // The reference is drawn with its own host, so a test's CancellingHost never cuts it short.
    DrawSurface(setup.Panel, world.View, world.Image, world.FormulaEvaluator, host);
    return world.Image;
}

// Every call a view is told, in order.
class RecordingView : public WorkbenchView {
public:
    // Each notification becomes one text in Calls, in the order the bench sends them, so a test
    // can compare sequences or filter them with Only; fault messages go to Faults instead.
    void SetupChanged() override { Calls.push_back("setup"); }
    void DocumentChanged() override { Calls.push_back("document"); }
    void PassStarted(PassKind kind) override
    {
        Calls.push_back(kind == PassKind::Surface ? "start surface" : "start animation");
    }
    void PassEnded(PassKind, PassEnd end) override
    {
        // Indexed by the PassEnd value cast to int, so these names must stay in the enum's order,
        // 0 for finished to 3 for faulted.
        const char* const names[] = {"finished", "stopped", "cancelled", "faulted"};
        Calls.push_back(std::string("end ") + names[static_cast<int>(end)]);
    }
    void PictureChanged() override { Calls.push_back("picture"); }
    void FaultRaised(const FloatFault& fault) override { Faults.push_back(fault.what()); }

    // The calls of one kind, such as "end", in order.
    std::vector<std::string> Only(const std::string& prefix) const
    {
        std::vector<std::string> kept;
        for (const std::string& call : Calls)
            if (call.rfind(prefix, 0) == 0)
                kept.push_back(call);
        return kept;
    }

    std::vector<std::string> Calls;
    std::vector<std::string> Faults;
};

// Cancels the pass at the RowBuilt or repaint given (1 for the first).
class CancellingHost : public NullPassHost {
public:
    // A count of 0 turns that trigger off, since rows are counted from 1 and a frame is counted
    // only after it is stored.
    CancellingHost(Workbench& bench, int atRow, int atFrame)
        : bench_(bench), atRow_(atRow), atFrame_(atFrame)
    {
    }
    void RowBuilt() override
    {
        if (++rows_ == atRow_)
            bench_.Cancel();
    }
    void RepaintImage() override
    {
        // The frame is stored before the check, so the repaint that triggers the cancel is the
        // last entry of Frames.
        Frames.push_back(bench_.Image());
        if (static_cast<int>(Frames.size()) == atFrame_)
            bench_.Cancel();
    }
    std::vector<Picture> Frames;

private:
    Workbench& bench_;
    int atRow_;
    int atFrame_;
    int rows_ = 0;
};

class WorkbenchTest : public ::testing::Test {
protected:
    // The bench's clock reads Now at each call, so time passes only when a test adds to Now, which
    // makes typing gaps and rests exact; the view is added in the body, after View is constructed.
    WorkbenchTest() : Bench([this] { return Now; }) { Bench.AddView(View); }
    // RemoveView runs before the members are destroyed, View first and then Bench, in reverse
    // order of declaration.
    ~WorkbenchTest() override { Bench.RemoveView(View); }

    // One second with no input, the pause the Undo tests use to end a typing or a run of wheel
    // notches.
    void Rest() { Now += 1s; }
    // Types Text into Field a character at a time, as keystrokes come.
    void TypeKeys(PanelField field, const std::string& text)
    {
        std::string typed;
        // Each key sends the whole text so far, 100 ms after the last: "90" sends "9", then "90".
        for (char key : text) {
            typed += key;
            Now += 100ms;
            Bench.Type(field, typed);
        }
    }

    std::string TempFile(const std::string& name)
    {
        return (std::filesystem::path(::testing::TempDir()) / name).string();
    }

    std::chrono::steady_clock::time_point Now{};
    Workbench Bench;
    RecordingView View;
};

// --- Drawing -------------------------------------------------------------------

TEST_F(WorkbenchTest, StartsWithTheProgramsSetupAndDrawsItAsThePassDoes)
{
    EXPECT_EQ(Bench.Setup(), PictureSetup{});
    EXPECT_EQ(Bench.Image().Width(), 500);
    EXPECT_EQ(Bench.Image().Height(), 600);
    EXPECT_FALSE(Bench.CurrentScene().Complete) << "nothing is drawn until asked";
    // The constructor leaves the scene incomplete; this Draw is the only pass started, so exactly
    // one end is recorded.
    Bench.Draw();
    EXPECT_EQ(Bench.Image(), SurfaceOf(PictureSetup{}));
    EXPECT_TRUE(Bench.CurrentScene().Complete);
    EXPECT_EQ(Bench.Drawn(), PictureSetup{});
    EXPECT_EQ(View.Only("end"), std::vector<std::string>{"end finished"});
}

TEST_F(WorkbenchTest, EveryOptionOfTheSetupIsDrawn)
{
    struct Case {
        const char* reason;
        void (*change)(PictureSetup&);
    };
    const Case cases[] = {
        {"a preset's formulas", [](PictureSetup& s) { ApplyPreset(Presets[5], s.Panel); }},
        {"parallel, in lines, every other line",
         [](PictureSetup& s) {
             s.View.Projection = ProjectionKind::Parallel;
             s.View.Style = SurfaceStyle::Lines;
             s.View.LineEvery = 2;
         }},
        {"a Monge sheet", [](PictureSetup& s) { s.View.Projection = ProjectionKind::Monge; }},
        {"a finer mesh", [](PictureSetup& s) { s.View.StepsR = 120, s.View.StepsS = 30; }},
        {"another size", [](PictureSetup& s) { s.View.Width = 320, s.View.Height = 200; }},
    };
    // One bench draws every case in turn and each is compared with a reference drawn from its
    // setup alone, so an option left over from the case before would show as a difference.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        PictureSetup setup;
        c.change(setup);
        Bench.Apply(setup);
        Bench.Draw();
        EXPECT_EQ(Bench.Image(), SurfaceOf(setup));
    }
}

TEST_F(WorkbenchTest, AFaultIsToldAndLeavesThePictureAsFarAsItWasPainted)
{
    Bench.Draw();
    PictureSetup faulting;
    faulting.Panel.X2 = "-10";  // x1 = x2: the pixel mapping divides by zero
    Bench.Apply(faulting);
    // Clears the first Draw's calls, so the end check below sees only the faulting pass.
    View.Calls.clear();
    Bench.Draw();
    EXPECT_EQ(View.Faults, std::vector<std::string>{"Floating point division by zero"});
    EXPECT_EQ(View.Only("end"), std::vector<std::string>{"end faulted"});
    EXPECT_FALSE(Bench.CurrentScene().Complete);
    EXPECT_EQ(CountPixels(Bench.Image(), PictureBackground), 500 * 600) << "cleared, then the fault";
    EXPECT_EQ(Bench.Drawn(), PictureSetup{}) << "what the picture was drawn from stays";
}

TEST_F(WorkbenchTest, ACancelledPassLeavesEverythingAsItWas)
{
    Bench.Draw();
    const Picture before = Bench.Image();
    PictureSetup changed;
    changed.Panel.FormulaZ = "1/s";  // a division by zero: the report would mark z
    Bench.Apply(changed);
    // Cancels at the third row of the pass for the changed formula; the frame trigger 0 is off.
    CancellingHost host(Bench, 3, 0);
    Bench.SetPassHost(&host);
    Bench.Draw();
    EXPECT_EQ(View.Only("end").back(), "end cancelled");
    // A cancel puts back the picture, the scene and the report of the last finished draw, even
    // though three rows of the new surface were built.
    EXPECT_EQ(Bench.Image(), before);
    EXPECT_TRUE(Bench.CurrentScene().Complete);
    EXPECT_FALSE(Bench.Report().Outcome(Coordinate::Z).Marked()) << "the last report stays";
    EXPECT_EQ(Bench.Drawn(), PictureSetup{});
    EXPECT_FALSE(Bench.Running());
    // Detaches the host before the local is destroyed at the end of the test.
    Bench.SetPassHost(nullptr);
}

TEST_F(WorkbenchTest, AnAnimationStoppedAfterAFrameKeepsThatFrame)
{
    // Stops at the fifth repaint: once a frame has been shown the end is "stopped", not
    // "cancelled".
    CancellingHost host(Bench, 0, 5);
    Bench.SetPassHost(&host);
    Bench.Animate();
    EXPECT_EQ(View.Only("end"), std::vector<std::string>{"end stopped"});
    ASSERT_EQ(host.Frames.size(), 5u);
    EXPECT_EQ(Bench.Image(), host.Frames.back());
    EXPECT_TRUE(Bench.CurrentScene().Complete);
    // StoreDrawsPicture takes a non-const Scene, hence the cast on the bench's const scene.
    EXPECT_TRUE(StoreDrawsPicture(const_cast<Scene&>(Bench.CurrentScene()), Bench.Image()))
        << "the scene paints the frame that stands";
    EXPECT_EQ(Bench.Drawn(), PictureSetup{});
    Bench.SetPassHost(nullptr);
}

// With x = s, y = r s and z = 0 every row's first cell has its first corner
// at the origin, so records of equal depth differ, and the animation sorts
// the whole store after each row instead of merging: the frame a stop keeps
// stands in its own order all the same.
TEST_F(WorkbenchTest, AStoppedAnimationWhoseTiesDifferKeepsItsFrame)
{
    Bench.SetField(PanelField::FormulaX, "s");
    Bench.SetField(PanelField::FormulaY, "r*s");
    Bench.SetField(PanelField::FormulaZ, "0");
    // Each run starts a new animation; the scene holds 42 quads per frame shown, so 42, 168 and
    // 378 after frames 1, 4 and 9.
    for (const int frame : {1, 4, 9}) {
        SCOPED_TRACE(frame);
        CancellingHost host(Bench, 0, frame);
        Bench.SetPassHost(&host);
        Bench.Animate();
        // The host is a loop local, so it is detached before each iteration ends.
        Bench.SetPassHost(nullptr);
        ASSERT_EQ(host.Frames.size(), static_cast<std::size_t>(frame));
        EXPECT_EQ(Bench.Image(), host.Frames.back());
        EXPECT_EQ(Bench.CurrentScene().Quads.Count(), 42 * frame);
        EXPECT_TRUE(StoreDrawsPicture(const_cast<Scene&>(Bench.CurrentScene()), Bench.Image()));
    }
}

// A stop between two rows of a frame: the picture stays the last frame
// shown and the scene goes back to that frame's; before the first frame,
// everything goes back to how it was.
TEST_F(WorkbenchTest, AFrameStoppedBetweenItsRowsLeavesTheFrameBefore)
{
    Bench.Draw();
    const Picture before = Bench.Image();
    // stopAfterRow is the RowBuilt count at which the stop comes; frame is the number of frames
    // shown by then, and the last of them is the expected picture.
    struct Case {
        int stopAfterRow;
        int frame;  // 0: none shown
        const char* reason;
    };
    const Case cases[] = {
        {1, 0, "within the first frame"},
        {4, 2, "in the third frame, after its first row"},
        {5, 2, "in the third frame, after both rows, before it is shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        CancellingHost host(Bench, c.stopAfterRow, 0);
        Bench.SetPassHost(&host);
        Bench.Animate();
        Bench.SetPassHost(nullptr);
        // With no frame shown the stop counts as a cancel and everything returns to the first
        // Draw: its picture and its complete scene of 1722 quads.
        EXPECT_EQ(View.Only("end").back(), c.frame > 0 ? "end stopped" : "end cancelled");
        EXPECT_EQ(Bench.Image(),
                  c.frame > 0 ? host.Frames[static_cast<std::size_t>(c.frame - 1)] : before);
        EXPECT_EQ(Bench.CurrentScene().Quads.Count(), c.frame > 0 ? 42 * c.frame : 1722);
        EXPECT_TRUE(Bench.CurrentScene().Complete);
        EXPECT_TRUE(StoreDrawsPicture(const_cast<Scene&>(Bench.CurrentScene()), Bench.Image()));
        // Redraws the complete surface, so each case starts from the same finished scene.
        Bench.Draw();
    }
}

TEST_F(WorkbenchTest, WhileAPassRunsNoOtherStartsAndOnlyTheSpeedChanges)
{
    // On its first row it tries to start a draw, type a formula and change the style and speed; of
    // these only the speed is taken while the animation runs.
    class Meddler : public NullPassHost {
    public:
        explicit Meddler(Workbench& bench) : bench_(bench) {}
        void RowBuilt() override
        {
            // done_ keeps the meddling to the first row, so each call it makes is tried once.
            if (done_)
                return;
            done_ = true;
            bench_.Draw();
            bench_.Type(PanelField::FormulaX, "r");
            ViewOptions options = bench_.Setup().View;
            options.Style = SurfaceStyle::Lines;
            options.AnimationSpeed = 10;
            bench_.SetOptions(options);
        }

    private:
        Workbench& bench_;
        bool done_ = false;
    } meddler(Bench);
    Bench.SetPassHost(&meddler);
    Bench.Animate();
    // Only one start: the Draw made inside the pass started nothing.
    EXPECT_EQ(View.Only("start").size(), 1u);
    // FormulaX keeps its start-up value and the style stays shaded, though both were changed
    // mid-pass.
    EXPECT_EQ(Bench.Setup().Panel.FormulaX, "s*sin(r)");
    EXPECT_EQ(Bench.Setup().View.Style, SurfaceStyle::Shaded);
    EXPECT_EQ(Bench.Setup().View.AnimationSpeed, 10);
    Bench.SetPassHost(nullptr);
}

// --- What is one step of Undo ----------------------------------------------------

TEST_F(WorkbenchTest, TypingAnAngleDrawsEachKeyAndIsOneStep)
{
    Bench.Draw();
    const Picture at30 = Bench.Image();
    TypeKeys(PanelField::Alpha, "90");
    EXPECT_EQ(View.Only("start").size(), 3u) << "the start, then 9 and 90";
    EXPECT_EQ(Bench.Image(), SurfaceOf(Bench.Setup()));
    // Undo skips "9": keystrokes 100 ms apart make one step, and Undo also restores the picture
    // drawn before it.
    Bench.Undo();
    EXPECT_EQ(Bench.Setup().Panel.Alpha, "30") << "not 9";
    EXPECT_EQ(Bench.Image(), at30);
    EXPECT_FALSE(Bench.CanUndo());
    Bench.Redo();
    EXPECT_EQ(Bench.Setup().Panel.Alpha, "90");
}

TEST_F(WorkbenchTest, TypingEndsWhenTheFieldIsLeftOrTheTypingRests)
{
    struct Case {
        const char* reason;
        std::function<void()> between;
    };
    const Case cases[] = {
        {"the field left", [this] { Bench.LeaveField(PanelField::Alpha); }},
        {"a rest", [this] { Rest(); }},
        {"another field typed in", [this] { TypeKeys(PanelField::Beta, "4"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Resets the setup, the picture and the history, so the Undo below can reach no further
        // back than the end of the first typing.
        Bench.Apply(PictureSetup{});
        Bench.Draw();
        Bench.MakeStartingPoint();
        TypeKeys(PanelField::Alpha, "4");
        c.between();
        Bench.LeaveField(PanelField::Beta);
        // Sends "4" then "45"; Undo stops at "4" only if the case's step closed the first typing,
        // else the two would be one step back to "30".
        TypeKeys(PanelField::Alpha, "45");
        Bench.Undo();
        EXPECT_EQ(Bench.Setup().Panel.Alpha, "4") << "the second typing was a step of its own";
    }
}

TEST_F(WorkbenchTest, AnArrowStepIsAStepOfItsOwn)
{
    Bench.Draw();
    // Each SetField is its own step even with no time passing between them.
    Bench.SetField(PanelField::Alpha, "35");
    Bench.SetField(PanelField::Alpha, "40");
    Bench.Undo();
    EXPECT_EQ(Bench.Setup().Panel.Alpha, "35");
}

TEST_F(WorkbenchTest, ADragIsOneStepWhateverItsLength)
{
    Bench.Draw();
    Bench.BeginDrag(100, 100);
    // Ten moves, x = 96 down to 60: 40 pixels left give 10 degrees, alpha 30 to 40, and the second
    // between moves shows a drag is not split by rests as typing is.
    for (int x = 96; x >= 60; x -= 4) {
        Rest();
        Bench.DragTo(x, 100);
    }
    Bench.EndDrag();
    EXPECT_EQ(Bench.Setup().Panel.Alpha, "40") << "a degree for every four pixels";
    EXPECT_EQ(View.Only("start").size(), 11u) << "each new angle drawn";
    Bench.Undo();
    EXPECT_EQ(Bench.Setup().Panel.Alpha, "30");
    EXPECT_FALSE(Bench.CanUndo());
}

TEST_F(WorkbenchTest, ARunOfWheelNotchesIsOneStepUntilTheWheelRests)
{
    Bench.Draw();
    for (int notch = 0; notch < 3; ++notch) {
        // Notches 200 ms apart form one run; each +120 is one notch in and shrinks the window by
        // 1.25, so X1 goes -10, -8, -6.4, -5.12.
        Now += 200ms;
        EXPECT_TRUE(Bench.Zoom({250, 300}, 120));
    }
    const std::string zoomedX1 = Bench.Setup().Panel.X1;
    EXPECT_EQ(zoomedX1, "-5.12") << "three notches in: 10 / 1.25^3";
    // After a rest the next notch, an outward one, opens a step of its own, so two Undos are
    // needed to get back to -10.
    Rest();
    EXPECT_TRUE(Bench.Zoom({250, 300}, -120));
    Bench.Undo();
    EXPECT_EQ(Bench.Setup().Panel.X1, zoomedX1) << "the notch after the rest";
    Bench.Undo();
    EXPECT_EQ(Bench.Setup().Panel.X1, "-10") << "the three notches together";
}

TEST_F(WorkbenchTest, AZoomKeepsThePictureInProportion)
{
    Bench.Draw();
    // Zooming about the top left corner still keeps the window's height to width at 600 / 500, the
    // picture's own ratio.
    ASSERT_TRUE(Bench.Zoom({0, 0}, 120));
    const PanelTexts& panel = Bench.Setup().Panel;
    const double width = std::stod(panel.X2) - std::stod(panel.X1);
    EXPECT_NEAR(std::stod(panel.Y2) - std::stod(panel.Y1), width * 600 / 500, 0.01);
    EXPECT_FALSE(Bench.Zoom({0, 0}, 0)) << "no notch, no zoom";
}

TEST_F(WorkbenchTest, ResetViewDrawsTheStartUpWindowAndAngles)
{
    PictureSetup moved;
    moved.Panel.X1 = "-3";
    moved.Panel.Alpha = "70";
    moved.Panel.FormulaZ = "2*r";
    Bench.Apply(moved);
    // Apply started no pass, so the single start counted below is ResetView's own draw.
    Bench.ResetView();
    EXPECT_EQ(Bench.Setup().Panel.X1, "-10");
    EXPECT_EQ(Bench.Setup().Panel.Alpha, "30");
    EXPECT_EQ(Bench.Setup().Panel.FormulaZ, "2*r") << "the formulas stay";
    EXPECT_EQ(View.Only("start").size(), 1u);
}

TEST_F(WorkbenchTest, LeavingAWindowLimitKeepsThePicturesProportion)
{
    // Typing -5 into X1 makes the window 15 wide, with X2 at 10; nothing is adjusted until X1
    // itself is left.
    Bench.Type(PanelField::X1, "-5");
    Bench.LeaveField(PanelField::R1);
    EXPECT_EQ(Bench.Setup().Panel.Y2, "10") << "r1 is no limit of the window";
    Bench.LeaveField(PanelField::X1);
    EXPECT_EQ(Bench.Setup().Panel.Y2, "6.00") << "-12 + 15 * 600 / 500";
    EXPECT_TRUE(View.Only("start").empty()) << "nothing is drawn";
}

// --- The animation's speed, a view option like the others -----------------------

TEST_F(WorkbenchTest, TheSpeedIsPartOfTheSetupItsFileAndItsHistory)
{
    Bench.Draw();
    ViewOptions options = Bench.Setup().View;
    options.AnimationSpeed = 10;
    // The speed marks the document modified and is saved, undone and opened with the rest of the
    // setup.
    Bench.SetOptions(options);
    EXPECT_TRUE(Bench.Modified());
    EXPECT_EQ(View.Only("start").size(), 1u) << "a speed draws nothing";

    const std::string file = TempFile("speed.helicoid");
    // SaveAs returns no message on success, and saving makes the document unmodified.
    ASSERT_EQ(Bench.SaveAs(file), std::nullopt);
    EXPECT_FALSE(Bench.Modified());
    std::ifstream saved(file);
    std::stringstream text;
    text << saved.rdbuf();
    EXPECT_NE(text.str().find("speed = 10\n"), std::string::npos);

    // Undo takes the speed back to 0, so the setup no longer matches the saved file and is
    // modified again.
    Bench.Undo();
    EXPECT_EQ(Bench.Setup().View.AnimationSpeed, 0);
    EXPECT_TRUE(Bench.Modified());
    Bench.Redo();
    EXPECT_EQ(Bench.Setup().View.AnimationSpeed, 10);

    Bench.New();
    EXPECT_EQ(Bench.Setup().View.AnimationSpeed, 0);
    // Opening the saved file brings back speed 10 and counts as unmodified.
    ASSERT_TRUE(Bench.Open(file).Value);
    EXPECT_EQ(Bench.Setup().View.AnimationSpeed, 10);
    EXPECT_FALSE(Bench.Modified());
}

// --- The document ------------------------------------------------------------------

TEST_F(WorkbenchTest, ASavedSetupOpensToTheSamePicture)
{
    PictureSetup setup;
    ApplyPreset(Presets[3], setup.Panel);
    setup.ChosenPreset = &Presets[3];
    setup.View.Style = SurfaceStyle::ShadedLines;
    setup.Panel.Beta = "40";
    Bench.Apply(setup);
    Bench.Draw();
    const Picture drawn = Bench.Image();
    const std::string file = TempFile("round.helicoid");
    ASSERT_EQ(Bench.SaveAs(file), std::nullopt);
    // Saving gives the document the file's name; New below drops it.
    EXPECT_EQ(Bench.Document().FileName(), file);

    Bench.New();
    EXPECT_FALSE(Bench.Document().HasFile());
    EXPECT_EQ(Bench.Image(), SurfaceOf(PictureSetup{}));
    const SetupReading reading = Bench.Open(file);
    ASSERT_TRUE(reading.Value);
    EXPECT_EQ(Bench.Setup(), setup);
    // Opening redraws, and the picture matches the one drawn before saving, pixel for pixel.
    EXPECT_EQ(Bench.Image(), drawn);
    Bench.Undo();
    EXPECT_EQ(Bench.Setup(), PictureSetup{}) << "opening a file is a step";
}

TEST_F(WorkbenchTest, WhatCannotBeOpenedOrSavedChangesNothing)
{
    const std::string bad = TempFile("bad.helicoid");
    std::ofstream(bad) << "helicoid-setup 1.0\nmesh = 0,0\n";
    Bench.Draw();
    const SetupReading reading = Bench.Open(bad, "named");
    ASSERT_TRUE(reading.Error);
    EXPECT_EQ(reading.Error->Line, 2);
    // A failed Open leaves the setup at its default and gives the document no file, even with a
    // name passed.
    EXPECT_EQ(Bench.Setup(), PictureSetup{});
    EXPECT_FALSE(Bench.Document().HasFile());

    // The folder does not exist, so saving fails; the message names the path, and the document
    // still has no file.
    const std::optional<std::string> failure = Bench.SaveAs(TempFile("no/such/folder.helicoid"));
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("no/such/folder.helicoid"), std::string::npos) << *failure;
    EXPECT_FALSE(Bench.Document().HasFile());
}

TEST_F(WorkbenchTest, AStartingPointIsUnmodifiedAndCannotBeUndone)
{
    Bench.Type(PanelField::FormulaZ, "2*r");
    Bench.Draw();
    // After MakeStartingPoint the typed formula is the base of the history: nothing to undo and
    // nothing modified, though no file was saved.
    Bench.MakeStartingPoint();
    EXPECT_FALSE(Bench.Modified());
    EXPECT_FALSE(Bench.CanUndo());
    EXPECT_FALSE(Bench.Document().HasFile());
}

// --- Fitting a size ------------------------------------------------------------------

TEST_F(WorkbenchTest, FittingDrawsAtTheSizeWithTheWindowInProportion)
{
    Bench.Draw();
    Bench.FitTo({263, 240});
    EXPECT_EQ(Bench.Image().Width(), 263);
    EXPECT_EQ(Bench.Image().Height(), 240);
    EXPECT_EQ(Bench.Setup().Panel.Y2, "6.25") << "-12 + 20 * 240 / 263, two decimals";
    EXPECT_EQ(Bench.Image(), SurfaceOf(Bench.Setup()));
    EXPECT_EQ(View.Only("picture").size(), 1u);

    const int passes = static_cast<int>(View.Only("start").size());
    Bench.FitTo({263, 240});
    EXPECT_EQ(static_cast<int>(View.Only("start").size()), passes) << "the same size: nothing";
    Bench.FitTo({2, 9000});
    EXPECT_EQ(Bench.Image().Width(), 16) << "each side held between 16 and 8000";
    EXPECT_EQ(Bench.Image().Height(), 8000);
}

TEST_F(WorkbenchTest, NewWhileFittingKeepsTrueProportions)
{
    // Fitting holds through New and Apply: the size stays 263 x 240 and y2 is set from the
    // window's width by that ratio until StopFitting.
    Bench.FitTo({263, 240});
    PictureSetup disc;
    disc.Panel.FormulaX = "s*cos(r)";
    disc.Panel.FormulaY = "s*sin(r)";
    disc.Panel.FormulaZ = "0";
    Bench.New();
    EXPECT_EQ(Bench.Setup().View.Width, 263);
    EXPECT_EQ(Bench.Setup().View.Height, 240);
    EXPECT_EQ(Bench.Setup().Panel.Y2, "6.25") << "not the start-up 10";
    EXPECT_FALSE(Bench.Modified()) << "New is what counts as unmodified";

    // A setup made for 500 x 600, opened or applied, is drawn at the
    // fitted size in its proportion.
    disc.Panel.Beta = "90";
    Bench.Apply(disc);
    EXPECT_EQ(Bench.Setup().View.Width, 263);
    EXPECT_EQ(Bench.Setup().Panel.Y2, "6.25");

    Bench.StopFitting();
    Bench.Apply(PictureSetup{});
    EXPECT_EQ(Bench.Image().Width(), 500) << "no longer fitting: the setup's own size";
}

}  // namespace
