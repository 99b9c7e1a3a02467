#include "FormulaMarks.h"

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
        return field->palette().color(QPalette::Base) == MarkedFormulaBackground();
    }
    QString MarkedFields() const
    {
        QString marked;
        for (const QLineEdit* field : {Panel.FormulaX, Panel.FormulaY, Panel.FormulaZ})
            marked += Marked(field) ? QLatin1Char('+') : QLatin1Char('-');
        return marked;
    }
};

TEST_F(FormulaMarksTest, AFormulaWithAMessageMarksOnlyItsFieldAndDrawsAsWithout)
{
    EXPECT_EQ(MarkedFields(), QStringLiteral("---")) << "before any pass";
    Panel.FormulaY->setText(QStringLiteral("1/s"));
    QTest::mouseClick(Panel.Alpha->UpButton, Qt::LeftButton);
    EXPECT_EQ(MarkedFields(), QStringLiteral("-+-"));
    EXPECT_EQ(Panel.FormulaY->toolTip(), QString::fromUtf8("Děleni nulou: 162 of 6 804 points"));
    EXPECT_TRUE(Panel.FormulaX->toolTip().isEmpty());
    EXPECT_TRUE(Faults.isEmpty()) << "no message box";

    // The same pass without the window layer.
    Scene plain;
    Picture image(PictureWidth, PictureHeight);
    Evaluator evaluator;
    struct : PassHost {
        void ShowViewWindow() override {}
        void RepaintImage() override {}
        void Pause(int) override {}
    } host;
    DrawSurface(Panel.Texts(), plain, image, evaluator, host);
    EXPECT_EQ(View.Image(), image);
}

TEST_F(FormulaMarksTest, TheMarkClearsAfterAPassWithoutAMessage)
{
    Panel.FormulaX->setText(QStringLiteral("s*sin(r"));
    QTest::mouseClick(Panel.Alpha->UpButton, Qt::LeftButton);
    EXPECT_EQ(Panel.FormulaX->toolTip(),
              QString::fromUtf8("Chybný zápis vzorce: 6 804 of 6 804 points"));
    ASSERT_EQ(MarkedFields(), QStringLiteral("+--"));

    Panel.FormulaX->setText(QStringLiteral("s*sin(r)"));
    QTest::mouseClick(Panel.Alpha->UpButton, Qt::LeftButton);
    EXPECT_EQ(MarkedFields(), QStringLiteral("---"));
    EXPECT_TRUE(Panel.FormulaX->toolTip().isEmpty());
    EXPECT_EQ(Panel.FormulaX->palette(), Panel.FormulaY->palette()) << "plain again";
}

TEST_F(FormulaMarksTest, AFaultInAFormulaMarksItsFieldBesideTheMessageBox)
{
    Panel.FormulaZ->setText(QStringLiteral("2^(r*1000000000)"));
    QTest::mouseClick(Panel.StartButton, Qt::LeftButton);
    EXPECT_EQ(Faults, QStringList{QStringLiteral("Invalid floating point operation")});
    EXPECT_EQ(MarkedFields(), QStringLiteral("--+"));
    EXPECT_EQ(Panel.FormulaZ->toolTip(),
              QStringLiteral("Invalid floating point operation at r = -7, s = 0: "
                             "the drawing stopped there"));
}

}  // namespace
