#include "AnimationSpeedMenu.h"
#include "PassProgress.h"
#include "PassTestSupport.h"
#include "PictureImage.h"
#include "RunningProgram.h"
#include "ScrewAnimation.h"
#include "SpinEdit.h"
#include "ViewExploration.h"
#include "ViewExport.h"
#include "ViewHandout.h"
#include "PlatformActions.h"
#include "ViewWindowHost.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <vector>

namespace {

using pass_test::FrameRecordingHost;
using pass_test::PassWorld;
using pass_test::StoreDrawsPicture;

// The frames of the panel's animation as the core draws them.
std::vector<Picture> FramesOf(const PanelTexts& panel)
{
    PassWorld world;
    FrameRecordingHost<Picture> host(world.View, world.Image,
                                     [](const Picture& picture) { return picture; });
    PlayScrewAnimation(panel, world.View, world.Image, world.FormulaEvaluator, host);
    return host.Frames;
}

// A formula that takes long to compute: each added term is multiplied by 0,
// so the surface is the default one. The three make a pass of about a
// second here, long enough to be stopped on any machine once a pass counts
// as long after 20 ms.
QString Slow(const char* formula)
{
    return QString::fromLatin1(formula) + QStringLiteral("+0*sin(r+s)").repeated(2500);
}

class RunningPassTest : public RunningProgram {
protected:
    // Runs Act once the frame with this many quads in the store is on the
    // screen, in the events the animation handles after it.
    void AtFrame(int quads, std::function<void()> act)
    {
        frameQuads_ = quads;
        atFrame_ = std::move(act);
        View.ImageControl().installEventFilter(&frameWatch_);
    }

    // Presses Esc in Window as a user does.
    static void Escape(QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); }

    bool Enabled(const char* actionName) const
    {
        const auto* action = View.findChild<QAction*>(QString::fromLatin1(actionName));
        EXPECT_NE(action, nullptr) << actionName;
        return action && action->isEnabled();
    }

    // Every input of the panel but y2, which is never enabled.
    std::vector<QWidget*> PanelInputs() const
    {
        std::vector<QWidget*> inputs;
        for (const char* name :
             {"Alpha", "Beta", "EyeDistance", "LightAlpha", "LightBeta", "X1", "X2", "Y1",
              "PresetList", "FormulaX", "FormulaY", "FormulaZ", "R1", "R2", "S1", "S2"})
            inputs.push_back(Panel.findChild<QWidget*>(QString::fromLatin1(name)));
        return inputs;
    }

private:
    class FrameWatch : public QObject {
    public:
        explicit FrameWatch(RunningPassTest& test) : test_(test) {}

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && test_.atFrame_ &&
                test_.CurrentScene().Quads.Count() == test_.frameQuads_) {
                QTimer::singleShot(0, test_.atFrame_);
                test_.atFrame_ = nullptr;
            }
            return false;
        }

    private:
        RunningPassTest& test_;
    };

    FrameWatch frameWatch_{*this};
    int frameQuads_ = 0;
    std::function<void()> atFrame_;
};

// While the animation plays nothing that starts a pass or changes its
// inputs can be used; Start reads Stop. Afterwards all is as before.
TEST_F(RunningPassTest, TheAnimationLocksItsInputsAndStartReadsStop)
{
    bool checked = false;
    DuringPause = [&] {
        checked = true;
        EXPECT_TRUE(Bench.Running());
        EXPECT_EQ(Button("StartButton")->text(), QStringLiteral("Stop"));
        EXPECT_TRUE(Button("StartButton")->isEnabled());
        for (QWidget* input : PanelInputs())
            EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
        EXPECT_FALSE(View.ImageControl().isEnabled()) << "no drag, wheel or menu";
        for (const char* action :
             {"RedrawAction", "ResetViewAction", "SavePictureAction", "SaveAnimationAction",
              "CopyPictureAction", "ExportHandoutAction", "PrintAction", "PrintPreviewAction"})
            EXPECT_FALSE(Enabled(action)) << action;
        EXPECT_TRUE(Enabled("ShowControlPanelAction"));
        EXPECT_TRUE(Enabled("AnimationSpeed25")) << "the speed may change as it plays";
        EXPECT_TRUE(Button("ExitButton")->isEnabled()) << "ending the program ends the animation";
        // A pass asked for meanwhile does not start inside this one.
        const int paints = Paints.Count;
        Bench.Draw();
        EXPECT_EQ(Paints.Count, paints);
    };
    QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
    ASSERT_TRUE(checked);
    EXPECT_EQ(Paints.Count, 81) << "every frame shown, as before";
    EXPECT_FALSE(Bench.Running());
    EXPECT_EQ(Button("StartButton")->text(), QStringLiteral("Start"));
    for (QWidget* input : PanelInputs())
        EXPECT_TRUE(input->isEnabled()) << input->objectName().toStdString();
    EXPECT_FALSE(Field("Y2")->isEnabled()) << "Y2 stays as it was: written only by SetY2";
    EXPECT_TRUE(View.ImageControl().isEnabled());
    EXPECT_TRUE(Enabled("RedrawAction"));
    EXPECT_TRUE(Enabled("SavePictureAction"));
    EXPECT_TRUE(CurrentScene().Complete);
}

