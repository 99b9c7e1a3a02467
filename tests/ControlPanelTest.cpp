#include "PictureImage.h"
#include "PictureTestSupport.h"
#include "RunningProgram.h"
#include "SpinEdit.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <utility>
#include <vector>

namespace {

const QString DivisionByZero = QStringLiteral("Floating point division by zero");

// Number of pixels where two images of the same size differ.
int DifferentPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// Pixels of the background colour.
int BackgroundPixels(const Picture& image)
{
    return CountPixels(image, {255, 255, 230});
}

class ControlPanelTest : public RunningProgram {
protected:
    // Pixels where the screen differs from the picture in the view window's
    // client area (scrolled to the top). The screen is what was last put
    // there, as the platform holds the window's pixels, not a new paint.
    int ScreenDifferences()
    {
        const QWidget* viewport = View.PictureArea->viewport();
        const QSize client = viewport->size();
        const QPoint origin = viewport->mapTo(&View, QPoint(0, 0));
        const QImage shown = View.screen()
                                 ->grabWindow(View.winId())
                                 .toImage()
                                 .copy(QRect(origin, client))
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage picture = PictureImage(View.Image())
                                   .copy(QRect(QPoint(0, 0), client))
                                   .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.size(), client);
        return shown.size() == client ? DifferentPixels(shown, picture) : -1;
    }
    // Sets a field's text without the events a user's change raises; returns
    // the text it had.
    QString SetQuietly(const QString& name, const QString& text)
    {
        QLineEdit* field = Panel.findChild<QLineEdit*>(name);
        if (auto* spinEdit = Panel.findChild<SpinEdit*>(name))
            field = spinEdit->Editor;
        const QSignalBlocker blocker(field);
        const QString kept = field->text();
        field->setText(text);
        return kept;
    }
};

TEST_F(ControlPanelTest, TextsCarryEachFieldToItsOwnPlace)
{
    QLineEdit* const edits[] = {Panel.X1,        Panel.X2,         Panel.Y1,       Panel.Y2,
                                Panel.R1,        Panel.R2,         Panel.S1,       Panel.S2,
                                Panel.FormulaX,  Panel.FormulaY,   Panel.FormulaZ, Panel.LightAlpha,
                                Panel.LightBeta, Panel.EyeDistance};
    for (QLineEdit* edit : edits)
        edit->setText(edit->objectName());
    Panel.Alpha->Editor->setText(QStringLiteral("Alpha"));
    Panel.Beta->Editor->setText(QStringLiteral("Beta"));
    const PanelTexts texts = Panel.Texts();
    EXPECT_EQ(texts.X1, "X1");
    EXPECT_EQ(texts.X2, "X2");
    EXPECT_EQ(texts.Y1, "Y1");
    EXPECT_EQ(texts.Y2, "Y2");
    EXPECT_EQ(texts.R1, "R1");
    EXPECT_EQ(texts.R2, "R2");
    EXPECT_EQ(texts.S1, "S1");
    EXPECT_EQ(texts.S2, "S2");
    EXPECT_EQ(texts.FormulaX, "FormulaX");
    EXPECT_EQ(texts.FormulaY, "FormulaY");
    EXPECT_EQ(texts.FormulaZ, "FormulaZ");
    EXPECT_EQ(texts.Alpha, "Alpha");
    EXPECT_EQ(texts.Beta, "Beta");
    EXPECT_EQ(texts.LightAlpha, "LightAlpha");
    EXPECT_EQ(texts.LightBeta, "LightBeta");
    EXPECT_EQ(texts.EyeDistance, "EyeDistance");
}

// --- SetY2 ------------------------------------------------------------------

