/*
 * Drives the control panel of a running program with Qt Test key and mouse events, then checks
 * what the workbench holds, the scene's plane window, the picture, and the paint and fault records
 * the RunningProgram fixture keeps. Tests read Bench.Setup() and CurrentScene() after each action,
 * so what they check is the state the panel's handlers left. The groups cover field editing, SetY2
 * on leaving a window field, choosing a preset, surface passes run by the angle spin edits, faults
 * during a pass, and the screw animation. ScreenDifferences compares the platform's copy of the
 * view window with the picture, to check what a faulting pass leaves on screen.
 */
#include "PanelField.h"
#include "PictureImage.h"
#include "PictureTestSupport.h"
#include "RunningProgram.h"
#include "SpinEdit.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <numbers>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Expected both in the recorded fault list and as the message box text, so the two tests that make
// X2 equal X1 share one spelling.
const QString DivisionByZero = QStringLiteral("Floating point division by zero");

// Number of pixels where two images of the same size differ.
int DifferentPixels(const QImage& a, const QImage& b)
{
    // Each unequal pixel adds one, because the comparison converts to 1 or 0; two 2 x 2 images
    // that differ only in one corner give 1. Only a's extent is walked.
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// Pixels of the background colour.
int BackgroundPixels(const Picture& image)
{
    // A fully cleared 500 x 600 picture gives 300000, which is what the division-by-zero test
    // expects.
    return CountPixels(image, {255, 255, 230});
}

class ControlPanelTest : public RunningProgram {
protected:
    // Pixels where the screen differs from the picture in the view window's
    // client area (scrolled to the top). The screen is what was last put
    // there, as the platform holds the window's pixels, not a new paint.
    int ScreenDifferences()
    {
        // The viewport's top-left is mapped into View's coordinates because the grab covers the
        // whole window, including its frame area and scroll bars.
        const QWidget* viewport = View.PictureArea().viewport();
        const QSize client = viewport->size();
        const QPoint origin = viewport->mapTo(&View, QPoint(0, 0));
        const QImage shown = View.screen()
                                 ->grabWindow(View.winId())
                                 .toImage()
                                 .copy(QRect(origin, client))
                                 .convertToFormat(QImage::Format_RGB32);
        // Both images are converted to RGB32 so that pixel() returns values in one format and
        // equal colours compare equal.
        const QImage picture = PictureImage(Image())
                                   .copy(QRect(QPoint(0, 0), client))
                                   .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.size(), client);
        // A size mismatch returns -1, so a caller expecting 0 fails as well, instead of comparing
        // images of unequal size.
        return shown.size() == client ? DifferentPixels(shown, picture) : -1;
    }
};

TEST_F(ControlPanelTest, EachFieldEditsItsOwnTextOfTheSetup)
{
    // Selecting all and then typing "7" replaces the field's whole text. The member pointer
    // entry.Text picks the setup string that this field should have written, so a field writing
    // into another field's string fails here.
    for (const PanelFieldEntry& entry : PanelFields()) {
        SCOPED_TRACE(entry.Name);
        if (entry.Field == PanelField::Y2)
            continue;  // disabled: written only by leaving x1, x2 or y1
        QLineEdit* edit = Field(entry.Name);
        ASSERT_NE(edit, nullptr);
        Enter(edit);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("7"));
        EXPECT_EQ(Bench.Setup().Panel.*entry.Text, "7");
    }
}

// Alpha gets a number and every other field gets its own name, so a field that shows another
// field's text is caught by name.
TEST_F(ControlPanelTest, AFieldShowsWhatTheWorkbenchIsGiven)
{
    PictureSetup setup = Bench.Setup();
    for (const PanelFieldEntry& entry : PanelFields())
        setup.Panel.*entry.Text = std::string(entry.Name) == "Alpha" ? "45" : entry.Name;
    Bench.Apply(setup);
    for (const PanelFieldEntry& entry : PanelFields())
        EXPECT_EQ(Text(entry.Name), std::string(entry.Name) == "Alpha"
                                        ? QStringLiteral("45")
                                        : QString::fromLatin1(entry.Name));
    EXPECT_EQ(Paints.Count, 0) << "a setup given is not drawn";
}

