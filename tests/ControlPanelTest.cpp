#include "PictureImage.h"
#include "PictureTestSupport.h"
#include "RunningProgram.h"
#include "SpinEdit.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <utility>
#include <vector>

namespace {

const QString DivisionByZero = QStringLiteral("Floating point division by zero");

// Number of pixels where two images of the same size differ.
int DifferentPixels(const QImage& A, const QImage& B)
{
    int count = 0;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x)
            count += A.pixel(x, y) != B.pixel(x, y);
    return count;
}

// Pixels of the background colour.
int BackgroundPixels(const Picture& Image)
{
    return CountPixels(Image, {255, 255, 230});
}

class ControlPanelTest : public RunningProgram {
protected:
    // Pixels where the screen differs from the picture in the view window's
    // client area (scrolled to the top). The screen is what was last put
    // there, as the platform holds the window's pixels, not a new paint.
    int ScreenDifferences()
    {
        const QSize client = Draw3D.viewport()->size();
        const QPoint origin = Draw3D.viewport()->mapTo(&Draw3D, QPoint(0, 0));
        const QImage shown = Draw3D.screen()
                                 ->grabWindow(Draw3D.winId())
                                 .toImage()
                                 .copy(QRect(origin, client))
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage picture = PictureImage(Draw3D.Image)
                                   .copy(QRect(QPoint(0, 0), client))
                                   .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.size(), client);
        return shown.size() == client ? DifferentPixels(shown, picture) : -1;
    }
    // Sets a field's text without the events a user's change raises; returns
    // the text it had.
    QString SetQuietly(const QString& Name, const QString& Text)
    {
        QLineEdit* field = Panel.findChild<QLineEdit*>(Name);
        if (auto* spinEdit = Panel.findChild<TSpinEdit*>(Name))
            field = spinEdit->Editor;
        const QSignalBlocker blocker(field);
        const QString kept = field->text();
        field->setText(Text);
        return kept;
    }
};

TEST_F(ControlPanelTest, TextsCarryEachFieldToItsOwnPlace)
{
    QLineEdit* const edits[] = {
        Panel.EditX1,   Panel.EditX2,        Panel.EditY1,        Panel.EditY2,   Panel.EditR1,
        Panel.EditR2,   Panel.EditS1,        Panel.EditS2,        Panel.EditRovX, Panel.EditRovY,
        Panel.EditRovZ, Panel.EditAlfaLight, Panel.EditBetaLight, Panel.EditD};
    for (QLineEdit* edit : edits)
        edit->setText(edit->objectName());
    Panel.SpinEditAlfa->Editor->setText(QStringLiteral("SpinEditAlfa"));
    Panel.SpinEditBeta->Editor->setText(QStringLiteral("SpinEditBeta"));
    const TPanelTexts texts = Panel.Texts();
    EXPECT_EQ(texts.EditX1, "EditX1");
    EXPECT_EQ(texts.EditX2, "EditX2");
    EXPECT_EQ(texts.EditY1, "EditY1");
    EXPECT_EQ(texts.EditY2, "EditY2");
    EXPECT_EQ(texts.EditR1, "EditR1");
    EXPECT_EQ(texts.EditR2, "EditR2");
    EXPECT_EQ(texts.EditS1, "EditS1");
    EXPECT_EQ(texts.EditS2, "EditS2");
    EXPECT_EQ(texts.EditRovX, "EditRovX");
    EXPECT_EQ(texts.EditRovY, "EditRovY");
    EXPECT_EQ(texts.EditRovZ, "EditRovZ");
    EXPECT_EQ(texts.SpinEditAlfa, "SpinEditAlfa");
    EXPECT_EQ(texts.SpinEditBeta, "SpinEditBeta");
    EXPECT_EQ(texts.EditAlfaLight, "EditAlfaLight");
    EXPECT_EQ(texts.EditBetaLight, "EditBetaLight");
    EXPECT_EQ(texts.EditD, "EditD");
}