TEST_F(ControlPanelTest, LeavingAWindowFieldKeepsTheProportionOfThePicture)
{
    ASSERT_EQ(View.ClientWidth(), View.ClientHeight()) << "a square client area counts for nothing";
    Enter(Panel.X1);
    LeaveByClick();
    // 500 x 600 pixels: y2 = -12 + 20 * 600 / 500.
    EXPECT_EQ(Panel.Y2->text(), QStringLiteral("12.00"));
    const PlaneWindow& window = View.CurrentScene().Window;
    EXPECT_EQ(window.X1, -10);
    EXPECT_EQ(window.X2, 10);
    EXPECT_EQ(window.Y1, -12);
    EXPECT_EQ(window.Y2, 12);
    EXPECT_EQ(Paints.Count, 0) << "SetY2 draws nothing";
}

TEST_F(ControlPanelTest, EachWindowFieldAndEachWayOfLeavingRunsSetY2)
{
    struct Case {
        QLineEdit* field;
        const char* text;
        bool byTab;
        const char* shown;
        const char* reason;
    };
    const Case cases[] = {
        {Panel.X1, "-1", false, "1.20", "X1 left by a click: 11 * 1.2 + -12"},
        {Panel.X2, "9", true, "10.80", "X2 left by Tab: 19 * 1.2 + -12"},
        {Panel.Y1, "0.5", false, "24.50", "Y1: 20 * 1.2 + 0.5"},
        {Panel.X2, "-30", true, "-36.00", "a reversed window: -20 * 1.2 + -12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Panel.X1->setText(QStringLiteral("-10"));
        Panel.X2->setText(QStringLiteral("10"));
        Panel.Y1->setText(QStringLiteral("-12"));
        c.field->setText(QString::fromLatin1(c.text));
        Enter(c.field);
        if (c.byTab)
            QTest::keyClick(c.field, Qt::Key_Tab);
        else
            LeaveByClick();
        EXPECT_EQ(Panel.Y2->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(ControlPanelTest, ReturnOrAnotherWindowIsNotLeaving)
{
    Enter(Panel.X1);
    QTest::keyClick(Panel.X1, Qt::Key_Return);
    EXPECT_EQ(Panel.Y2->text(), QStringLiteral("10"));
    View.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&View));
    EXPECT_EQ(Panel.Y2->text(), QStringLiteral("10"));
}

TEST_F(ControlPanelTest, AClientAreaOf400By300ChangesNothing)
{
    // Both scroll bars stay, so their room is added to the wanted area.
    View.resize(400 + View.width() - View.ClientWidth(), 300 + View.height() - View.ClientHeight());
    QCoreApplication::processEvents();
    ASSERT_EQ(View.ClientWidth(), 400);
    ASSERT_EQ(View.ClientHeight(), 300);
    Enter(Panel.Y1);
    LeaveByClick();
    EXPECT_EQ(Panel.Y2->text(), QStringLiteral("12.00"));
    EXPECT_EQ(View.CurrentScene().Window.Y2, 12);

    // A picture of another size gives its own proportion.
    View.SetImageSize(800, 400);
    Enter(Panel.Y1);
    LeaveByClick();
    EXPECT_EQ(Panel.Y2->text(), QStringLiteral("-2.00")) << "-12 + 20 * 400 / 800";
}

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
    QCoreApplication::processEvents();
    ASSERT_EQ(View.ClientWidth(), 0);
    PlaneWindow& window = View.CurrentScene().Window;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Faults.clear();
        window.Y2 = 123;
        Panel.X1->setText(QString::fromLatin1(c.x1));
        Enter(Panel.X1);
        LeaveByClick();
        EXPECT_EQ(Faults, QStringList{QString::fromLatin1(c.fault)});
        EXPECT_EQ(window.X1, std::atof(c.x1)) << "stored before the fault";
        EXPECT_EQ(window.Y2, 123);
        EXPECT_EQ(Panel.Y2->text(), QStringLiteral("10"));
    }
}

// --- ChoosePreset ----------------------------------------------------------

