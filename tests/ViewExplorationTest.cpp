#include "ViewExploration.h"

#include "PictureImage.h"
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
    ViewExplorationTest() : Image(*View.ImageControl)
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
        return (Panel.Alpha->Text() + QLatin1Char('/') + Panel.Beta->Text()).toStdString();
    }

    void Wheel(QPointF at, int delta)
    {
        QWheelEvent event(at, Image.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&Image, &event);
    }

    double Field(const QLineEdit* edit) const { return ReadNumber(edit->text().toStdString()); }

    // The plane point at a picture position, by the window the panel shows.
    QPointF PlanePoint(QPointF at) const
    {
        const double x1 = Field(Panel.X1), x2 = Field(Panel.X2);
        const double y1 = Field(Panel.Y1), y2 = Field(Panel.Y2);
        return {x1 + at.x() / 500 * (x2 - x1), y2 - at.y() / 600 * (y2 - y1)};
    }

    QWidget& Image;
    ViewExploration* Exploration = nullptr;
};

// --- Turning by dragging ----------------------------------------------------

TEST_F(ViewExplorationTest, ADragTurnsByADegreeForFourPixelsWithOnePassPerPosition)
{
    QTest::mousePress(&Image, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(Image.cursor().shape(), Qt::ClosedHandCursor);
    EXPECT_EQ(Paints.Count, 0) << "pressing turns nothing";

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
        QTest::mouseMove(&Image, step.at);
        Settle();
        EXPECT_EQ(Angles(), step.angles);
        EXPECT_EQ(Paints.Count, step.passes);
    }
    QTest::mouseRelease(&Image, Qt::LeftButton, {}, QPoint(-396, -400));
    EXPECT_EQ(Paints.Count, 4) << "the release at the last position draws nothing more";
    EXPECT_EQ(Image.cursor().shape(), Qt::ArrowCursor);

    // The picture is the panel's own pass at the angles the drag wrote.
    const Picture dragged = View.Image();
    Panel.DrawSurface();
    EXPECT_EQ(View.Image(), dragged);
    EXPECT_TRUE(Faults.isEmpty());
}

TEST_F(ViewExplorationTest, MovesThatComeTogetherAreDrawnOnceAtTheLatest)
{
    QTest::mousePress(&Image, Qt::LeftButton, {}, QPoint(200, 200));
    for (int x = 196; x >= 120; x -= 4)
        QTest::mouseMove(&Image, QPoint(x, 200));
    EXPECT_EQ(Paints.Count, 0) << "no pass while the moves come in";
    Settle();
    EXPECT_EQ(Paints.Count, 1);
    EXPECT_EQ(Angles(), "50/25");
    QTest::mouseRelease(&Image, Qt::LeftButton, {}, QPoint(100, 200));
    EXPECT_EQ(Paints.Count, 2) << "the release draws the position it came at";
    EXPECT_EQ(Angles(), "55/25");
}

TEST_F(ViewExplorationTest, OtherButtonsDoNotTurn)
{
    QTest::mousePress(&Image, Qt::RightButton, {}, QPoint(200, 200));
    QTest::mouseMove(&Image, QPoint(100, 100));
    QTest::mouseRelease(&Image, Qt::RightButton, {}, QPoint(100, 100));
    Settle();
    EXPECT_EQ(Angles(), "30/25");
    EXPECT_EQ(Paints.Count, 0);
}

// --- Zooming with the wheel ---------------------------------------------------

TEST_F(ViewExplorationTest, TheWheelZoomsAboutThePointUnderTheCursor)
{
    ASSERT_EQ(View.ClientWidth(), View.ClientHeight());
    const QPointF at(120, 180);
    const QPointF before = PlanePoint(at);
    Wheel(at, 120);
    EXPECT_EQ(Paints.Count, 1) << "one pass";
    EXPECT_EQ(Panel.X1->text(), QStringLiteral("-9.04"));
    EXPECT_EQ(Panel.X2->text(), QStringLiteral("6.96"));
    EXPECT_DOUBLE_EQ(Field(Panel.X2) - Field(Panel.X1), 16) << "a notch is 1.25";
    // y2 by SetY2: the window in the picture's proportion of 500 by 600, to the
    // two decimals Y2 shows.
    EXPECT_NEAR(Field(Panel.Y2) - Field(Panel.Y1), 16 * 1.2, 0.005);
    const QPointF after = PlanePoint(at);
    EXPECT_NEAR(after.x(), before.x(), 1e-9);
    EXPECT_NEAR(after.y(), before.y(), 0.005);

    Wheel(at, -120);
    EXPECT_EQ(Paints.Count, 2);
    EXPECT_EQ(Panel.X1->text(), QStringLiteral("-10"));
    EXPECT_EQ(Panel.X2->text(), QStringLiteral("10"));
    EXPECT_NEAR(PlanePoint(at).y(), before.y(), 0.01);
    EXPECT_TRUE(Faults.isEmpty());
}