// --- SetY2 ------------------------------------------------------------------

TEST_F(ControlPanelTest, LeavingAWindowFieldKeepsTheProportionOfThePicture)
{
    // The starting window is x1 -10, x2 10, y1 -12, as the checks below confirm. Entering and
    // leaving without typing is enough to run SetY2.
    Enter(Field("X1"));
    LeaveByClick();
    // 500 x 600 pixels: y2 = -12 + 20 * 600 / 500.
    EXPECT_EQ(Text("Y2"), QStringLiteral("12.00"));
    const PlaneWindow& window = CurrentScene().Window;
    EXPECT_EQ(window.X1, -10);
    EXPECT_EQ(window.X2, 10);
    EXPECT_EQ(window.Y1, -12);
    EXPECT_EQ(window.Y2, 12);
    EXPECT_EQ(Paints.Count, 0) << "SetY2 draws nothing";
}

TEST_F(ControlPanelTest, EachWindowFieldAndEachWayOfLeavingRunsSetY2)
{
    struct Case {
        const char* field;
        const char* text;
        bool byTab;
        const char* shown;
        const char* reason;
    };
    // With a 500 x 600 picture the factor is 1.2. For the first case, x2 - x1 = 10 - -1 = 11, 11 *
    // 1.2 = 13.2, and 13.2 + -12 gives 1.20, shown with two decimals. The last case reverses the
    // window and gives a negative height.
    const Case cases[] = {
        {"X1", "-1", false, "1.20", "X1 left by a click: 11 * 1.2 + -12"},
        {"X2", "9", true, "10.80", "X2 left by Tab: 19 * 1.2 + -12"},
        {"Y1", "0.5", false, "24.50", "Y1: 20 * 1.2 + 0.5"},
        {"X2", "-30", true, "-36.00", "a reversed window: -20 * 1.2 + -12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // All three fields are reset before each case, so each case starts from the same window
        // whatever the last case left.
        Field("X1")->setText(QStringLiteral("-10"));
        Field("X2")->setText(QStringLiteral("10"));
        Field("Y1")->setText(QStringLiteral("-12"));
        QLineEdit* field = Field(c.field);
        field->setText(QString::fromLatin1(c.text));
        Enter(field);
        if (c.byTab)
            QTest::keyClick(field, Qt::Key_Tab);
        else
            LeaveByClick();
        EXPECT_EQ(Text("Y2"), QString::fromLatin1(c.shown));
        // The text stored in the setup must match the formatted text in the field, not only the
        // scene's number.
        EXPECT_EQ(Bench.Setup().Panel.Y2, Text("Y2").toStdString());
    }
}

TEST_F(ControlPanelTest, ReturnOrAnotherWindowIsNotLeaving)
{
    Enter(Field("X1"));
    QTest::keyClick(Field("X1"), Qt::Key_Return);
    // "10" is the unformatted starting text. Had SetY2 run, it would read "12.00", so neither
    // Return nor activating the view window counts as leaving.
    EXPECT_EQ(Text("Y2"), QStringLiteral("10"));
    View.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&View));
    EXPECT_EQ(Text("Y2"), QStringLiteral("10"));
}

// A 400 x 300 client area would give -12 + 20 * 300 / 400 = 3. The expected 12 shows that the 500
// x 600 picture sets the proportion.
TEST_F(ControlPanelTest, TheProportionIsThePicturesNotTheWindows)
{
    // Both scroll bars stay, so their room is added to the wanted area.
    View.resize(400 + View.width() - View.ClientWidth(), 300 + View.height() - View.ClientHeight());
    QCoreApplication::processEvents();
    ASSERT_EQ(View.ClientWidth(), 400);
    ASSERT_EQ(View.ClientHeight(), 300);
    Enter(Field("Y1"));
    LeaveByClick();
    EXPECT_EQ(Text("Y2"), QStringLiteral("12.00"));
    EXPECT_EQ(CurrentScene().Window.Y2, 12);

    // A picture of another size gives its own proportion.
    ViewOptions wide = Bench.Setup().View;
    wide.Width = 800;
    wide.Height = 400;
    Bench.SetOptions(wide);
    Enter(Field("Y1"));
    LeaveByClick();
    EXPECT_EQ(Text("Y2"), QStringLiteral("-2.00")) << "-12 + 20 * 400 / 800";
}

