/*
 * Drives the view window's mouse, wheel and keys in a running program and checks the angle fields,
 * the plot window fields and the count of drawing passes that result. A left-button drag turns the
 * angles a degree for every four pixels, stopping Alpha at 90 and Beta at 0, and moves that arrive
 * together are drawn once after the event loop runs. The wheel zooms about the point under the
 * cursor, and F5, Ctrl+0 and F4 redraw, reset and bring the control panel back.
 */
#include "ViewExploration.h"

#include "ReadNumber.h"
#include "RunningProgram.h"
#include "SpinEdit.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

namespace {

class ViewExplorationTest : public RunningProgram {
protected:
    // ImageControl is bound here to the view's picture control; the exploration object is looked
    // up among the view's children, and a failed lookup is reported as a test failure.
    ViewExplorationTest() : ImageControl(View.ImageControl())
    {
        Exploration = View.findChild<ViewExploration*>();
        EXPECT_NE(Exploration, nullptr);
    }

    // The handling of what has come in: the moves, then the turn for the
    // latest of them.
    static void Settle()
    {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    std::string Angles() const
    {
        // Gives the two angle fields as "Alpha/Beta", for example "30/25" at start-up.
        return (Angle("Alpha")->Text() + QLatin1Char('/') + Angle("Beta")->Text()).toStdString();
    }

    void Wheel(QPointF at, int delta)
    {
        // The turn goes in the vertical part of the angle delta; 120 is one notch, and positive
        // turns zoom in.
        QWheelEvent event(at, ImageControl.mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent rather than posted, so the zoom and its pass are finished when Wheel returns and
        // Paints can be checked at once.
        QCoreApplication::sendEvent(&ImageControl, &event);
    }

    double Number(const char* field) const { return ReadNumber(Text(field).toStdString()); }

    // The plane point at a picture position, by the window the panel shows.
    QPointF PlanePoint(QPointF at) const
    {
        const double x1 = Number("X1"), x2 = Number("X2");
        const double y1 = Number("Y1"), y2 = Number("Y2");
        // A linear map from the 500 by 600 picture with y flipped: at (120, 180) on the start-up
        // window of -10..10 by -12..10 it gives (-10 + 0.24 * 20, 10 - 0.3 * 22) = (-5.2, 3.4).
        return {x1 + at.x() / 500 * (x2 - x1), y2 - at.y() / 600 * (y2 - y1)};
    }

    // The picture's control, where the mouse drags and the wheel turns.
    QWidget& ImageControl;
    ViewExploration* Exploration = nullptr;
};

// --- Turning by dragging ----------------------------------------------------

TEST_F(ViewExplorationTest, ADragTurnsByADegreeForFourPixelsWithOnePassPerPosition)
{
    QTest::mousePress(&ImageControl, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(ImageControl.cursor().shape(), Qt::ClosedHandCursor);
    EXPECT_EQ(Paints.Count, 0) << "pressing turns nothing";

    // Start-up angles are 30/25 and passes is the running total. (159, 243) is 41 and 43 pixels
    // from the press, or 10.25 and 10.75 degrees, so no new whole degree is reached; the last step
    // gives 89 four pixels back from the far point, so the turn past 90 is not kept.
    const struct {
        QPoint at;
        const char* angles;
        int passes;
        const char* reason;
    } steps[] = {
        {{160, 200}, "40/25", 1, "forty pixels left: ten degrees up"},
        {{160, 240}, "40/35", 2, "forty down: the eye rises ten degrees"},
        {{159, 243}, "40/35", 2, "a move of no whole degree draws nothing"},
        {{-400, 240}, "90/35", 3, "far left stops at 90"},
        {{-396, -400}, "89/0", 4, "back a degree at once; far up stops at 0"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.reason);
        QTest::mouseMove(&ImageControl, step.at);
        // Moves are handled and drawn only once the event loop runs.
        Settle();
        EXPECT_EQ(Angles(), step.angles);
        EXPECT_EQ(Paints.Count, step.passes);
    }
    QTest::mouseRelease(&ImageControl, Qt::LeftButton, {}, QPoint(-396, -400));
    EXPECT_EQ(Paints.Count, 4) << "the release at the last position draws nothing more";
    EXPECT_EQ(ImageControl.cursor().shape(), Qt::ArrowCursor);

    // The picture is the panel's own pass at the angles the drag wrote.
    const Picture dragged = Image();
    Bench.Draw();
    EXPECT_EQ(Image(), dragged);
    EXPECT_TRUE(Faults.isEmpty());
}

TEST_F(ViewExplorationTest, MovesThatComeTogetherAreDrawnOnceAtTheLatest)
{
    QTest::mousePress(&ImageControl, Qt::LeftButton, {}, QPoint(200, 200));
    // Twenty moves, 4 pixels apart, end at x = 120, which is 80 pixels or 20 degrees from the
    // press, so Alpha becomes 50.
    for (int x = 196; x >= 120; x -= 4)
        QTest::mouseMove(&ImageControl, QPoint(x, 200));
    EXPECT_EQ(Paints.Count, 0) << "no pass while the moves come in";
    Settle();
    EXPECT_EQ(Paints.Count, 1);
    EXPECT_EQ(Angles(), "50/25");
    // At 100 pixels from the press the turn is 25 degrees, giving 55; the release draws at once,
    // without Settle.
    QTest::mouseRelease(&ImageControl, Qt::LeftButton, {}, QPoint(100, 200));
    EXPECT_EQ(Paints.Count, 2) << "the release draws the position it came at";
    EXPECT_EQ(Angles(), "55/25");
}

TEST_F(ViewExplorationTest, OtherButtonsDoNotTurn)
{
    QTest::mousePress(&ImageControl, Qt::RightButton, {}, QPoint(200, 200));
    QTest::mouseMove(&ImageControl, QPoint(100, 100));
    QTest::mouseRelease(&ImageControl, Qt::RightButton, {}, QPoint(100, 100));
    Settle();
    EXPECT_EQ(Angles(), "30/25");
    EXPECT_EQ(Paints.Count, 0);
}

// --- Zooming with the wheel ---------------------------------------------------

TEST_F(ViewExplorationTest, TheWheelZoomsAboutThePointUnderTheCursor)
{
    ASSERT_EQ(ImageControl.size(), QSize(500, 600)) << "as PlanePoint reads the picture";
    const QPointF at(120, 180);
    const QPointF before = PlanePoint(at);
    // One notch divides the width by 1.25, so 20 becomes 16, and X1 = -5.2 - 0.24 * 16 = -9.04
    // keeps x = -5.2 under the cursor.
    Wheel(at, 120);
    EXPECT_EQ(Paints.Count, 1) << "one pass";
    EXPECT_EQ(Text("X1"), QStringLiteral("-9.04"));
    EXPECT_EQ(Text("X2"), QStringLiteral("6.96"));
    EXPECT_DOUBLE_EQ(Number("X2") - Number("X1"), 16) << "a notch is 1.25";
    // y2 by SetY2: the window in the picture's proportion of 500 by 600, to the
    // two decimals Y2 shows.
    EXPECT_NEAR(Number("Y2") - Number("Y1"), 16 * 1.2, 0.005);
    const QPointF after = PlanePoint(at);
    EXPECT_NEAR(after.x(), before.x(), 1e-9);
    EXPECT_NEAR(after.y(), before.y(), 0.005);

    // Zooming out a notch multiplies the width back by 1.25, to 20; after two roundings of Y2, y
    // holds only to within 0.01.
    Wheel(at, -120);
    EXPECT_EQ(Paints.Count, 2);
    EXPECT_EQ(Text("X1"), QStringLiteral("-10"));
    EXPECT_EQ(Text("X2"), QStringLiteral("10"));
    EXPECT_NEAR(PlanePoint(at).y(), before.y(), 0.01);
    EXPECT_TRUE(Faults.isEmpty());
}

// --- Context menu and shortcuts -------------------------------------------------
// The texts and shortcuts are in the menu bar's table (SetupCommandsTest);
// these are the commands behind them.

TEST_F(ViewExplorationTest, TheContextMenuOffersTheViewActionsBeforeTheFileActions)
{
    const QList<QAction*> menu = ImageControl.actions();
    ASSERT_GE(menu.size(), 6);
    EXPECT_EQ(menu[0], Exploration->RedrawAction);
    EXPECT_EQ(menu[1], Exploration->ResetViewAction);
    EXPECT_EQ(menu[2], Exploration->ShowControlPanelAction);
    EXPECT_EQ(menu[3]->objectName(), QStringLiteral("MarkHereAction"));
    EXPECT_TRUE(menu[4]->isSeparator());
    EXPECT_EQ(menu[5], &View.SavePictureAction());
}

TEST_F(ViewExplorationTest, F5RedrawsThePanelAsItStandsFromEitherWindow)
{
    const Picture startUp = Image();
    // Choosing another preset changes the formulas without drawing them; only F5 does.
    PresetList()->setEditText(QString::fromUtf8("válcová"));
    QTest::keyClick(Field("FormulaX"), Qt::Key_F5);
    EXPECT_EQ(Paints.Count, 1) << "from the panel";
    const Picture fromPanel = Image();
    EXPECT_NE(fromPanel, startUp) << "the chosen type's formulas are drawn";

    // The view must be the active window for its shortcut to reach it.
    View.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&View));
    QTest::keyClick(&View, Qt::Key_F5);
    EXPECT_EQ(Paints.Count, 2) << "from the view window";
    EXPECT_EQ(Image(), fromPanel);
    EXPECT_EQ(Angles(), "30/25") << "the angles are not touched";
}

TEST_F(ViewExplorationTest, CtrlZeroRestoresTheStartUpWindowAndAnglesAndDrawsOnce)
{
    const Picture atStartUp = Image();
    // Three notches zoom in; the drag from (200, 200) to (100, 300) turns 25 degrees each way,
    // giving 55/50.
    Wheel(QPointF(100, 100), 360);
    QTest::mousePress(&ImageControl, Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseRelease(&ImageControl, Qt::LeftButton, {}, QPoint(100, 300));
    ASSERT_EQ(Angles(), "55/50");
    // The count is reset so that only the reset's passes are counted.
    Paints.Count = 0;

    View.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&View));
    QTest::keyClick(&View, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Angles(), "30/25");
    EXPECT_EQ(Text("X1"), QStringLiteral("-10"));
    EXPECT_EQ(Text("X2"), QStringLiteral("10"));
    EXPECT_EQ(Text("Y1"), QStringLiteral("-12"));
    EXPECT_EQ(Text("Y2"), QStringLiteral("10"));
    EXPECT_EQ(Paints.Count, 1);
    EXPECT_EQ(Image(), atStartUp);
}

TEST_F(ViewExplorationTest, F4BringsTheClosedControlPanelBack)
{
    // Closing only hides the panel, so F4 can show it again.
    Panel.close();
    ASSERT_FALSE(Panel.isVisible());
    View.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&View));
    QTest::keyClick(&View, Qt::Key_F4);
    EXPECT_TRUE(Panel.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Panel));

    Panel.close();
    Exploration->ShowControlPanelAction->trigger();  // the context menu's way
    EXPECT_TRUE(Panel.isVisible());
}

}  // namespace
