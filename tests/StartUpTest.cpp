/*
 * Drives the whole program through the RunningProgram fixture, with its control panel (Panel), its
 * view window (View) and the start-up pass already run, and checks what the user first sees. The
 * tests check each panel control's name, text and geometry, the spin-edit ranges and the preset
 * list. They check the start-up picture and its scene, and where the view window sits beside the
 * panel. The last tests check how closing the panel or view window, or pressing Exit, ends the
 * program or keeps it running. TextOf reads a control's shown text whatever its kind, and
 * RunEventLoop runs the real Qt event loop with a 300 ms limit, so closing can be tested by its
 * exit code.
 */
#include "RunningProgram.h"
#include "SetupCommands.h"
#include "SpinEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include <functional>

namespace {

using StartUpTest = RunningProgram;

// Tries each control kind in turn; anything else gives "<unknown kind>", which no expected text
// equals, so an unexpected kind fails its row instead of passing.
QString TextOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return button->text();
    if (const auto* spinEdit = qobject_cast<const SpinEdit*>(control))
        return spinEdit->Text();
    if (const auto* comboBox = qobject_cast<const QComboBox*>(control))
        return comboBox->currentText();
    return QStringLiteral("<unknown kind>");
}

TEST_F(StartUpTest, EveryControlHasItsPlaceAndInitialContent)
{
    struct Row {
        const char* name;
        const char* text;
        QRect place;
    };
    // Texts are UTF-8 because the preset names carry diacritics; places are geometry() rectangles,
    // in the parent's coordinates.
    const Row rows[] = {
        {"StartButton", "Start", {252, 7, 39, 20}},
        {"ExitButton", "Exit", {297, 7, 40, 20}},
        {"PerspectiveCaption", "Perspective", {61, 7, 76, 20}},
        {"LightCaption", "Light", {168, 8, 32, 20}},
        {"AlphaCaption", "Horizont. angle", {13, 33, 93, 20}},
        {"Alpha", "30", {124, 33, 39, 22}},
        {"BetaCaption", "Vertical angle", {13, 59, 86, 20}},
        {"Beta", "25", {124, 59, 39, 22}},
        {"EyeDistanceCaption", "Center Dist", {13, 85, 69, 20}},
        {"EyeDistance", "40", {124, 85, 39, 21}},
        {"LightAlpha", "60", {170, 33, 41, 21}},
        {"LightBeta", "30", {170, 59, 41, 21}},
        {"ScaleCaption", "Scale", {279, 33, 39, 20}},
        {"WindowXCaption", "x =", {233, 59, 20, 20}},
        {"X1", "-10", {253, 59, 39, 21}},
        {"X2", "10", {298, 59, 40, 21}},
        {"WindowYCaption", "y =", {233, 85, 21, 20}},
        {"Y1", "-12", {253, 85, 39, 21}},
        {"Y2", "10", {298, 85, 40, 21}},
        {"PresetCaption", "Typ", {13, 117, 28, 20}},
        {"PresetList", "pravoúhlá uzavřená", {59, 117, 150, 21}},
        {"FormulaXCaption", "x(r,s)=", {13, 144, 39, 20}},
        {"FormulaX", "s*sin(r)", {59, 144, 150, 21}},
        {"FormulaYCaption", "y(r,s)=", {13, 170, 40, 20}},
        {"FormulaY", "s*cos(r)", {59, 170, 150, 21}},
        {"FormulaZCaption", "z(r,s)=", {13, 196, 39, 20}},
        {"FormulaZ", "r", {59, 196, 150, 21}},
        {"LimitsCaption", "Parameters Limits", {233, 144, 111, 20}},
        {"RLimitsCaption", "r=", {233, 170, 15, 20}},
        {"R1", "-7", {253, 170, 39, 21}},
        {"R2", "7", {298, 170, 40, 21}},
        {"SLimitsCaption", "s=", {233, 196, 18, 20}},
        {"S1", "0", {253, 196, 39, 21}},
        {"S2", "6.28", {298, 196, 40, 21}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto* control = Panel.findChild<QWidget*>(QString::fromLatin1(row.name));
        // An ASSERT inside the loop returns from the whole test, so a missing control stops the
        // checks at that row.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(TextOf(control), QString::fromUtf8(row.text));
        EXPECT_EQ(control->geometry(), row.place);
    }
    EXPECT_FALSE(Field("Y2")->isEnabled());
    EXPECT_EQ(Panel.windowTitle(), QStringLiteral("Control Panel"));
    // The offset is taken from the available area's corner, so the check holds whatever screen
    // layout or task bar the test machine has.
    EXPECT_EQ(Panel.pos(), Panel.screen()->availableGeometry().topLeft() + QPoint(21, 9));
}

TEST_F(StartUpTest, SpinEditsAndTypeListAreSetUp)
{
    for (const SpinEdit* spinEdit : {Angle("Alpha"), Angle("Beta")}) {
        EXPECT_EQ(spinEdit->MinValue, 0);
        EXPECT_EQ(spinEdit->MaxValue, 90);
        EXPECT_EQ(spinEdit->Increment, 5);
    }
    const char* const items[] = {"pravoúhlá uzavřená", "kosoúhlá uzavřená", "pravoúhlá otevřená",
                                 "kosoúhlá otevřená",  "válcová",           "cyklická osová",
                                 "cyklická normální"};
    // The count is asserted first so the itemText loop below never reads past the list.
    ASSERT_EQ(PresetList()->count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(PresetList()->itemText(i), QString::fromUtf8(items[i]));
    EXPECT_TRUE(PresetList()->isEditable());
}

// The start-up picture is there at once, drawn by the pass F5 runs, and is
// where the history begins.
TEST_F(StartUpTest, TheViewWindowOpensWithTheStartUpPictureDrawn)
{
    EXPECT_TRUE(View.isVisible());
    EXPECT_TRUE(Panel.isVisible());
    // "[*]" is where the mark of unsaved changes goes; there are none.
    EXPECT_EQ(View.windowTitle(), QStringLiteral("Param Plane - Constant Shading[*]"));
    EXPECT_FALSE(View.isWindowModified());
    EXPECT_EQ(Image().Width(), 500);
    EXPECT_EQ(Image().Height(), 600);
    EXPECT_EQ(View.ImageControl().size(), QSize(500, 600));
    EXPECT_TRUE(CurrentScene().Complete);
    EXPECT_EQ(CurrentScene().Quads.Count(), 1722) << "the start-up surface and the axis strip";
    // The picture is copied before Bench.Draw reruns the pass on the unchanged panel; equality
    // shows that the start-up picture is exactly what that pass draws.
    const ::Picture startUp = Image();
    Bench.Draw();
    EXPECT_EQ(Image(), startUp) << "what F5 draws";
    // The start-up picture opens the history, so there is nothing yet to undo.
    EXPECT_FALSE(Run.Setups().UndoAction->isEnabled());
}

// Beside the panel, never under it, with room for the whole picture below
// the menu bar where the screen has it.
TEST_F(StartUpTest, TheViewWindowShowsTheWholePictureBesideThePanel)
{
    const QRect screen = View.screen()->availableGeometry();
    EXPECT_GT(View.frameGeometry().left(), Panel.frameGeometry().right());
    EXPECT_EQ(View.PictureArea().y(), View.menuBar()->height()) << "below the menu bar";
    EXPECT_TRUE(screen.contains(View.frameGeometry())) << "within the screen";
    const QSize client(View.ClientWidth(), View.ClientHeight());
    // Only when the frame stops short of the screen's bottom and right edges is the full 500 x 600
    // client required; otherwise the window may have been shrunk, and only its area is bounded.
    if (View.frameGeometry().bottom() < screen.bottom() &&
        View.frameGeometry().right() < screen.right())
        EXPECT_EQ(client, QSize(500, 600)) << "room for the whole picture";
    else
        EXPECT_LE(client.width() * client.height(), 500 * 600) << "as large as the screen allows";
}

// Runs the event loop with Action as its first event. Returns the loop's
// exit code, or StillRunning when the loop was still running a while later.
constexpr int StillRunning = 42;
// A zero-time timer runs Action once the loop starts, and a second one exits after 300 ms with
// StillRunning. Both are locals, so a timer still pending is stopped on return and cannot fire in
// a later run.
int RunEventLoop(const std::function<void()>& action)
{
    QTimer first;
    first.setSingleShot(true);
    first.callOnTimeout(action);
    first.start(0);
    QTimer later;
    later.setSingleShot(true);
    later.callOnTimeout([] { QCoreApplication::exit(StillRunning); });
    later.start(300);
    // exec returns the code given to exit, so 0 means the program's own quit ended the loop within
    // the 300 ms.
    return QApplication::exec();
}

TEST_F(StartUpTest, ClosingThePanelOnlyHidesIt)
{
    // StillRunning shows the loop outlived the close, so the panel's close did not quit.
    EXPECT_EQ(RunEventLoop([this] { Panel.close(); }), StillRunning);
    EXPECT_FALSE(Panel.isVisible());
    EXPECT_TRUE(View.isVisible());

    EXPECT_EQ(RunEventLoop([this] { View.close(); }), 0) << "then the view window ends it";
}

TEST_F(StartUpTest, ClosingTheViewWindowEndsTheProgramWhileThePanelIsOpen)
{
    EXPECT_EQ(RunEventLoop([this] { View.close(); }), 0);
}

TEST_F(StartUpTest, ExitHidesTheViewWindowAndEndsTheProgram)
{
    // No event loop runs yet, so this first click is observed through the fixture's Quits counter.
    QTest::mouseClick(Button("ExitButton"), Qt::LeftButton);
    EXPECT_FALSE(View.isVisible());
    EXPECT_EQ(Quits, 1);

    // The program's own quit ends the event loop.
    View.show();
    Run.Platform.Quit = DefaultPlatformActions(&Panel).Quit;
    EXPECT_EQ(RunEventLoop([this] { Button("ExitButton")->click(); }), 0);
    EXPECT_FALSE(View.isVisible());
}

}  // namespace