// Here x2 - x1 = 10 + 1.5e308, and multiplying it by 1.2 exceeds the largest double, so an
// overflow fault is expected.
TEST_F(ControlPanelTest, AFaultInSetY2KeepsWhatWasStoredAndTheShownY2)
{
    struct Case {
        const char* x1;
        const char* fault;
        const char* reason;
    };
    const Case cases[] = {
        {"-1.5e308", "Floating point overflow", "a height of 1.2 * 1.5e308, beyond the doubles"},
    };
    // Narrower than the vertical scroll bar: the client area is no part of
    // the rule, so no room for the picture is no fault.
    View.resize(5, 300);
    // The view is made 5 pixels wide, leaving a client width of 0, so the only fault comes from
    // the arithmetic.
    QCoreApplication::processEvents();
    ASSERT_EQ(View.ClientWidth(), 0);
    const PlaneWindow& window = CurrentScene().Window;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Cleared for each case, so the list holds only this case's fault.
        Faults.clear();
        // window is a reference into the live scene. Its Y2 is copied before the edit so it can be
        // compared after the handler has run.
        const double y2 = window.Y2;
        Field("X1")->setText(QString::fromLatin1(c.x1));
        Enter(Field("X1"));
        LeaveByClick();
        EXPECT_EQ(Faults, QStringList{QString::fromLatin1(c.fault)});
        EXPECT_EQ(window.X1, std::atof(c.x1)) << "stored before the fault";
        EXPECT_EQ(window.Y2, y2);
        // The shown Y2 keeps its starting text "10", so a fault leaves the field untouched too.
        EXPECT_EQ(Text("Y2"), QStringLiteral("10"));
    }
}

// --- ChoosePreset ----------------------------------------------------------

TEST_F(ControlPanelTest, ChoosingAnItemFillsItsFormulasAndDrawsNothing)
{
    const Picture startUp = Image();
    // Four Down presses from the first item reach index 4. ChosenPreset must then point at that
    // same entry of Presets.
    Enter(PresetList());
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(PresetList(), Qt::Key_Down);
    ASSERT_EQ(PresetList()->currentText(), QString::fromUtf8("válcová"));
    EXPECT_EQ(Text("FormulaX"), QStringLiteral("3*sin(r)"));
    EXPECT_EQ(Text("FormulaY"), QStringLiteral("3*cos(r)"));
    EXPECT_EQ(Text("FormulaZ"), QStringLiteral("r+0.8*s-2"));
    EXPECT_EQ(Bench.Setup().ChosenPreset, &Presets[4]);
    EXPECT_EQ(Paints.Count, 0);
    EXPECT_EQ(Image(), startUp);
}