TEST_F(ControlPanelTest, ChoosingAnItemFillsItsFormulasAndDrawsNothing)
{
    Enter(Panel.PresetList);
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(Panel.PresetList, Qt::Key_Down);
    ASSERT_EQ(Panel.PresetList->currentText(), QString::fromUtf8("válcová"));
    EXPECT_EQ(Panel.FormulaX->text(), QStringLiteral("3*sin(r)"));
    EXPECT_EQ(Panel.FormulaY->text(), QStringLiteral("3*cos(r)"));
    EXPECT_EQ(Panel.FormulaZ->text(), QStringLiteral("r+0.8*s-2"));
    EXPECT_EQ(Paints.Count, 0);
    EXPECT_TRUE(PictureIsAllZero());
}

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
        Panel.FormulaX->setText(QStringLiteral("x"));
        Panel.FormulaY->setText(QStringLiteral("y"));
        Panel.FormulaZ->setText(QStringLiteral("z"));
        Enter(Panel.PresetList);
        Panel.PresetList->lineEdit()->selectAll();
        Type(Panel.PresetList->lineEdit(), QString::fromUtf8(c.typed));
        ASSERT_EQ(Panel.PresetList->currentText(), QString::fromUtf8(c.typed));
        EXPECT_EQ(Panel.FormulaX->text(),
                  c.fills ? QStringLiteral("3*sin(r)") : QStringLiteral("x"));
        EXPECT_EQ(Panel.FormulaZ->text(),
                  c.fills ? QStringLiteral("r+0.8*s-2") : QStringLiteral("z"));
    }
    EXPECT_EQ(Panel.PresetList->count(), 7) << "typing adds no item";
}

// --- DrawSurface ---------------------------------------------------------------------

TEST_F(ControlPanelTest, SpinUpFrom30RunsOnePassAndAt90None)
{
    QTest::mouseClick(Panel.Alpha->UpButton, Qt::LeftButton);
    EXPECT_EQ(Panel.Alpha->Text(), QStringLiteral("35"));
    EXPECT_EQ(Paints.Count, 1);
    EXPECT_FALSE(PictureIsAllZero());
    EXPECT_GT(BackgroundPixels(View.Image()), 0);

    Panel.Alpha->SetValue(90);
    const Picture at90 = View.Image();
    Paints.Count = 0;
    QTest::mouseClick(Panel.Alpha->UpButton, Qt::LeftButton);
    EXPECT_EQ(Panel.Alpha->Text(), QStringLiteral("90"));
    EXPECT_EQ(Paints.Count, 0);
    EXPECT_EQ(View.Image(), at90);
    EXPECT_TRUE(Faults.isEmpty());
}

TEST_F(ControlPanelTest, BothSpinEditsRunThePass)
{
    QTest::mouseClick(Panel.Beta->DownButton, Qt::LeftButton);
    EXPECT_EQ(Paints.Count, 1);
    Enter(Panel.Alpha->Editor);
    QTest::keyClick(Panel.Alpha->Editor, Qt::Key_Up);
    EXPECT_EQ(Paints.Count, 2);
}

TEST_F(ControlPanelTest, ATypedAngleOutsideTheRangeReachesThePass)
{
    Enter(Panel.Alpha->Editor);
    Panel.Alpha->Editor->selectAll();
    QTest::keyClicks(Panel.Alpha->Editor, QStringLiteral("120"));
    EXPECT_EQ(Paints.Count, 3) << "a pass for 1, 12 and 120";
    // The eye lies at the horizontal angle 120 degrees: behind the y-z plane.
    const double alfa = 120 * std::numbers::pi / 180;
    const double beta = 25 * std::numbers::pi / 180;
    EXPECT_NEAR(View.CurrentScene().Frame.Eye.X, 40 * std::cos(alfa) * std::cos(beta), 1e-9);
    const Picture at120 = View.Image();

    LeaveByClick();
    EXPECT_EQ(Panel.Alpha->Text(), QStringLiteral("90"));
    EXPECT_EQ(Paints.Count, 4) << "pulling the value back is a change too";
    EXPECT_GT(View.CurrentScene().Frame.Eye.X, 0);
    EXPECT_GT(CountDifferentPixels(View.Image(), at120), 1000);
}