// --- SetY2 ------------------------------------------------------------------

TEST_F(ControlPanelTest, LeavingAWindowFieldKeepsTheProportionOfASquareClientArea)
{
    ASSERT_EQ(Draw3D.ClientWidth(), Draw3D.ClientHeight());
    Enter(Panel.EditX1);
    LeaveByClick();
    EXPECT_EQ(Panel.EditY2->text(), QStringLiteral("8.00"));
    EXPECT_EQ(Draw3D.X1, -10);
    EXPECT_EQ(Draw3D.X2, 10);
    EXPECT_EQ(Draw3D.Y1, -12);
    EXPECT_EQ(Draw3D.Y2, 8);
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
        {Panel.EditX1, "-1", false, "-1.00", "X1 left by a click: 11 + -12"},
        {Panel.EditX2, "9", true, "7.00", "X2 left by Tab: 19 + -12"},
        {Panel.EditY1, "0.5", false, "20.50", "Y1: 20 + 0.5"},
        {Panel.EditX2, "-30", true, "-32.00", "a reversed window: -20 + -12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Panel.EditX1->setText(QStringLiteral("-10"));
        Panel.EditX2->setText(QStringLiteral("10"));
        Panel.EditY1->setText(QStringLiteral("-12"));
        c.field->setText(QString::fromLatin1(c.text));
        Enter(c.field);
        if (c.byTab)
            QTest::keyClick(c.field, Qt::Key_Tab);
        else
            LeaveByClick();
        EXPECT_EQ(Panel.EditY2->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(ControlPanelTest, ReturnOrAnotherWindowIsNotLeaving)
{
    Enter(Panel.EditX1);
    QTest::keyClick(Panel.EditX1, Qt::Key_Return);
    EXPECT_EQ(Panel.EditY2->text(), QStringLiteral("10"));
    Draw3D.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Draw3D));
    EXPECT_EQ(Panel.EditY2->text(), QStringLiteral("10"));
}

TEST_F(ControlPanelTest, AClientAreaOf400By300GivesThree)
{
    // Both scroll bars stay, so their room is added to the wanted area.
    Draw3D.resize(400 + Draw3D.width() - Draw3D.ClientWidth(),
                  300 + Draw3D.height() - Draw3D.ClientHeight());
    QCoreApplication::processEvents();
    ASSERT_EQ(Draw3D.ClientWidth(), 400);
    ASSERT_EQ(Draw3D.ClientHeight(), 300);
    Enter(Panel.EditY1);
    LeaveByClick();
    EXPECT_EQ(Panel.EditY2->text(), QStringLiteral("3.00"));
    EXPECT_EQ(Draw3D.Y2, 3);
}

TEST_F(ControlPanelTest, AFaultInSetY2KeepsWhatWasStoredAndTheShownY2)
{
    struct Case {
        const char* x1;
        const char* fault;
        const char* reason;
    };
    const Case cases[] = {
        {"-5", "Floating point division by zero", "a client area of zero width"},
        {"10", "Invalid floating point operation", "zero width and X1 = X2: 0 / 0"},
    };
    // Narrower than the vertical scroll bar: no room left for the picture.
    Draw3D.resize(5, 300);
    QCoreApplication::processEvents();
    ASSERT_EQ(Draw3D.ClientWidth(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Faults.clear();
        Draw3D.Y2 = 123;
        Panel.EditX1->setText(QString::fromLatin1(c.x1));
        Enter(Panel.EditX1);
        LeaveByClick();
        EXPECT_EQ(Faults, QStringList{QString::fromLatin1(c.fault)});
        EXPECT_EQ(Draw3D.X1, std::atof(c.x1)) << "stored before the fault";
        EXPECT_EQ(Draw3D.Y2, 123);
        EXPECT_EQ(Panel.EditY2->text(), QStringLiteral("10"));
    }
}

// --- ComboBox1Change ----------------------------------------------------------

TEST_F(ControlPanelTest, ChoosingAnItemFillsItsFormulasAndDrawsNothing)
{
    Enter(Panel.ComboBox1);
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(Panel.ComboBox1, Qt::Key_Down);
    ASSERT_EQ(Panel.ComboBox1->currentText(), QString::fromUtf8("válcová"));
    EXPECT_EQ(Panel.EditRovX->text(), QStringLiteral("3*sin(r)"));
    EXPECT_EQ(Panel.EditRovY->text(), QStringLiteral("3*cos(r)"));
    EXPECT_EQ(Panel.EditRovZ->text(), QStringLiteral("r+0.8*s-2"));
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
        Panel.EditRovX->setText(QStringLiteral("x"));
        Panel.EditRovY->setText(QStringLiteral("y"));
        Panel.EditRovZ->setText(QStringLiteral("z"));
        Enter(Panel.ComboBox1);
        Panel.ComboBox1->lineEdit()->selectAll();
        Type(Panel.ComboBox1->lineEdit(), QString::fromUtf8(c.typed));
        ASSERT_EQ(Panel.ComboBox1->currentText(), QString::fromUtf8(c.typed));
        EXPECT_EQ(Panel.EditRovX->text(),
                  c.fills ? QStringLiteral("3*sin(r)") : QStringLiteral("x"));
        EXPECT_EQ(Panel.EditRovZ->text(),
                  c.fills ? QStringLiteral("r+0.8*s-2") : QStringLiteral("z"));
    }
    EXPECT_EQ(Panel.ComboBox1->count(), 7) << "typing adds no item";
}

// --- Plocha ---------------------------------------------------------------------

TEST_F(ControlPanelTest, SpinUpFrom30RunsOnePassAndAt90None)
{
    QTest::mouseClick(Panel.SpinEditAlfa->UpButton, Qt::LeftButton);
    EXPECT_EQ(Panel.SpinEditAlfa->Text(), QStringLiteral("35"));
    EXPECT_EQ(Paints.Count, 1);
    EXPECT_FALSE(PictureIsAllZero());
    EXPECT_GT(BackgroundPixels(Draw3D.Image), 0);

    Panel.SpinEditAlfa->SetValue(90);
    const Picture at90 = Draw3D.Image;
    Paints.Count = 0;
    QTest::mouseClick(Panel.SpinEditAlfa->UpButton, Qt::LeftButton);
    EXPECT_EQ(Panel.SpinEditAlfa->Text(), QStringLiteral("90"));
    EXPECT_EQ(Paints.Count, 0);
    EXPECT_EQ(Draw3D.Image, at90);
    EXPECT_TRUE(Faults.isEmpty());
}

TEST_F(ControlPanelTest, BothSpinEditsRunThePass)
{
    QTest::mouseClick(Panel.SpinEditBeta->DownButton, Qt::LeftButton);
    EXPECT_EQ(Paints.Count, 1);
    Enter(Panel.SpinEditAlfa->Editor);
    QTest::keyClick(Panel.SpinEditAlfa->Editor, Qt::Key_Up);
    EXPECT_EQ(Paints.Count, 2);
}

TEST_F(ControlPanelTest, ATypedAngleOutsideTheRangeReachesThePass)
{
    Enter(Panel.SpinEditAlfa->Editor);
    Panel.SpinEditAlfa->Editor->selectAll();
    QTest::keyClicks(Panel.SpinEditAlfa->Editor, QStringLiteral("120"));
    EXPECT_EQ(Paints.Count, 3) << "a pass for 1, 12 and 120";
    // The eye lies at the horizontal angle 120 degrees: behind the y-z plane.
    const double alfa = 120 * std::numbers::pi / 180;
    const double beta = 25 * std::numbers::pi / 180;
    EXPECT_NEAR(Draw3D.Eye.X, 40 * std::cos(alfa) * std::cos(beta), 1e-9);
    const Picture at120 = Draw3D.Image;

    LeaveByClick();
    EXPECT_EQ(Panel.SpinEditAlfa->Text(), QStringLiteral("90"));
    EXPECT_EQ(Paints.Count, 4) << "pulling the value back is a change too";
    EXPECT_GT(Draw3D.Eye.X, 0);
    EXPECT_GT(CountDifferentPixels(Draw3D.Image, at120), 1000);
}

TEST_F(ControlPanelTest, DivisionByZeroInAPassIsShownAndTheProgramGoesOn)
{
    Panel.EditX2->setText(QStringLiteral("-10"));
    QTest::mouseClick(Panel.SpinEditAlfa->UpButton, Qt::LeftButton);
    EXPECT_EQ(Faults, QStringList{DivisionByZero});
    EXPECT_EQ(Paints.Count, 1) << "the picture as the fault left it is put on the screen";
    EXPECT_EQ(BackgroundPixels(Draw3D.Image), 500 * 600) << "shown and cleared before the fault";

    Panel.EditX2->setText(QStringLiteral("10"));
    QTest::mouseClick(Panel.SpinEditAlfa->UpButton, Qt::LeftButton);
    EXPECT_EQ(Faults.size(), 1);
    EXPECT_EQ(Paints.Count, 2);
    EXPECT_LT(BackgroundPixels(Draw3D.Image), 500 * 600 - 10000) << "the surface is drawn";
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
        {{{"EditX2", "-10"}}, "SetWindow divides by zero: the picture is only cleared"},
        {{{"EditRovX", "2^(r*1000000000)"}}, "x faults at the first corner: nothing is painted"},
        {{{"EditRovX", "40"}, {"SpinEditAlfa", "0"}, {"SpinEditBeta", "0"}},
         "the surface lies in the eye's plane: the strip is painted, then a quad faults"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Panel.Plocha();
        ASSERT_EQ(ScreenDifferences(), 0) << "the panel's surface";
        const Picture drawn = Draw3D.Image;
        std::vector<std::pair<QString, QString>> kept;
        for (const auto& [name, text] : c.texts)
            kept.emplace_back(name, SetQuietly(name, QString::fromLatin1(text)));
        Faults.clear();
        Panel.Plocha();
        EXPECT_EQ(Faults.size(), 1);
        EXPECT_NE(Draw3D.Image, drawn);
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
    Panel.EditX2->setText(QStringLiteral("-10"));
    QTest::mouseClick(Panel.SpinEditAlfa->UpButton, Qt::LeftButton);
    EXPECT_EQ(text, DivisionByZero);
    EXPECT_EQ(title, QStringLiteral("Helicoid"));
    EXPECT_EQ(icon, QMessageBox::Critical);
}

// --- Sroubuj ----------------------------------------------------------------------

TEST_F(ControlPanelTest, StartPlaysTheAnimationToTheFullSurface)
{
    QTest::mouseClick(Panel.Start_Button, Qt::LeftButton);
    EXPECT_TRUE(Faults.isEmpty());
    EXPECT_EQ(Paints.Count, 81) << "every frame is put on the screen";
    EXPECT_EQ(Pauses, std::vector<int>{3000});
    EXPECT_EQ(PaintsBeforePause, std::vector<int>{1}) << "the hold follows the first frame";
    const Picture lastFrame = Draw3D.Image;

    // A surface pass at the same angles: up and back down.
    QTest::mouseClick(Panel.SpinEditAlfa->UpButton, Qt::LeftButton);
    QTest::mouseClick(Panel.SpinEditAlfa->DownButton, Qt::LeftButton);
    ASSERT_EQ(Panel.SpinEditAlfa->Text(), QStringLiteral("30"));
    EXPECT_LT(CountDifferentPixels(Draw3D.Image, lastFrame), 100) << "equal up to rounding";
}

}  // namespace
