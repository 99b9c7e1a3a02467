// The workbench's commands for exploring the surface by hand: dragging
// turns the view, the wheel zooms the window, Reset view goes back to the
// start-up view.

#include "Workbench.h"

#include "DoubleToChars.h"
#include "PlaneWindowTexts.h"
#include "ReadInteger.h"
#include "SurfacePick.h"
#include "WheelZoom.h"

#include <cmath>
#include <string>

namespace {

// The zoom of one notch of the wheel: the window's width shrinks by this
// factor turning away from the user, and grows by it toward.
constexpr double ZoomPerNotch = 1.25;
// What the wheel reports for one notch.
constexpr int NotchDelta = 120;

// A parameter found under the mouse as a marked point's text: rounded to
// three decimals, as a teacher would write it, in the shortest text.
std::string ParameterText(double value)
{
    const double rounded = std::round(value * 1000) / 1000;
    char text[64];
    const std::to_chars_result written =
        DoubleToChars(std::begin(text), std::end(text), rounded == 0 ? 0.0 : rounded);
    return std::string(text, written.ptr);
}

// An angle as its spin edit reads it: the integer in the text, else the
// least angle.
int AngleOf(const std::string& text)
{
    return ReadInteger(text).value_or(ViewAngleRange.Least);
}

}  // namespace

void Workbench::BeginDrag(int x, int y)
{
    if (running_)
        return;
    EndRun();
    JoinRun(ChangeRuns::Kind::Drag, std::nullopt);
    const ViewAngles angles{AngleOf(setup_.Panel.Alpha), AngleOf(setup_.Panel.Beta)};
    drag_.emplace(x, y, angles, ViewAngleRange.Least, ViewAngleRange.Most);
}

void Workbench::DragTo(int x, int y)
{
    if (!drag_ || running_)
        return;
    TurnTo(drag_->AnglesAt(x, y));
}

void Workbench::EndDrag()
{
    if (drag_)
        EndRun();
}

// A position that turns nothing draws nothing.
void Workbench::TurnTo(ViewAngles angles)
{
    const std::string alpha = std::to_string(angles.Alpha);
    const std::string beta = std::to_string(angles.Beta);
    if (setup_.Panel.Alpha == alpha && setup_.Panel.Beta == beta)
        return;
    PictureSetup next = setup_;
    next.Panel.Alpha = alpha;
    next.Panel.Beta = beta;
    Take(std::move(next));
    DrawNow();
}

bool Workbench::Zoom(PicturePoint at, int angleDelta)
{
    if (running_ || angleDelta == 0)
        return false;
    const std::optional<PlaneWindow> window = WindowOfTexts(setup_.Panel);
    if (!window)
        return false;
    const double factor = std::pow(ZoomPerNotch, -angleDelta / double(NotchDelta));
    const std::optional<PlaneWindow> zoomed =
        ZoomedWindow(*window, at, picture_.Width(), picture_.Height(), factor);
    if (!zoomed)
        return false;
    JoinRun(ChangeRuns::Kind::Wheel, std::nullopt);
    const double width = zoomed->X2 - zoomed->X1;
    PictureSetup next = setup_;
    next.Panel.X1 = WindowLimitText(zoomed->X1, width);
    next.Panel.X2 = WindowLimitText(zoomed->X2, width);
    next.Panel.Y1 = WindowLimitText(zoomed->Y1, width);
    const std::optional<FloatFault> fault = SetY2(next);
    Take(std::move(next));
    if (fault)
        Raise(*fault);
    DrawNow();
    return true;
}

// The start-up window and angles. A picture fitted to a window keeps its
// proportion: y2 follows its size, not the start-up picture's.
void Workbench::ResetView()
{
    if (running_)
        return;
    EndRun();
    const PanelTexts initial;
    PictureSetup next = setup_;
    for (PanelField field : {PanelField::X1, PanelField::X2, PanelField::Y1, PanelField::Y2,
                             PanelField::Alpha, PanelField::Beta})
        TextOf(next.Panel, field) = TextOf(initial, field);
    const bool ownSize = next.View.Width == ViewOptions{}.Width &&
                         next.View.Height == ViewOptions{}.Height;
    std::optional<FloatFault> fault;
    if (fitted_ && !ownSize)
        fault = SetY2(next);
    Take(std::move(next));
    if (fault)
        Raise(*fault);
    DrawNow();
}

bool Workbench::MarkAt(PicturePoint at)
{
    if (running_ || setup_.View.Marks.size() >= static_cast<std::size_t>(MostMarks))
        return false;
    const std::optional<SurfaceParameters> found = ParametersAt(scene_, {at.X, at.Y});
    if (!found)
        return false;
    ViewOptions options = setup_.View;
    options.Marks.push_back({ParameterText(found->R), ParameterText(found->S)});
    SetOptions(options);
    return true;
}
