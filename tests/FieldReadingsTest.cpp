/*
 * Drives the running program's panel to check the readings shown while the user types. Readings
 * are produced only after the typing pause. The reading of the focused field goes to the
 * ReadingLine tooltip, its warnings go to the ReadingWarnings label, and a warning mark is placed
 * inside the field without moving the field or resizing the panel. The last test checks the
 * FormulaTraps table, whose Computes column is produced by the same reading.
 */
#include "FieldReadings.h"

#include "FormulaTraps.h"
#include "MessageTable.h"
#include "PresetNames.h"
#include "Presets.h"
#include "RunningProgram.h"
#include "SpinEdit.h"
#include "WarningMark.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Builds on the RunningProgram fixture, which supplies the panel, the field lookups and the typing
// helpers used here.
class FieldReadingsTest : public RunningProgram {
protected:
    // Replaces the field's text key by key, as a user would.
    void Retype(QLineEdit* field, const QString& text)
    {
        // Focusing the field and then selecting all its text lets the typed keys replace the old
        // text.
        Enter(field);
        field->selectAll();
        Type(field, text);
    }

    // Waits out the pause after the last keystroke.
    static void Pause() { QTest::qWait(FieldReadings::PauseMilliseconds + 150); }

    // The reading is kept in the label's tooltip, not in its text.
    QString Reading() const { return Label("ReadingLine")->toolTip(); }
    QString WarningsShown() const { return Label("ReadingWarnings")->text(); }
    const QLabel* Label(const char* name) const
    {
        // Looks a label up by object name; the result is null when no child has that name.
        return Panel.findChild<QLabel*>(QString::fromLatin1(name));
    }
};

TEST_F(FieldReadingsTest, TypingAFormulaShowsItsReadingAndMarksTheField)
{
    QLineEdit* formula = Field("FormulaX");
    const QRect place = formula->geometry();
    const QSize panelSize = Panel.size();
    Retype(formula, QStringLiteral("sin(r)^2"));
    // No mark exists right after typing, because readings wait for the pause.
    EXPECT_EQ(WarningMarkOf(*formula), nullptr) << "not before the pause";
    Pause();
    // A function takes its operand together with that operand's power, so sin(r)^2 computes
    // sin(r^2).
    EXPECT_EQ(Reading(), QStringLiteral("x(r,s) — Read as: sin(r^2)"));
    const QLabel* mark = WarningMarkOf(*formula);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->toolTip().contains(QStringLiteral("is read as sin(r^2)")));
    EXPECT_EQ(WarningsShown(), mark->toolTip());
    // The mark sits inside the field's rectangle, and the field and the panel keep their geometry.
    EXPECT_TRUE(formula->rect().contains(mark->geometry())) << "inside the field";
    EXPECT_EQ(formula->geometry(), place);
    EXPECT_EQ(Panel.size(), panelSize);
    EXPECT_TRUE(Faults.isEmpty());

    Retype(formula, QStringLiteral("(sin(r))^2"));
    Pause();
    EXPECT_EQ(Reading(), QStringLiteral("x(r,s) — Read as: (sin(r))^2"));
    EXPECT_EQ(WarningMarkOf(*formula), nullptr);
    EXPECT_TRUE(WarningsShown().isEmpty());
}

// A formula with a warning at every character shows the first few and
// counts the rest in one line.
TEST_F(FieldReadingsTest, ManyWarningsShowTheFirstAndCountTheRest)
{
    QLineEdit* formula = Field("FormulaX");
    Enter(formula);
    // setText puts the whole text in at once, so no per-keystroke pause applies; the field holds
    // WarningsShown + 30 opening parentheses.
    formula->setText(QString(::WarningsShown + 30, QLatin1Char('(')));
    Pause();
    const QStringList lines = WarningsShown().split(QLatin1Char('\n'));
    // The label has one line per shown warning plus one summary line.
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(::WarningsShown + 1));
    EXPECT_EQ(lines.front(), QStringLiteral("The formula cannot be read past position 1: every point gets 1e20"));
    // The parentheses and the unreadable formula make WarningsShown + 31 warnings. Only
    // WarningsShown of them are listed, so the summary counts the other 31.
    EXPECT_EQ(lines.back(), QStringLiteral("And 31 more")) << "30 more parentheses and the formula";
}