// The list is editable. Typed text fills the formulas only on an exact match: case, diacritics and
// a leading blank all count as differences.
TEST_F(ControlPanelTest, OnlyAnExactlyTypedNameFillsTheFormulas)
{
    struct Case {
        const char* typed;
        bool fills;
        const char* reason;
    };
    const Case cases[] = {
        {"VÁLCOVÁ", false, "differs in case only"},
        {"valcova", false, "without the diacritics"},
        {" válcová", false, "a leading blank"},
        {"válcová", true, "the exact name, typed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The formulas are reset to x, y and z so that a fill is visible as a change and no fill
        // as none.
        Field("FormulaX")->setText(QStringLiteral("x"));
        Field("FormulaY")->setText(QStringLiteral("y"));
        Field("FormulaZ")->setText(QStringLiteral("z"));
        Enter(PresetList());
        PresetList()->lineEdit()->selectAll();
        Type(PresetList()->lineEdit(), QString::fromUtf8(c.typed));
        ASSERT_EQ(PresetList()->currentText(), QString::fromUtf8(c.typed));
        EXPECT_EQ(Text("FormulaX"), c.fills ? QStringLiteral("3*sin(r)") : QStringLiteral("x"));
        EXPECT_EQ(Text("FormulaZ"), c.fills ? QStringLiteral("r+0.8*s-2") : QStringLiteral("z"));
        EXPECT_EQ(Bench.Setup().ChosenPreset, c.fills ? &Presets[4] : nullptr);
    }
    // Typing must leave the combo box with the same 7 items.
    EXPECT_EQ(PresetList()->count(), 7) << "typing adds no item";
}

// --- DrawSurface ---------------------------------------------------------------------

TEST_F(ControlPanelTest, SpinUpFrom30RunsOnePassAndAt90None)
{
    // Alpha starts at 30, and one click on the up arrow steps it by 5 and runs one pass. At 90 the
    // arrow changes nothing, so there is no pass and the picture stays the same.
    const Picture at30 = Image();
    QTest::mouseClick(Angle("Alpha")->UpButton, Qt::LeftButton);
    EXPECT_EQ(Text("Alpha"), QStringLiteral("35"));
    EXPECT_EQ(Paints.Count, 1);
    EXPECT_GT(CountDifferentPixels(Image(), at30), 1000);
    EXPECT_GT(BackgroundPixels(Image()), 0);

    Angle("Alpha")->SetValue(90);
    const Picture at90 = Image();
    Paints.Count = 0;
    QTest::mouseClick(Angle("Alpha")->UpButton, Qt::LeftButton);
    EXPECT_EQ(Text("Alpha"), QStringLiteral("90"));
    EXPECT_EQ(Paints.Count, 0);
    EXPECT_EQ(Image(), at90);
    EXPECT_TRUE(Faults.isEmpty());
}

TEST_F(ControlPanelTest, BothSpinEditsRunThePass)
{
    // The Beta down arrow counts one pass, and the Up key in the Alpha field adds a second one.
    QTest::mouseClick(Angle("Beta")->DownButton, Qt::LeftButton);
    EXPECT_EQ(Paints.Count, 1);
    Enter(Field("Alpha"));
    QTest::keyClick(Field("Alpha"), Qt::Key_Up);
    EXPECT_EQ(Paints.Count, 2);
}

TEST_F(ControlPanelTest, ATypedAngleOutsideTheRangeReachesThePass)
{
    Enter(Field("Alpha"));
    Field("Alpha")->selectAll();
    QTest::keyClicks(Field("Alpha"), QStringLiteral("120"));
    EXPECT_EQ(Paints.Count, 3) << "a pass for 1, 12 and 120";
    // The eye lies at the horizontal angle 120 degrees: behind the y-z plane.
    const double alpha = 120 * std::numbers::pi / 180;
    const double beta = 25 * std::numbers::pi / 180;
    EXPECT_NEAR(CurrentScene().Frame.Eye.X, 40 * std::cos(alpha) * std::cos(beta), 1e-9);
    const Picture at120 = Image();

    // On leaving, the field is pulled back to 90, and that change runs one more pass.
    LeaveByClick();
    EXPECT_EQ(Text("Alpha"), QStringLiteral("90"));
    EXPECT_EQ(Paints.Count, 4) << "pulling the value back is a change too";
    EXPECT_GT(CurrentScene().Frame.Eye.X, 0);
    EXPECT_GT(CountDifferentPixels(Image(), at120), 1000);
}

TEST_F(ControlPanelTest, DivisionByZeroInAPassIsShownAndTheProgramGoesOn)
{
    // X2 set to -10 equals X1, which gives a window of zero width and the SetWindow division by
    // zero.
    Field("X2")->setText(QStringLiteral("-10"));
    QTest::mouseClick(Angle("Alpha")->UpButton, Qt::LeftButton);
    EXPECT_EQ(Faults, QStringList{DivisionByZero});
    EXPECT_EQ(Paints.Count, 1) << "the picture as the fault left it is put on the screen";
    EXPECT_EQ(BackgroundPixels(Image()), 500 * 600) << "shown and cleared before the fault";

    // Faults is not cleared here, so a size of 1 proves that the second pass adds no fault.
    Field("X2")->setText(QStringLiteral("10"));
    QTest::mouseClick(Angle("Alpha")->UpButton, Qt::LeftButton);
    EXPECT_EQ(Faults.size(), 1);
    EXPECT_EQ(Paints.Count, 2);
    EXPECT_LT(BackgroundPixels(Image()), 500 * 600 - 10000) << "the surface is drawn";
}

// The screen keeps what was last put on it; a pass ended by a fault never
// reaches its own repaint, so the handler puts the picture there.
TEST_F(ControlPanelTest, AfterAFaultTheScreenShowsThePictureAsThePassLeftIt)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> texts;
        const char* reason;
    };
    // Each case lists field names with texts, applied through the matching member pointer. The
    // cases differ in how much of the pass has painted before the fault.
    const Case cases[] = {
        {{{"X2", "-10"}}, "SetWindow divides by zero: the picture is only cleared"},
        {{{"FormulaX", "2^(r*1000000000)"}}, "x faults at the first corner: nothing is painted"},
        {{{"FormulaX", "40"}, {"Alpha", "0"}, {"Beta", "0"}},
         "the surface lies in the eye's plane: the strip is painted, then a quad faults"},
    };
    const PictureSetup startUp = Bench.Setup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Each case first draws the startup surface and checks that the screen shows it, so a
        // screen left unchanged by the faulting pass would show up as differences.
        Bench.Draw();
        ASSERT_EQ(ScreenDifferences(), 0) << "the panel's surface";
        const Picture drawn = Image();
        PictureSetup faulting = startUp;
        for (const auto& [name, text] : c.texts)
            for (const PanelFieldEntry& entry : PanelFields())
                if (std::string(entry.Name) == name)
                    faulting.Panel.*entry.Text = text;
        Bench.Apply(faulting);
        Faults.clear();
        Bench.Draw();
        EXPECT_EQ(Faults.size(), 1);
        EXPECT_NE(Image(), drawn);
        EXPECT_EQ(ScreenDifferences(), 0);
        // The startup setup is restored so that the next case again begins from the panel's
        // surface.
        Bench.Apply(startUp);
    }
}