TEST_F(ControlPanelTest, DivisionByZeroInAPassIsShownAndTheProgramGoesOn)
{
    Panel.X2->setText(QStringLiteral("-10"));
    QTest::mouseClick(Panel.Alpha->UpButton, Qt::LeftButton);
    EXPECT_EQ(Faults, QStringList{DivisionByZero});
    EXPECT_EQ(Paints.Count, 1) << "the picture as the fault left it is put on the screen";
    EXPECT_EQ(BackgroundPixels(View.Image()), 500 * 600) << "shown and cleared before the fault";

    Panel.X2->setText(QStringLiteral("10"));
    QTest::mouseClick(Panel.Alpha->UpButton, Qt::LeftButton);
    EXPECT_EQ(Faults.size(), 1);
    EXPECT_EQ(Paints.Count, 2);
    EXPECT_LT(BackgroundPixels(View.Image()), 500 * 600 - 10000) << "the surface is drawn";
}

// The screen keeps what was last put on it; a pass ended by a fault never
// reaches its own repaint, so the handler puts the picture there.
TEST_F(ControlPanelTest, AfterAFaultTheScreenShowsThePictureAsThePassLeftIt)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> texts;
        const char* reason;
    };
    const Case cases[] = {
        {{{"X2", "-10"}}, "SetWindow divides by zero: the picture is only cleared"},
        {{{"FormulaX", "2^(r*1000000000)"}}, "x faults at the first corner: nothing is painted"},
        {{{"FormulaX", "40"}, {"Alpha", "0"}, {"Beta", "0"}},
         "the surface lies in the eye's plane: the strip is painted, then a quad faults"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Panel.DrawSurface();
        ASSERT_EQ(ScreenDifferences(), 0) << "the panel's surface";
        const Picture drawn = View.Image();
        std::vector<std::pair<QString, QString>> kept;
        for (const auto& [name, text] : c.texts)
            kept.emplace_back(name, SetQuietly(name, QString::fromLatin1(text)));
        Faults.clear();
        Panel.DrawSurface();
        EXPECT_EQ(Faults.size(), 1);
        EXPECT_NE(View.Image(), drawn);
        EXPECT_EQ(ScreenDifferences(), 0);
        for (const auto& [name, text] : kept)
            SetQuietly(name, text);
    }
}

TEST_F(ControlPanelTest, AFaultIsReportedInACriticalMessageBox)
{
    Panel.Platform.ShowFault = DefaultPlatformActions(&Panel).ShowFault;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer closer;
    closer.callOnTimeout([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        }
    });
    closer.start(20);
    Panel.X2->setText(QStringLiteral("-10"));
    QTest::mouseClick(Panel.Alpha->UpButton, Qt::LeftButton);
    EXPECT_EQ(text, DivisionByZero);
    EXPECT_EQ(title, QStringLiteral("Helicoid"));
    EXPECT_EQ(icon, QMessageBox::Critical);
}

// --- PlayScrewAnimation ----------------------------------------------------------------------

TEST_F(ControlPanelTest, StartPlaysTheAnimationToTheFullSurface)
{
    QTest::mouseClick(Panel.StartButton, Qt::LeftButton);
    EXPECT_TRUE(Faults.isEmpty());
    EXPECT_EQ(Paints.Count, 81) << "every frame is put on the screen";
    EXPECT_EQ(Pauses, std::vector<int>{3000});
    EXPECT_EQ(PaintsBeforePause, std::vector<int>{1}) << "the hold follows the first frame";
    const Picture lastFrame = View.Image();

    // A surface pass at the same angles: up and back down.
    QTest::mouseClick(Panel.Alpha->UpButton, Qt::LeftButton);
    QTest::mouseClick(Panel.Alpha->DownButton, Qt::LeftButton);
    ASSERT_EQ(Panel.Alpha->Text(), QStringLiteral("30"));
    EXPECT_LT(CountDifferentPixels(View.Image(), lastFrame), 100) << "equal up to rounding";
}

}  // namespace