struct StopCase {
    int frame;  // the frame on the screen when the stop comes
    bool duringHold;
    const char* how;
};

// A stop ends the animation where it is: the picture is the frame it
// stopped at, pixel for pixel, the scene paints exactly that picture, and
// the program is ready at once for the next pass.
TEST_F(RunningPassTest, AStopEndsTheAnimationAtTheFrameOnTheScreen)
{
    const std::vector<Picture> frames = FramesOf(Bench.Setup().Panel);
    ASSERT_EQ(frames.size(), 81u);
    const StopCase cases[] = {
        {1, true, "Esc in the panel during the hold"},
        {1, true, "Stop (the Start button) during the hold"},
        {2, false, "Esc in the view window after frame 2"},
        {40, false, "Esc in the panel after frame 40"},
        {80, false, "Stop after frame 80"},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.how);
        const std::string how = c.how;
        const auto stop = [this, how] {
            if (how.rfind("Stop", 0) == 0)
                QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
            else
                Escape(how.find("view") != std::string::npos ? static_cast<QWidget&>(View)
                                                             : static_cast<QWidget&>(Panel));
        };
        DuringPause = c.duringHold ? std::function<void()>(stop) : nullptr;
        if (!c.duringHold)
            AtFrame(42 * c.frame, stop);
        Paints.Count = 0;
        QTest::mouseClick(Button("StartButton"), Qt::LeftButton);

        EXPECT_FALSE(Bench.Running());
        EXPECT_EQ(Image(), frames[static_cast<std::size_t>(c.frame - 1)]);
        EXPECT_EQ(CurrentScene().Quads.Count(), 42 * c.frame);
        EXPECT_TRUE(CurrentScene().Complete);
        EXPECT_TRUE(Bench.CurrentScene().Complete);
        EXPECT_TRUE(StoreDrawsPicture(const_cast<Scene&>(CurrentScene()), Image()));
        EXPECT_EQ(Button("StartButton")->text(), QStringLiteral("Start"));
        EXPECT_TRUE(Faults.isEmpty());

        const int paints = Paints.Count;
        QTest::mouseClick(Angle("Alpha")->UpButton, Qt::LeftButton);
        EXPECT_EQ(Paints.Count, paints + 1) << "the next pass runs at once";
        Angle("Alpha")->SetValue(30);
    }
}

// The hold is waited out with the events handled: a key pressed during it
// is taken then, and ends the hold at once. The hold here is the program's
// own wait, made as long as a test may take: only Esc can end it.
TEST_F(RunningPassTest, TheHoldHandlesEventsAndEscEndsItAtOnce)
{
    bool endedByTheStop = false;
    Run.Platform.Pause = [&](int, const std::function<bool()>& stopped) {
        WaitHandlingEvents(24 * 60 * 60 * 1000, stopped);
        endedByTheStop = stopped();
    };
    bool handledDuringHold = false;
    QTimer::singleShot(300, &Panel, [&] {
        handledDuringHold = Bench.Running().has_value();
        Escape(Panel);
    });
    QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
    EXPECT_TRUE(handledDuringHold);
    EXPECT_TRUE(endedByTheStop);
    EXPECT_EQ(CurrentScene().Quads.Count(), 42) << "the first frame";

    const int paints = Paints.Count;
    QTest::mouseClick(Angle("Alpha")->UpButton, Qt::LeftButton);
    EXPECT_EQ(Text("Alpha"), QStringLiteral("35"));
    EXPECT_EQ(Paints.Count, paints + 1) << "the next pass runs at once";
}

// The speed paces the frames after the hold and changes nothing in them.
TEST_F(RunningPassTest, TheSpeedPacesTheFrames)
{
    AnimationSpeedMenu& speed = *View.findChild<AnimationSpeedMenu*>();
    const QList<QAction*> choices = speed.AnimationSpeedActions->actions();
    ASSERT_EQ(choices.size(), 4);
    EXPECT_EQ(choices[0]->text(), QStringLiteral("As fast as possible"));
    EXPECT_EQ(choices[1]->text(), QStringLiteral("25 frames a second"));
    EXPECT_TRUE(choices[0]->isChecked()) << "the default";
    EXPECT_TRUE(View.ImageControl().actions().contains(speed.Menu->menuAction()));
    choices[1]->trigger();
    EXPECT_EQ(Bench.Setup().View.AnimationSpeed, 25);
    EXPECT_FALSE(choices[0]->isChecked());

    const std::vector<Picture> frames = FramesOf(Bench.Setup().Panel);
    AtFrame(42 * 11, [this] { Escape(Panel); });
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
    EXPECT_GE(clock.elapsed(), 10 * 40) << "ten frames after the hold, 40 ms apart";
    EXPECT_EQ(Image(), frames[10]);

    // An older setup's speed: kept, no choice checked.
    ViewOptions older = Bench.Setup().View;
    older.AnimationSpeed = 12;
    Bench.SetOptions(older);
    EXPECT_EQ(Bench.Setup().View.AnimationSpeed, 12);
    for (QAction* choice : choices)
        EXPECT_FALSE(choice->isChecked());
}

