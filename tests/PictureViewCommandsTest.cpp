#include "PictureViewCommands.h"

#include "RunningProgram.h"
#include "SetupCommands.h"
#include "SpinEdit.h"

#include <QAction>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <filesystem>
#include <fstream>

namespace {

// Counts the passes the workbench starts.
class PassCounter : public WorkbenchView {
public:
    void PassStarted(PassKind) override { ++Count; }
    int Count = 0;
};

class PictureViewCommandsTest : public RunningProgram {
protected:
    PictureViewCommandsTest() : Sizing(Run.Sizing()) { Bench.AddView(passes_); }
    ~PictureViewCommandsTest() override { Bench.RemoveView(passes_); }

    int Passes() const { return passes_.Count; }

    // A disc of radius 5 in the plane z = 0, seen from straight above: a
    // regular polygon of 20 sides, as wide as it is high when the window
    // of the picture plane has the picture's proportions.
    void ShowDisc()
    {
        Field("FormulaX")->setText(QStringLiteral("r*sin(s)"));
        Field("FormulaY")->setText(QStringLiteral("r*cos(s)"));
        Field("FormulaZ")->setText(QStringLiteral("0"));
        Field("R1")->setText(QStringLiteral("0"));
        Field("R2")->setText(QStringLiteral("5"));
        Field("S1")->setText(QStringLiteral("0"));
        Field("S2")->setText(QStringLiteral("6.2832"));
        Field("Beta")->setText(QStringLiteral("90"));
    }

    // The box of the pixels the pass painted.
    PixelBox Painted() const
    {
        const Picture& image = Image();
        PixelBox box;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                if (image.Pixel(x, y) != Colour{255, 255, 230})
                    box.Take({x, y});
        return box;
    }

    void ExpectRound(const char* when) const
    {
        SCOPED_TRACE(when);
        const PixelBox box = Painted();
        ASSERT_FALSE(box.Empty());
        EXPECT_GT(box.Right - box.Left, 60) << "the disc fills a good part of the picture";
        EXPECT_NEAR(box.Right - box.Left, box.Bottom - box.Top, 1);
        EXPECT_GT(box.Left, 0) << "the disc lies inside the picture";
        EXPECT_GT(box.Top, 0);
        EXPECT_LT(box.Right, Image().Width() - 1);
        EXPECT_LT(box.Bottom, Image().Height() - 1);
    }

    QSize Client() const { return View.PictureArea().viewport()->size(); }
    QSize PictureSize() const { return {Image().Width(), Image().Height()}; }

    // Waits out the rest after which a fitted picture is drawn again.
    static void Rest() { QTest::qWait(3 * PictureViewCommands::RefitMilliseconds); }

