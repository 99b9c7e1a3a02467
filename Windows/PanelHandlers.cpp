// The control panel's event handlers.

#include "ControlPanel.h"

#include "Evaluator.h"
#include "ViewWindow.h"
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
std::string Bytes(const QString& text)
{
    return text.toUtf8().toStdString();
}

// Y2 that gives the picture plane's window the proportion of the client
// area: (h (X2 - X1)) / w + Y1, in extended precision, stored as a double.
double ProportionalY2(const ViewWindow& scene)
{
    const Extended height = scene.ClientHeight();
    const Extended width = scene.ClientWidth();
    const Extended span = static_cast<Extended>(scene.X2) - scene.X1;
    return StoreDouble(CheckedDivide(height * span, width) + scene.Y1);
}

// A drawing pass that reports what the evaluator said about each formula.
using ReportingPass = void (*)(const PanelTexts&, Scene&, Evaluator&, PassHost&,
                               FormulaReport&);

// Fixed notation, two decimals, at least four characters, blanks on the left.
QString FixedTwoDecimals(double value)
{
    // The largest double has 309 digits before the point.
    char text[320];
    const int length = std::snprintf(text, sizeof text, "%4.2f", value);
    return QString::fromLatin1(text, length);
}

}  // namespace

// The boundary of every handler: a floating-point fault ends the handler
// where it happened, is shown, and the program goes on with the next event.
template <class Action>
void ControlPanel::EndingAtFault(Action handler)
{
    try {
        handler();
    } catch (const FloatFault& fault) {
        Platform.ShowFault(QString::fromLatin1(fault.what()));
    }
}

PanelTexts ControlPanel::Texts() const
{
    PanelTexts texts;
    texts.X1 = Bytes(X1->text());
    texts.X2 = Bytes(X2->text());
    texts.Y1 = Bytes(Y1->text());
    texts.Y2 = Bytes(Y2->text());
    texts.R1 = Bytes(R1->text());
    texts.R2 = Bytes(R2->text());
    texts.S1 = Bytes(S1->text());
    texts.S2 = Bytes(S2->text());
    texts.FormulaX = Bytes(FormulaX->text());
    texts.FormulaY = Bytes(FormulaY->text());
    texts.FormulaZ = Bytes(FormulaZ->text());
    texts.Alpha = Bytes(Alpha->Text());
    texts.Beta = Bytes(Beta->Text());
    texts.LightAlpha = Bytes(LightAlpha->text());
    texts.LightBeta = Bytes(LightBeta->text());
    texts.EyeDistance = Bytes(EyeDistance->text());
    return texts;
}

// A drawing pass as a handler. Whether it ends or a fault ends it, the
// formula fields show what the evaluator said about their formulas. After a
// fault the pass's own repaint never came, so the picture as the pass left
// it is put on the screen before the fault is shown: the screen, what
// scrolls into view and what is saved are then the same picture.
template <class Pass>
void ControlPanel::RunPass(Pass drawingPass)
{
    EndingAtFault([&] {
        ViewWindowHost host(*View, Platform.Pause);
        FormulaReport report;
        try {
            drawingPass(Texts(), *View, *evaluator_, host, report);
        } catch (const FloatFault&) {
            View->RepaintImage();
            MarkFormulaFields(*FormulaX, *FormulaY, *FormulaZ, report);
            throw;
        }
        MarkFormulaFields(*FormulaX, *FormulaY, *FormulaZ, report);
    });
}

void ControlPanel::DrawSurface()
{
    RunPass(ReportingPass(&::DrawSurface));
}

void ControlPanel::PlayScrewAnimation()
{
    RunPass(ReportingPass(&::PlayScrewAnimation));
}

void ControlPanel::SetY2()
{
    EndingAtFault([this] {
        // Straight into the view state, each stored as soon as it is read.
        View->X1 = ReadNumber(Bytes(X1->text()));
        View->X2 = ReadNumber(Bytes(X2->text()));
        View->Y1 = ReadNumber(Bytes(Y1->text()));
        View->Y2 = ProportionalY2(*View);
        Y2->setText(FixedTwoDecimals(View->Y2));
    });
}

void ControlPanel::ChoosePreset()
{
    // An exact match only; the new formulas are drawn by the next pass.
    const Preset* preset = FindPreset(Bytes(PresetList->currentText()));
    if (preset == nullptr)
        return;
    FormulaX->setText(Utf8(preset->FormulaX));
    FormulaY->setText(Utf8(preset->FormulaY));
    FormulaZ->setText(Utf8(preset->FormulaZ));
}

void ControlPanel::Exit()
{
    View->hide();
    Platform.Quit();
}

bool ControlPanel::eventFilter(QObject* watched, QEvent* event)
{
    const bool windowField = watched == X1 || watched == X2 || watched == Y1;
    if (windowField && event->type() == QEvent::FocusOut &&
        LeavesTheField(static_cast<const QFocusEvent&>(*event)))
        SetY2();
    return QWidget::eventFilter(watched, event);
}