// --- Context menu and shortcuts -------------------------------------------------

TEST_F(ViewExplorationTest, TheContextMenuOffersTheViewActionsBeforeTheFileActions)
{
    QStringList texts;
    for (const QAction* action : Image.actions())
        texts << (action->isSeparator() ? QStringLiteral("--") : action->text());
    EXPECT_EQ(texts.mid(0, 5), (QStringList{"Redraw", "Reset view", "Show control panel", "--",
                                            QString::fromUtf8("Save picture…")}));
    EXPECT_EQ(Exploration->RedrawAction->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(Exploration->ResetViewAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(Exploration->ShowControlPanelAction->shortcut(), QKeySequence(Qt::Key_F4));
}

TEST_F(ViewExplorationTest, F5RedrawsThePanelAsItStandsFromEitherWindow)
{
    Panel.PresetList->setEditText(QString::fromUtf8("válcová"));
    QTest::keyClick(Panel.FormulaX, Qt::Key_F5);
    EXPECT_EQ(Paints.Count, 1) << "from the panel";
    const Picture fromPanel = View.Image();
    EXPECT_FALSE(PictureIsAllZero());

    View.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&View));
    QTest::keyClick(&View, Qt::Key_F5);
    EXPECT_EQ(Paints.Count, 2) << "from the view window";
    EXPECT_EQ(View.Image(), fromPanel);
    EXPECT_EQ(Angles(), "30/25") << "the angles are not touched";
}

TEST_F(ViewExplorationTest, CtrlZeroRestoresTheStartUpWindowAndAnglesAndDrawsOnce)
{
    Panel.DrawSurface();
    const Picture atStartUp = View.Image();
    Wheel(QPointF(100, 100), 360);
    QTest::mousePress(&Image, Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseRelease(&Image, Qt::LeftButton, {}, QPoint(100, 300));
    ASSERT_EQ(Angles(), "55/50");
    Paints.Count = 0;

    View.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&View));
    QTest::keyClick(&View, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Angles(), "30/25");
    EXPECT_EQ(Panel.X1->text(), QStringLiteral("-10"));
    EXPECT_EQ(Panel.X2->text(), QStringLiteral("10"));
    EXPECT_EQ(Panel.Y1->text(), QStringLiteral("-12"));
    EXPECT_EQ(Panel.Y2->text(), QStringLiteral("10"));
    EXPECT_EQ(Paints.Count, 1);
    EXPECT_EQ(View.Image(), atStartUp);
}

TEST_F(ViewExplorationTest, F4BringsTheClosedControlPanelBack)
{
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

// --- The hint before the first picture ----------------------------------------------

TEST_F(ViewExplorationTest, AHintIsShownOverThePictureUntilTheFirstPass)
{
    // Rows from Top down where a paint of the view differs from the picture.
    const auto hintPixels = [&](int top) {
        const QImage shown = Image.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = PictureImage(View.Image()).convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = top; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += shown.pixel(x, y) != picture.pixel(x, y);
        return count;
    };
    EXPECT_GT(hintPixels(0), 100) << "the hint is on the screen";
    EXPECT_TRUE(PictureIsAllZero()) << "and not in the picture";
    EXPECT_EQ(hintPixels(300), 0) << "it keeps to the middle of the part first seen";

    QTest::mouseClick(Panel.Alpha->UpButton, Qt::LeftButton);
    EXPECT_EQ(hintPixels(0), 0) << "gone with the first pass";
}

}  // namespace