    PictureViewCommands& Sizing;

private:
    PassCounter passes_;
};

// The start-up window, -10..10 by -12..10, stretches the picture; leaving
// x1, a notch of the wheel and fitting the picture to any window all keep
// the picture plane's window in the picture's proportions.
TEST_F(PictureViewCommandsTest, ADiscSeenFromAboveIsRoundAfterEachChangeOfTheWindow)
{
    ShowDisc();
    Field("X1")->setText(QStringLiteral("-16"));
    Field("X2")->setText(QStringLiteral("16"));
    Enter(Field("X1"));
    LeaveByClick();
    Bench.Draw();
    ExpectRound("after leaving x1");

    QWheelEvent notch(QPointF(230, 320), View.ImageControl().mapToGlobal(QPointF(230, 320)),
                      QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&View.ImageControl(), &notch);
    ExpectRound("after a wheel notch");

    View.SetClientSize(700, 380);
    Sizing.FitToWindowAction->trigger();
    Rest();
    EXPECT_EQ(PictureSize(), Client());
    ExpectRound("fitted to a wide window");
    EXPECT_TRUE(Faults.isEmpty());
}

// Fitting draws at once at the client area's size, and again once a run of
// resizes rests: one pass for the run, at the real size. Turning it off
// keeps the picture as it is; the setup holds the size drawn.
TEST_F(PictureViewCommandsTest, AFittedPictureFollowsTheWindowOncePerRunOfResizes)
{
    View.SetClientSize(600, 450);
    QCoreApplication::processEvents();
    Sizing.SetFitting(true);
    EXPECT_EQ(Passes(), 1);
    EXPECT_EQ(PictureSize(), Client());
    EXPECT_EQ(Client(), QSize(600, 450));
    EXPECT_EQ(Text("Y2"), QStringLiteral("3.00")) << "-12 + 20 * 450 / 600";

    for (const int width : {620, 650, 700, 640}) {
        View.SetClientSize(width, 420);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(Passes(), 1) << "nothing while the window is being resized";
    Rest();
    EXPECT_EQ(Passes(), 2);
    EXPECT_EQ(PictureSize(), QSize(640, 420));
    EXPECT_EQ(Bench.Setup().View.Width, 640);
    EXPECT_EQ(Bench.Setup().View.Height, 420);

    Sizing.FitToWindowAction->trigger();
    EXPECT_FALSE(Sizing.Fitting());
    View.SetClientSize(300, 300);
    Rest();
    EXPECT_EQ(Passes(), 2);
    EXPECT_EQ(PictureSize(), QSize(640, 420));
}

TEST_F(PictureViewCommandsTest, MeshStepsAreAskedForDrawnAndSaved)
{
    std::optional<MeshSteps> answer;
    MeshSteps offered;
    Sizing.AskSteps = [&](MeshSteps current) {
        offered = current;
        return answer;
    };
    Sizing.MeshStepsAction->trigger();
    EXPECT_EQ(offered.R, 80);
    EXPECT_EQ(offered.S, 20);
    EXPECT_EQ(Passes(), 0) << "cancelled";

    answer = MeshSteps{4, 3};
    Field("R1")->setText(QStringLiteral("0"));
    Field("R2")->setText(QStringLiteral("1"));
    Field("S1")->setText(QStringLiteral("0"));
    Field("S2")->setText(QStringLiteral("1.5"));
    Sizing.MeshStepsAction->trigger();
    EXPECT_EQ(Passes(), 1);
    // Rows at r = 0, 0.25, ..., 1 and cells from s = 0, 0.5, 1, 1.5.
    EXPECT_EQ(CurrentScene().Quads.Count(), 21 + 5 * 4);
    const ViewOptions saved = Bench.Setup().View;
    EXPECT_EQ(saved.StepsR, 4);
    EXPECT_EQ(saved.StepsS, 3);

    Bench.Undo();
    EXPECT_EQ(CurrentScene().Grid.StepsR, 80) << "Undo brings the steps back";
}

// A setup file's mesh and size are drawn; a fitted picture keeps the
// window's size.
TEST_F(PictureViewCommandsTest, ASetupsMeshAndSizeAreDrawn)
{
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "PictureViewCommandsTest.helicoid";
    std::ofstream(path) << "helicoid-setup 1.0\nmesh = 10,5\nsize = 320x240\n";
    Run.Setups().AskUnsaved = [] { return UnsavedAnswer::Discard; };
    ASSERT_TRUE(Run.Setups().OpenFile(QString::fromStdString(path.string())));
    EXPECT_EQ(PictureSize(), QSize(320, 240));
    EXPECT_EQ(CurrentScene().Grid.StepsR, 10);
    EXPECT_EQ(CurrentScene().Grid.StepsS, 5);
    EXPECT_EQ(CurrentScene().Mapping.Width, 320) << "drawn at that size";
    EXPECT_FALSE(View.isWindowModified());

    Sizing.SetFitting(true);
    ASSERT_TRUE(Run.Setups().OpenFile(QString::fromStdString(path.string())));
    EXPECT_EQ(PictureSize(), Client());
    std::filesystem::remove(path);
}

// New while the picture fits the window starts from the program's own
// setup, drawn at the window's size without stretching.
TEST_F(PictureViewCommandsTest, NewWhileFittingKeepsTrueProportions)
{
    View.SetClientSize(263, 240);
    QCoreApplication::processEvents();
    Sizing.SetFitting(true);
    ASSERT_EQ(PictureSize(), QSize(263, 240));
    Field("FormulaZ")->setText(QStringLiteral("r+s"));
    Run.Setups().AskUnsaved = [] { return UnsavedAnswer::Discard; };
    Run.Setups().NewAction->trigger();
    EXPECT_EQ(Text("FormulaZ"), QStringLiteral("r"));
    EXPECT_EQ(PictureSize(), QSize(263, 240));
    EXPECT_EQ(Text("Y2"), QStringLiteral("6.25")) << "-12 + 20 * 240 / 263, not the start-up 10";
    ShowDisc();
    ExpectRound("a disc drawn after New");
}

// The view window's place and size, and whether the picture fits it, are
// what the next run starts with.
TEST_F(PictureViewCommandsTest, FittingIsRememberedWithTheWindow)
{
    View.SetClientSize(420, 300);
    View.move(430, 50);
    QCoreApplication::processEvents();
    Sizing.SetFitting(true);
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("helicoid.conf")), QSettings::IniFormat);
    Run.Remember(settings);

    Program next(&settings);
    EXPECT_TRUE(next.Sizing().Fitting());
    EXPECT_EQ(next.View().geometry(), View.geometry());
    EXPECT_EQ(next.Bench().Image().Width(), next.View().ClientWidth()) << "fitted at the start";
    EXPECT_FALSE(next.View().isWindowModified()) << "the fitted start is where the run begins";
}

TEST_F(PictureViewCommandsTest, FullScreenIsToggled)
{
    Sizing.FullScreenAction->trigger();
    EXPECT_TRUE(View.isFullScreen());
    EXPECT_TRUE(Sizing.FullScreenAction->isChecked());
    Sizing.FullScreenAction->trigger();
    EXPECT_FALSE(View.isFullScreen());
    EXPECT_FALSE(Sizing.FullScreenAction->isChecked());
}

}  // namespace
