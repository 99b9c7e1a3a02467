/*
 * Drives SpinEdit inside a real, active window through Qt Test. Value() reads the whole editor
 * text as an integer and falls back to MinValue. A button or arrow-key step clamps the value into
 * the range and raises Changed, with Stepping() true only while that signal runs. Each typed
 * character raises Changed without clamping. Tabbing away clamps the text first and then raises
 * Left. The fixture waits for the window to become active because focus changes and key clicks
 * depend on it.
 */
#include "SpinEdit.h"

#include "QtTestApplication.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// A view-angle spin edit as the panel has it, in a window of its own with a
// second field to move the focus to.
class SpinEditTest : public ::testing::Test {
protected:
    SpinEditTest()
    {
        // Both widgets are children of Window, so Window's destruction deletes them; the fixture
        // keeps plain pointers only.
        Spin = new SpinEdit(&Window);
        Other = new QLineEdit(&Window);
        Spin->setGeometry(10, 10, 39, 22);
        Other->setGeometry(10, 40, 60, 21);
        // The range 0 to 90, increment 5 and start 30 are the numbers every expectation below is
        // worked from.
        Spin->MinValue = 0;
        Spin->MaxValue = 90;
        Spin->Increment = 5;
        Spin->SetValue(30);
        Window.show();
        Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    // This writes straight into the inner editor and bypasses key filtering, so a case can start
    // from text that typing would refuse, such as "abc".
    void SetText(const QString& text) { Spin->Editor->setText(text); }

    QWidget Window;
    SpinEdit* Spin;
    QLineEdit* Other;
};

TEST_F(SpinEditTest, ValueIsTheIntegerInTheTextOrTheMinimum)
{
    struct Case {
        const char* text;
        int value;
        const char* reason;
    };
    const Case cases[] = {
        {"35", 35, "plain digits"},
        {"+7", 7, "a plus sign"},
        {"-5", -5, "below the range, as typed"},
        {"120", 120, "above the range, as typed"},
        {"", 0, "empty: the minimum"},
        {"-", 0, "a lone sign: the minimum"},
        {"12.5", 0, "a decimal: not an integer"},
        {"1e2", 0, "an exponent: not an integer"},
        {" 5", 0, "a blank: not an integer"},
        {"2147483648", 0, "beyond 32 bits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(Spin->Value(), c.value);
    }
}

// Every case runs once with the button and once with the arrow key, and both must give the same
// result.
TEST_F(SpinEditTest, ButtonsAndArrowKeysStepWithinTheRange)
{
    struct Case {
        const char* start;
        bool up;
        const char* after;
        int changes;
        const char* reason;
    };
    const Case cases[] = {
        {"30", true, "35", 1, "one increment up"},
        {"30", false, "25", 1, "one increment down"},
        {"88", true, "90", 1, "held at the maximum"},
        {"90", true, "90", 0, "at the maximum: nothing changes"},
        {"0", false, "0", 0, "at the minimum: nothing changes"},
        {"120", true, "90", 1, "a typed value above the range"},
        {"-5", true, "0", 1, "a typed value below the range"},
        {"abc", true, "5", 1, "not an integer counts as the minimum"},
    };
    // The panel tells a step from typing by Stepping() while Changed is raised.
    int steppingChanges = 0;
    // Adding Stepping() at signal time counts only the changes that a step raised.
    QObject::connect(Spin, &SpinEdit::Changed, [&] { steppingChanges += Spin->Stepping(); });
    for (const Case& c : cases) {
        for (const bool key : {false, true}) {
            SCOPED_TRACE(std::string(c.reason) + (key ? " (arrow key)" : " (button)"));
            SetText(QString::fromLatin1(c.start));
            // The spy is made after SetText, so the change that SetText raises is not counted.
            QSignalSpy changes(Spin, &SpinEdit::Changed);
            steppingChanges = 0;
            if (key)
                QTest::keyClick(Spin->Editor, c.up ? Qt::Key_Up : Qt::Key_Down);
            else
                QTest::mouseClick(c.up ? Spin->UpButton : Spin->DownButton, Qt::LeftButton);
            EXPECT_EQ(Spin->Text(), QString::fromLatin1(c.after));
            EXPECT_EQ(changes.count(), c.changes);
            EXPECT_EQ(steppingChanges, c.changes) << "each change a step";
            // Once the step has returned, Stepping() must be false again.
            EXPECT_FALSE(Spin->Stepping()) << "only while the step is written";
        }
    }
}

TEST_F(SpinEditTest, TypingAdmitsDigitsSignsSeparatorAndControlKeys)
{
    SetText(QString());
    // The letters, the blank and the comma are refused; digits, both signs and the period get
    // through, leaving "12+-.9".
    QTest::keyClicks(Spin->Editor, QStringLiteral("1a2 ,x+-.9"));
    EXPECT_EQ(Spin->Text(), QStringLiteral("12+-.9"));
    // Backspace removes the final 9, Home moves to the start, and Delete removes the 1, leaving
    // "2+-.".
    QTest::keyClick(Spin->Editor, Qt::Key_Backspace);
    QTest::keyClick(Spin->Editor, Qt::Key_Home);
    QTest::keyClick(Spin->Editor, Qt::Key_Delete);
    EXPECT_EQ(Spin->Text(), QStringLiteral("2+-."));
}

TEST_F(SpinEditTest, EveryTypedCharacterRaisesAChange)
{
    // With the text selected, the first typed character replaces "30" instead of adding to it.
    Spin->Editor->selectAll();
    QSignalSpy changes(Spin, &SpinEdit::Changed);
    int steppingChanges = 0;
    QObject::connect(Spin, &SpinEdit::Changed, [&] { steppingChanges += Spin->Stepping(); });
    QTest::keyClicks(Spin->Editor, QStringLiteral("120"));
    // Three characters give three changes; the test stops here if the count is wrong, so the
    // checks below do not run on a wrong premise.
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(steppingChanges, 0) << "typing is no step";
    // 120 is above the maximum of 90 and still stays as typed.
    EXPECT_EQ(Spin->Text(), QStringLiteral("120")) << "typing alone does not hold the range";
}

TEST_F(SpinEditTest, LeavingPullsATypedValueBackIntoTheRange)
{
    struct Case {
        const char* typed;
        const char* afterLeaving;
        int changes;
        const char* reason;
    };
    const Case cases[] = {
        {"120", "90", 1, "above the maximum"},
        {"-5", "0", 1, "below the minimum"},
        {"45", "45", 0, "inside the range: untouched"},
        {"4.5", "4.5", 0, "not an integer reads as the minimum, which is in range"},
    };
    // Left comes once the value is back in the range: the panel hands the
    // leave to the workbench after the pulled-back text.
    QStringList textsWhenLeft;
    // The text is recorded at the moment Left is raised, which shows that the clamp came first.
    QObject::connect(Spin, &SpinEdit::Left, [&] { textsWhenLeft << Spin->Text(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The editor must hold the focus for Tab to leave it.
        Spin->Editor->setFocus();
        SetText(QString::fromLatin1(c.typed));
        QSignalSpy changes(Spin, &SpinEdit::Changed);
        textsWhenLeft.clear();
        QTest::keyClick(Spin->Editor, Qt::Key_Tab);
        // If the focus did not move, nothing was left, and the checks below would mean nothing.
        ASSERT_TRUE(Other->hasFocus());
        EXPECT_EQ(Spin->Text(), QString::fromLatin1(c.afterLeaving));
        EXPECT_EQ(changes.count(), c.changes);
        // Exactly one Left is expected for each leave.
        EXPECT_EQ(textsWhenLeft, QStringList{QString::fromLatin1(c.afterLeaving)});
    }
}

TEST_F(SpinEditTest, DeactivatingTheWindowIsNotLeaving)
{
    Spin->Editor->setFocus();
    SetText(QStringLiteral("120"));
    QSignalSpy left(Spin, &SpinEdit::Left);
    // Another top-level window taking activation moves the focus out of Window, yet "120" must
    // stay unclamped and no Left may be raised.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    EXPECT_EQ(Spin->Text(), QStringLiteral("120"));
    EXPECT_EQ(left.count(), 0);
}

TEST_F(SpinEditTest, ClickingAButtonTakesTheFocusFromAnotherField)
{
    Other->setFocus();
    ASSERT_TRUE(Other->hasFocus());
    // The click both steps 30 to 35 and moves the focus into the editor.
    QTest::mouseClick(Spin->UpButton, Qt::LeftButton);
    EXPECT_TRUE(Spin->Editor->hasFocus());
    EXPECT_EQ(Spin->Text(), QStringLiteral("35"));
}

}  // namespace
