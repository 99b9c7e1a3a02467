#include "FormulaMarks.h"

#include "PassHost.h"
#include "RunningProgram.h"
#include "SpinEdit.h"
#include "SurfacePass.h"

#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>

namespace {

class FormulaMarksTest : public RunningProgram {
protected:
    static bool Marked(const QLineEdit* Field)
    {
        return Field->palette().color(QPalette::Base) == MarkedFormulaBackground();
    }
    QString MarkedFields() const
    {
        QString marked;
        for (const QLineEdit* field : {Panel.EditRovX, Panel.EditRovY, Panel.EditRovZ})
            marked += Marked(field) ? QLatin1Char('+') : QLatin1Char('-');
        return marked;
    }
};

TEST_F(FormulaMarksTest, AFormulaWithAMessageMarksOnlyItsFieldAndDrawsAsWithout)
{
    EXPECT_EQ(MarkedFields(), QStringLiteral("---")) << "before any pass";
    Panel.EditRovY->setText(QStringLiteral("1/s"));
    QTest::mouseClick(Panel.SpinEditAlfa->UpButton, Qt::LeftButton);
    EXPECT_EQ(MarkedFields(), QStringLiteral("-+-"));
    EXPECT_EQ(Panel.EditRovY->toolTip(), QString::fromUtf8("Děleni nulou: 162 of 6 804 points"));
    EXPECT_TRUE(Panel.EditRovX->toolTip().isEmpty());
    EXPECT_TRUE(Faults.isEmpty()) << "no message box";

    // The same pass without the window layer.
    TDraw3DCore plain;
    plain.SetImageSize(500, 600);
    TCalculForm calculForm;
    struct : PassHost {
        void ShowViewWindow() override {}
        void RepaintImage() override {}
        void Pause(int) override {}
    } host;
    Plocha(Panel.Texts(), plain, calculForm, host);
    EXPECT_EQ(Draw3D.Image, plain.Image);
}

TEST_F(FormulaMarksTest, TheMarkClearsAfterAPassWithoutAMessage)
{
    Panel.EditRovX->setText(QStringLiteral("s*sin(r"));
    QTest::mouseClick(Panel.SpinEditAlfa->UpButton, Qt::LeftButton);
    EXPECT_EQ(Panel.EditRovX->toolTip(),
              QString::fromUtf8("Chybný zápis vzorce: 6 804 of 6 804 points"));
    ASSERT_EQ(MarkedFields(), QStringLiteral("+--"));

    Panel.EditRovX->setText(QStringLiteral("s*sin(r)"));
    QTest::mouseClick(Panel.SpinEditAlfa->UpButton, Qt::LeftButton);
    EXPECT_EQ(MarkedFields(), QStringLiteral("---"));
    EXPECT_TRUE(Panel.EditRovX->toolTip().isEmpty());
    EXPECT_EQ(Panel.EditRovX->palette(), Panel.EditRovY->palette()) << "plain again";
}

TEST_F(FormulaMarksTest, AFaultInAFormulaMarksItsFieldBesideTheMessageBox)
{
    Panel.EditRovZ->setText(QStringLiteral("2^(r*1000000000)"));
    QTest::mouseClick(Panel.Start_Button, Qt::LeftButton);
    EXPECT_EQ(Faults, QStringList{QStringLiteral("Invalid floating point operation")});
    EXPECT_EQ(MarkedFields(), QStringLiteral("--+"));
    EXPECT_EQ(Panel.EditRovZ->toolTip(),
              QStringLiteral("Invalid floating point operation at r = -7, s = 0: "
                             "the drawing stopped there"));
}

}  // namespace
