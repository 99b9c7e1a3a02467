/*
 * Tests the marks on formula fields in the running window. After a pass, a field whose formula met
 * a message gets the marked background and a tooltip giving the message and how many points met
 * it. A fault also marks its field, beside the message box, and a pass without a message clears
 * both. A click on the Alpha spin edit's up button starts a pass.
 */
#include "FormulaMarks.h"

#include "Evaluator.h"
#include "PassHost.h"
#include "Picture.h"
#include "RunningProgram.h"
#include "Scene.h"
#include "SpinEdit.h"
#include "SurfacePass.h"

#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>

namespace {

class FormulaMarksTest : public RunningProgram {
protected:
    static bool Marked(const QLineEdit* field)
    {
        // A field counts as marked by its Base colour alone.
        return field->palette().color(QPalette::Base) == MarkedFormulaBackground();
    }
    QString MarkedFields() const
    {
        QString marked;
        // One character per field, in X, Y, Z order: + for marked, - for plain.
        for (const char* name : {"FormulaX", "FormulaY", "FormulaZ"})
            marked += Marked(Field(name)) ? QLatin1Char('+') : QLatin1Char('-');
        return marked;
    }
};

TEST_F(FormulaMarksTest, AFormulaWithAMessageMarksOnlyItsFieldAndDrawsAsWithout)
{
    EXPECT_EQ(MarkedFields(), QStringLiteral("---")) << "after the start-up picture";
    Field("FormulaY")->setText(QStringLiteral("1/s"));
    QTest::mouseClick(Angle("Alpha")->UpButton, Qt::LeftButton);
    EXPECT_EQ(MarkedFields(), QStringLiteral("-+-"));
    EXPECT_EQ(Field("FormulaY")->toolTip(), QString::fromUtf8("Děleni nulou: 162 of 6 804 points"));
    EXPECT_TRUE(Field("FormulaX")->toolTip().isEmpty());
    // The pass's messages go only to the tooltip; Faults collects message boxes and stays empty.
    EXPECT_TRUE(Faults.isEmpty()) << "no message box";

    // The same pass without the window layer.
    Scene plain;
    Picture image(PictureWidth, PictureHeight);
    Evaluator evaluator;
    NullPassHost host;
    // The same setup drawn by DrawSurface with a NullPassHost must give the same image, so marking
    // leaves the picture unchanged.
    DrawSurface(Bench.Setup().Panel, plain, image, evaluator, host);
    EXPECT_EQ(Image(), image);
}

TEST_F(FormulaMarksTest, TheMarkClearsAfterAPassWithoutAMessage)
{
    Field("FormulaX")->setText(QStringLiteral("s*sin(r"));
    QTest::mouseClick(Angle("Alpha")->UpButton, Qt::LeftButton);
    EXPECT_EQ(Field("FormulaX")->toolTip(),
              QString::fromUtf8("Chybný zápis vzorce: 6 804 of 6 804 points"));
    ASSERT_EQ(MarkedFields(), QStringLiteral("+--"));

    Field("FormulaX")->setText(QStringLiteral("s*sin(r)"));
    QTest::mouseClick(Angle("Alpha")->UpButton, Qt::LeftButton);
    EXPECT_EQ(MarkedFields(), QStringLiteral("---"));
    EXPECT_TRUE(Field("FormulaX")->toolTip().isEmpty());
    EXPECT_EQ(Field("FormulaX")->palette(), Field("FormulaY")->palette()) << "plain again";
}

TEST_F(FormulaMarksTest, AFaultInAFormulaMarksItsFieldBesideTheMessageBox)
{
    Field("FormulaZ")->setText(QStringLiteral("2^(r*1000000000)"));
    QTest::mouseClick(Button("StartButton"), Qt::LeftButton);
    EXPECT_EQ(Faults, QStringList{QStringLiteral("Invalid floating point operation")});
    EXPECT_EQ(MarkedFields(), QStringLiteral("--+"));
    // The tooltip names the point where the fault stopped the drawing.
    EXPECT_EQ(Field("FormulaZ")->toolTip(),
              QStringLiteral("Invalid floating point operation at r = -7, s = 0: "
                             "the drawing stopped there"));
}

}  // namespace
