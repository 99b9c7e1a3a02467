// The control panel's event handlers.

#include "ControlPanel.h"

#include "CalculForm.h"
#include "Draw3D.h"
#include "FieldLeave.h"
#include "FloatChecks.h"
#include "FloatFault.h"
#include "FormulaMarks.h"
#include "FormulaReport.h"
#include "Presets.h"
#include "QtText.h"
#include "ReadNumber.h"
#include "ScrewAnimation.h"
#include "SpinEdit.h"
#include "SurfacePass.h"
#include "ViewWindowHost.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include <cstdio>
#include <string>

namespace {

// A field's text as the 8-bit text the core reads. Characters beyond ASCII
// become several bytes, which the evaluator refuses and number reading
// stops at.
std::string Bytes(const QString& Text)
{
    return Text.toUtf8().toStdString();
}

// Y2 that gives the picture plane's window the proportion of the client
// area: (h (X2 - X1)) / w + Y1, in extended precision, stored as a double.
double ProportionalY2(const TDraw3D& Draw3D)
{
    const Extended height = Draw3D.ClientHeight();
    const Extended width = Draw3D.ClientWidth();
    const Extended span = static_cast<Extended>(Draw3D.X2) - Draw3D.X1;
    return StoreDouble(CheckedDivide(height * span, width) + Draw3D.Y1);
}

// A drawing pass that reports what the evaluator said about each formula.
using ReportingPass = void (*)(const TPanelTexts&, TDraw3DCore&, TCalculForm&, PassHost&,
                               TFormulaReport&);

// Fixed notation, two decimals, at least four characters, blanks on the left.
QString FixedTwoDecimals(double Value)
{
    // The largest double has 309 digits before the point.
    char text[320];
    const int length = std::snprintf(text, sizeof text, "%4.2f", Value);
    return QString::fromLatin1(text, length);
}

}  // namespace

// The boundary of every handler: a floating-point fault ends the handler
// where it happened, is shown, and the program goes on with the next event.
template <class Action>
void TControl_Panel::EndingAtFault(Action Handler)
{
    try {
        Handler();
    } catch (const FloatFault& fault) {
        Platform.ShowFault(QString::fromLatin1(fault.what()));
    }
}

TPanelTexts TControl_Panel::Texts() const
{
    TPanelTexts texts;
    texts.EditX1 = Bytes(EditX1->text());
    texts.EditX2 = Bytes(EditX2->text());
    texts.EditY1 = Bytes(EditY1->text());
    texts.EditY2 = Bytes(EditY2->text());
    texts.EditR1 = Bytes(EditR1->text());
    texts.EditR2 = Bytes(EditR2->text());
    texts.EditS1 = Bytes(EditS1->text());
    texts.EditS2 = Bytes(EditS2->text());
    texts.EditRovX = Bytes(EditRovX->text());
    texts.EditRovY = Bytes(EditRovY->text());
    texts.EditRovZ = Bytes(EditRovZ->text());
    texts.SpinEditAlfa = Bytes(SpinEditAlfa->Text());
    texts.SpinEditBeta = Bytes(SpinEditBeta->Text());
    texts.EditAlfaLight = Bytes(EditAlfaLight->text());
    texts.EditBetaLight = Bytes(EditBetaLight->text());
    texts.EditD = Bytes(EditD->text());
    return texts;
}

// A drawing pass as a handler. Whether it ends or a fault ends it, the
// formula fields show what the evaluator said about their formulas. After a
// fault the pass's own repaint never came, so the picture as the pass left
// it is put on the screen before the fault is shown: the screen, what
// scrolls into view and what is saved are then the same picture.
template <class Pass>
void TControl_Panel::RunPass(Pass DrawingPass)
{
    EndingAtFault([&] {
        TViewWindowHost host(*Draw3D, Platform.Pause);
        TFormulaReport report;
        try {
            DrawingPass(Texts(), *Draw3D, *CalculForm_, host, report);
        } catch (const FloatFault&) {
            Draw3D->RepaintImage();
            MarkFormulaFields(*EditRovX, *EditRovY, *EditRovZ, report);
            throw;
        }
        MarkFormulaFields(*EditRovX, *EditRovY, *EditRovZ, report);
    });
}

void TControl_Panel::Plocha()
{
    RunPass(ReportingPass(&::Plocha));
}

void TControl_Panel::Sroubuj()
{
    RunPass(ReportingPass(&::Sroubuj));
}

void TControl_Panel::SetY2()
{
    EndingAtFault([this] {
        // Straight into the view state, each stored as soon as it is read.
        Draw3D->X1 = ReadNumber(Bytes(EditX1->text()));
        Draw3D->X2 = ReadNumber(Bytes(EditX2->text()));
        Draw3D->Y1 = ReadNumber(Bytes(EditY1->text()));
        Draw3D->Y2 = ProportionalY2(*Draw3D);
        EditY2->setText(FixedTwoDecimals(Draw3D->Y2));
    });
}

void TControl_Panel::ComboBox1Change()
{
    // An exact match only; the new formulas are drawn by the next pass.
    const TPreset* preset = FindPreset(Bytes(ComboBox1->currentText()));
    if (preset == nullptr)
        return;
    EditRovX->setText(Utf8(preset->FormulaX));
    EditRovY->setText(Utf8(preset->FormulaY));
    EditRovZ->setText(Utf8(preset->FormulaZ));
}

void TControl_Panel::Exit()
{
    Draw3D->hide();
    Platform.Quit();
}

bool TControl_Panel::eventFilter(QObject* Watched, QEvent* Event)
{
    const bool windowField = Watched == EditX1 || Watched == EditX2 || Watched == EditY1;
    if (windowField && Event->type() == QEvent::FocusOut &&
        LeavesTheField(static_cast<const QFocusEvent&>(*Event)))
        SetY2();
    return QWidget::eventFilter(Watched, Event);
}