// A surface pass that takes long shows the progress line and the busy
// cursor, and Esc or Cancel ends it with the picture, the scene and the
// panel exactly as before it: nothing half drawn, nothing marked.
TEST_F(RunningPassTest, CancellingALongSurfacePassRestoresEverything)
{
    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "Cancel" : "Esc");
        Field("FormulaX")->setText(QStringLiteral("s*sin(r)"));
        Field("FormulaY")->setText(QStringLiteral("s*cos(r)"));
        Field("FormulaZ")->setText(QStringLiteral("1/s"));  // marks z: a division by zero
        Bench.Draw();
        const Picture before = Image();
        const Scene sceneBefore = CurrentScene();
        const QString markBefore = Field("FormulaZ")->toolTip();
        ASSERT_FALSE(markBefore.isEmpty());

        Field("FormulaX")->setText(Slow("s*sin(r)"));
        Field("FormulaY")->setText(Slow("s*cos(r)"));
        Field("FormulaZ")->setText(Slow("r"));
        // X1 has the focus, with a new value not yet taken: the pass must
        // not count as leaving it.
        Enter(Field("X1"));
        Field("X1")->setText(QStringLiteral("-8"));
        const QString y2 = Text("Y2");
        Run.Host().LongWork = 20;
        PassProgress& progress = View.Progress();
        bool sawLongPass = false;
        QTimer poll;
        poll.callOnTimeout([&] {
            if (!progress.isVisible() || sawLongPass)
                return;
            sawLongPass = true;
            EXPECT_TRUE(progress.Text->text().startsWith(QStringLiteral("Drawing row")))
                << progress.Text->text().toStdString();
            EXPECT_EQ(progress.StopButton->text(), QStringLiteral("Cancel"));
            ASSERT_NE(QApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
            EXPECT_FALSE(Button("StartButton")->isEnabled());
            EXPECT_FALSE(Field("X1")->isEnabled());
            EXPECT_EQ(View.ImageControl().grab().toImage().convertToFormat(QImage::Format_RGB32),
                      PictureImage(before).convertToFormat(QImage::Format_RGB32))
                << "the screen keeps the picture before the pass";
            if (byButton)
                QTest::mouseClick(progress.StopButton, Qt::LeftButton);
            else
                Escape(View);
        });
        poll.start(10);
        Paints.Count = 0;
        QTest::keyClick(&Panel, Qt::Key_F5);  // Redraw, from the panel
        poll.stop();

        ASSERT_TRUE(sawLongPass);
        EXPECT_EQ(Image(), before) << "restored byte for byte";
        EXPECT_EQ(CurrentScene().Quads.Count(), sceneBefore.Quads.Count());
        EXPECT_EQ(CurrentScene().Complete, sceneBefore.Complete);
        EXPECT_EQ(CurrentScene().Frame.Eye.X, sceneBefore.Frame.Eye.X);
        EXPECT_TRUE(StoreDrawsPicture(const_cast<Scene&>(CurrentScene()), Image()));
        EXPECT_EQ(Field("FormulaZ")->toolTip(), markBefore) << "the marks as they were";
        EXPECT_EQ(Bench.Drawn().Panel.FormulaZ, "1/s") << "the handout's texts as they were";
        EXPECT_FALSE(progress.isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(Button("StartButton")->isEnabled());
        EXPECT_TRUE(Field("X1")->hasFocus()) << "the focus is back where it was";
        EXPECT_EQ(Text("Y2"), y2) << "X1 was not left";
        EXPECT_TRUE(Faults.isEmpty());
        EXPECT_GE(Paints.Count, 1) << "the restored picture is on the screen";
        Field("X1")->setText(QStringLiteral("-10"));
        LeaveByClick();
    }
}

// Closing the view window ends the program; an animation playing then
// stops at once instead of playing on unseen.
TEST_F(RunningPassTest, HidingTheViewWindowStopsTheAnimation)
{
    DuringPause = [this] { View.hide(); };
    QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
    EXPECT_TRUE(StoppedInPause);
    EXPECT_EQ(CurrentScene().Quads.Count(), 42);
    EXPECT_FALSE(Bench.Running());
    View.show();
}

}  // namespace
