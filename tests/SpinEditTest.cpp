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
        SpinEdit = new TSpinEdit(&Window);
        Other = new QLineEdit(&Window);
        SpinEdit->setGeometry(10, 10, 39, 22);
        Other->setGeometry(10, 40, 60, 21);
        SpinEdit->MinValue = 0;
        SpinEdit->MaxValue = 90;
        SpinEdit->Increment = 5;
        SpinEdit->SetValue(30);
        Window.show();
        Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    void SetText(const QString& Text) { SpinEdit->Editor->setText(Text); }

    QWidget Window;
    TSpinEdit* SpinEdit;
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
        EXPECT_EQ(SpinEdit->Value(), c.value);
    }
}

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
    for (const Case& c : cases) {
        for (const bool key : {false, true}) {
            SCOPED_TRACE(std::string(c.reason) + (key ? " (arrow key)" : " (button)"));
            SetText(QString::fromLatin1(c.start));
            QSignalSpy changes(SpinEdit, &TSpinEdit::Changed);
            if (key)
                QTest::keyClick(SpinEdit->Editor, c.up ? Qt::Key_Up : Qt::Key_Down);
            else
                QTest::mouseClick(c.up ? SpinEdit->UpButton : SpinEdit->DownButton, Qt::LeftButton);
            EXPECT_EQ(SpinEdit->Text(), QString::fromLatin1(c.after));
            EXPECT_EQ(changes.count(), c.changes);
        }
    }
}

TEST_F(SpinEditTest, TypingAdmitsDigitsSignsSeparatorAndControlKeys)
{
    SetText(QString());
    QTest::keyClicks(SpinEdit->Editor, QStringLiteral("1a2 ,x+-.9"));
    EXPECT_EQ(SpinEdit->Text(), QStringLiteral("12+-.9"));
    QTest::keyClick(SpinEdit->Editor, Qt::Key_Backspace);
    QTest::keyClick(SpinEdit->Editor, Qt::Key_Home);
    QTest::keyClick(SpinEdit->Editor, Qt::Key_Delete);
    EXPECT_EQ(SpinEdit->Text(), QStringLiteral("2+-."));
}

TEST_F(SpinEditTest, EveryTypedCharacterRaisesAChange)
{
    SpinEdit->Editor->selectAll();
    QSignalSpy changes(SpinEdit, &TSpinEdit::Changed);
    QTest::keyClicks(SpinEdit->Editor, QStringLiteral("120"));
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(SpinEdit->Text(), QStringLiteral("120")) << "typing alone does not hold the range";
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        SpinEdit->Editor->setFocus();
        SetText(QString::fromLatin1(c.typed));
        QSignalSpy changes(SpinEdit, &TSpinEdit::Changed);
        QTest::keyClick(SpinEdit->Editor, Qt::Key_Tab);
        ASSERT_TRUE(Other->hasFocus());
        EXPECT_EQ(SpinEdit->Text(), QString::fromLatin1(c.afterLeaving));
        EXPECT_EQ(changes.count(), c.changes);
    }
}

TEST_F(SpinEditTest, DeactivatingTheWindowIsNotLeaving)
{
    SpinEdit->Editor->setFocus();
    SetText(QStringLiteral("120"));
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    EXPECT_EQ(SpinEdit->Text(), QStringLiteral("120"));
}

TEST_F(SpinEditTest, ClickingAButtonTakesTheFocusFromAnotherField)
{
    Other->setFocus();
    ASSERT_TRUE(Other->hasFocus());
    QTest::mouseClick(SpinEdit->UpButton, Qt::LeftButton);
    EXPECT_TRUE(SpinEdit->Editor->hasFocus());
    EXPECT_EQ(SpinEdit->Text(), QStringLiteral("35"));
}

}  // namespace