TEST_F(ControlPanelTest, AFaultIsReportedInACriticalMessageBox)
{
    // The fixture's fault handler is replaced by the default one so that a real QMessageBox opens.
    Run.Platform.ShowFault = DefaultPlatformActions(&Panel).ShowFault;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer closer;
    // The box blocks inside the click. The timer keeps firing every 20 ms until a modal message
    // box is active, records it, and accepts it so the click can return.
    closer.callOnTimeout([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        }
    });
    closer.start(20);
    Field("X2")->setText(QStringLiteral("-10"));
    QTest::mouseClick(Angle("Alpha")->UpButton, Qt::LeftButton);
    EXPECT_EQ(text, DivisionByZero);
    EXPECT_EQ(title, QStringLiteral("Helicoid"));
    EXPECT_EQ(icon, QMessageBox::Critical);
}

// --- PlayScrewAnimation ----------------------------------------------------------------------

TEST_F(ControlPanelTest, StartPlaysTheAnimationToTheFullSurface)
{
    QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
    EXPECT_TRUE(Faults.isEmpty());
    // 81 frames are each painted. The single 3000 hold comes after the first frame, as
    // PaintsBeforePause records.
    EXPECT_EQ(Paints.Count, 81) << "every frame is put on the screen";
    EXPECT_EQ(Pauses, std::vector<int>{3000});
    EXPECT_EQ(PaintsBeforePause, std::vector<int>{1}) << "the hold follows the first frame";
    const Picture lastFrame = Image();

    // A surface pass at the same angles: up and back down.
    QTest::mouseClick(Angle("Alpha")->UpButton, Qt::LeftButton);
    QTest::mouseClick(Angle("Alpha")->DownButton, Qt::LeftButton);
    ASSERT_EQ(Text("Alpha"), QStringLiteral("30"));
    EXPECT_LT(CountDifferentPixels(Image(), lastFrame), 100) << "equal up to rounding";
}

}  // namespace