TEST_F(FieldReadingsTest, EnteringAFieldShowsItsReading)
{
    Retype(Field("FormulaY"), QStringLiteral("s*r"));
    Pause();
    // "s*r" is read through sqr, as in the evaluator's positional traps, so the reading fails at
    // position 3.
    EXPECT_EQ(Reading(), QStringLiteral("y(r,s) — Cannot be read: malformed at position 3"));
    Enter(Field("FormulaZ"));
    // Entering a field shows its reading at once, with no pause needed.
    EXPECT_EQ(Reading(), QStringLiteral("z(r,s) — Read as: r"));
    Enter(Field("FormulaY"));
    // Returning to FormulaY brings its warnings back into the label.
    EXPECT_TRUE(WarningsShown().contains(QStringLiteral("read as the name sqr")));
}

TEST_F(FieldReadingsTest, NumberFieldsAndSpinEditsGetTheSameMarks)
{
    QLineEdit* s2 = Field("S2");
    const QRect place = s2->geometry();
    // With a decimal comma, the number ends at the comma, so "3,14" reads as 3.
    Retype(s2, QStringLiteral("3,14"));
    Retype(Field("Alpha"), QStringLiteral("120"));
    Pause();
    const QLabel* comma = WarningMarkOf(*s2);
    ASSERT_NE(comma, nullptr);
    EXPECT_EQ(comma->toolTip(),
              QStringLiteral("'3,14' is not a number; read as 3: a decimal comma ends the number, "
                             "write a point"));
    EXPECT_EQ(s2->geometry(), place);
    const QLabel* angle = WarningMarkOf(*Field("Alpha"));
    ASSERT_NE(angle, nullptr);
    EXPECT_TRUE(angle->toolTip().startsWith(QStringLiteral("120 lies outside 0 to 90")));
    // The spin edit keeps this exact geometry even after it gets a mark.
    EXPECT_EQ(Angle("Alpha")->geometry(), QRect(124, 33, 39, 22));

    Retype(Field("Beta"), QStringLiteral("30.5"));
    Pause();
    ASSERT_NE(WarningMarkOf(*Field("Beta")), nullptr);
    // A non-integer in Beta reads as 0.
    EXPECT_EQ(WarningMarkOf(*Field("Beta"))->toolTip(),
              QStringLiteral("'30.5' is not an integer; read as 0"));
}

TEST_F(FieldReadingsTest, ThePresetsGiveNoWarning)
{
    // Refresh is called directly so that each preset is read without waiting for the pause.
    FieldReadings* readings = Panel.findChild<FieldReadings*>();
    ASSERT_NE(readings, nullptr);
    for (const Preset& preset : Presets) {
        SCOPED_TRACE(std::string(preset.Name));
        PresetList()->setEditText(PresetShownName(preset));
        // The assertion confirms that choosing by shown name selected this exact preset before its
        // formulas are checked.
        ASSERT_EQ(Bench.Setup().ChosenPreset, &preset);
        readings->Refresh();
        for (const char* name : {"FormulaX", "FormulaY", "FormulaZ"})
            EXPECT_EQ(WarningMarkOf(*Field(name)), nullptr) << Text(name).toStdString();
    }
}

// The marks of a pass (FormulaMarks.h) stay what they are beside the reading's.
TEST_F(FieldReadingsTest, APassStillMarksItsFormulas)
{
    Retype(Field("FormulaY"), QStringLiteral("1/s"));
    Pause();
    // Clicking the Alpha up button starts a pass, and the pass sets the field's tooltip from its
    // own counts.
    QTest::mouseClick(Angle("Alpha")->UpButton, Qt::LeftButton);
    EXPECT_EQ(Field("FormulaY")->toolTip(), QString::fromUtf8("Děleni nulou: 162 of 6 804 points"));
    // The pass's tooltip can be present while the reading adds no mark.
    EXPECT_EQ(WarningMarkOf(*Field("FormulaY")), nullptr) << "1/s reads as typed";
}

TEST(FormulaTrapsTest, TheComputedColumnIsTheProgramsOwnReading)
{
    const std::vector<FormulaTrapRow> rows = FormulaTraps::Rows();
    // The checks below index the first three rows and the second-to-last row, which needs at least
    // four rows.
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0].Typed, QStringLiteral("sin(r)^2"));
    EXPECT_EQ(rows[0].Computes, QStringLiteral("Read as: sin(r^2)"));
    EXPECT_EQ(rows[1].Computes, QStringLiteral("Read as: 2"));
    // This row matches the reading of "s*r" in EnteringAFieldShowsItsReading.
    EXPECT_EQ(rows[2].Computes, QStringLiteral("Cannot be read: malformed at position 3"));
    for (const FormulaTrapRow& row : rows)
        EXPECT_FALSE(row.Instead.isEmpty());
    EXPECT_EQ(rows[rows.size() - 2].Computes, QStringLiteral("Read as: 3"));
}

}  // namespace
