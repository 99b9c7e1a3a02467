#include "RunningProgram.h"
#include "SpinEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

using StartUpTest = RunningProgram;

QString TextOf(const QWidget* Control)
{
    if (const auto* label = qobject_cast<const QLabel*>(Control))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(Control))
        return edit->text();
    if (const auto* button = qobject_cast<const QPushButton*>(Control))
        return button->text();
    if (const auto* spinEdit = qobject_cast<const TSpinEdit*>(Control))
        return spinEdit->Text();
    if (const auto* comboBox = qobject_cast<const QComboBox*>(Control))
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
    const Row rows[] = {
        {"Start_Button", "Start", {252, 7, 39, 20}},
        {"Exit_Button", "Exit", {297, 7, 40, 20}},
        {"StaticText10", "Perspective", {61, 7, 76, 20}},
        {"StaticText13", "Light", {168, 8, 32, 20}},
        {"StaticText7", "Horizont. angle", {13, 33, 93, 20}},
        {"SpinEditAlfa", "30", {124, 33, 39, 22}},
        {"StaticText8", "Vertical angle", {13, 59, 86, 20}},
        {"SpinEditBeta", "25", {124, 59, 39, 22}},
        {"StaticText9", "Center Dist", {13, 85, 69, 20}},
        {"EditD", "40", {124, 85, 39, 21}},
        {"EditAlfaLight", "60", {170, 33, 41, 21}},
        {"EditBetaLight", "30", {170, 59, 41, 21}},
        {"StaticText14", "Scale", {279, 33, 39, 20}},
        {"StaticText15", "x =", {233, 59, 20, 20}},
        {"EditX1", "-10", {253, 59, 39, 21}},
        {"EditX2", "10", {298, 59, 40, 21}},
        {"StaticText16", "y =", {233, 85, 21, 20}},
        {"EditY1", "-12", {253, 85, 39, 21}},
        {"EditY2", "10", {298, 85, 40, 21}},
        {"StaticText17", "Typ", {13, 117, 28, 20}},
        {"ComboBox1", "pravoúhlá uzavřená", {59, 117, 150, 21}},
        {"StaticText4", "x(r,s)=", {13, 144, 39, 20}},
        {"EditRovX", "s*sin(r)", {59, 144, 150, 21}},
        {"StaticText5", "y(r,s)=", {13, 170, 40, 20}},
        {"EditRovY", "s*cos(r)", {59, 170, 150, 21}},
        {"StaticText6", "z(r,s)=", {13, 196, 39, 20}},
        {"EditRovZ", "r", {59, 196, 150, 21}},
        {"StaticText1", "Parameters Limits", {233, 144, 111, 20}},
        {"StaticText2", "r=", {233, 170, 15, 20}},
        {"EditR1", "-7", {253, 170, 39, 21}},
        {"EditR2", "7", {298, 170, 40, 21}},
        {"StaticText3", "s=", {233, 196, 18, 20}},
        {"EditS1", "0", {253, 196, 39, 21}},
        {"EditS2", "6.28", {298, 196, 40, 21}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto* control = Panel.findChild<QWidget*>(QString::fromLatin1(row.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(TextOf(control), QString::fromUtf8(row.text));
        EXPECT_EQ(control->geometry(), row.place);
    }
    EXPECT_FALSE(Panel.EditY2->isEnabled());
    EXPECT_EQ(Panel.windowTitle(), QStringLiteral("Control Panel"));
    EXPECT_EQ(Panel.pos(), QPoint(21, 9));
}

TEST_F(StartUpTest, SpinEditsAndTypeListAreSetUp)
{
    for (const TSpinEdit* spinEdit : {Panel.SpinEditAlfa, Panel.SpinEditBeta}) {
        EXPECT_EQ(spinEdit->MinValue, 0);
        EXPECT_EQ(spinEdit->MaxValue, 90);
        EXPECT_EQ(spinEdit->Increment, 5);
    }
    const char* const items[] = {"pravoúhlá uzavřená", "kosoúhlá uzavřená", "pravoúhlá otevřená",
                                 "kosoúhlá otevřená",  "válcová",           "cyklická osová",
                                 "cyklická normální"};
    ASSERT_EQ(Panel.ComboBox1->count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Panel.ComboBox1->itemText(i), QString::fromUtf8(items[i]));
    EXPECT_TRUE(Panel.ComboBox1->isEditable());
}

TEST_F(StartUpTest, TheViewWindowIsOpenWithNothingDrawn)
{
    EXPECT_TRUE(Draw3D.isVisible());
    EXPECT_TRUE(Panel.isVisible());
    EXPECT_EQ(Draw3D.windowTitle(), QStringLiteral("Param Plane - Constant Shading"));
    EXPECT_EQ(Draw3D.pos(), QPoint(400, 40));
    EXPECT_EQ(Draw3D.size(), QSize(500, 500)) << "the client area";
    EXPECT_EQ(Draw3D.Image.Width(), 500);
    EXPECT_EQ(Draw3D.Image.Height(), 600);
    EXPECT_EQ(Draw3D.ImageControl->size(), QSize(500, 600));
    EXPECT_TRUE(PictureIsAllZero());
}

// Runs the event loop with Action as its first event. Returns the loop's
// exit code, or StillRunning when the loop was still running a while later.
constexpr int StillRunning = 42;
int RunEventLoop(const std::function<void()>& Action)
{
    QTimer first;
    first.setSingleShot(true);
    first.callOnTimeout(Action);
    first.start(0);
    QTimer later;
    later.setSingleShot(true);
    later.callOnTimeout([] { QCoreApplication::exit(StillRunning); });
    later.start(300);
    return QApplication::exec();
}

TEST_F(StartUpTest, ClosingThePanelOnlyHidesIt)
{
    EXPECT_EQ(RunEventLoop([this] { Panel.close(); }), StillRunning);
    EXPECT_FALSE(Panel.isVisible());
    EXPECT_TRUE(Draw3D.isVisible());

    EXPECT_EQ(RunEventLoop([this] { Draw3D.close(); }), 0) << "then the view window ends it";
}

TEST_F(StartUpTest, ClosingTheViewWindowEndsTheProgramWhileThePanelIsOpen)
{
    EXPECT_EQ(RunEventLoop([this] { Draw3D.close(); }), 0);
}

TEST_F(StartUpTest, ExitHidesTheViewWindowAndEndsTheProgram)
{
    QTest::mouseClick(Panel.Exit_Button, Qt::LeftButton);
    EXPECT_FALSE(Draw3D.isVisible());
    EXPECT_EQ(Quits, 1);

    // The program's own quit ends the event loop.
    Draw3D.show();
    Panel.Platform.Quit = DefaultPlatformActions(&Panel).Quit;
    EXPECT_EQ(RunEventLoop([this] { Panel.Exit_Button->click(); }), 0);
    EXPECT_FALSE(Draw3D.isVisible());
}

}  // namespace
