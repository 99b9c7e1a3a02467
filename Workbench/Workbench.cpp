#include "Workbench.h"

#include "FloatFault.h"
#include "PlaneWindowTexts.h"
#include "ReadNumber.h"
#include "StoreDrawing.h"

#include <algorithm>
#include <utility>

Workbench::Workbench(Clock now)
    : now_(std::move(now)), picture_(setup_.View.Width, setup_.View.Height), history_(setup_),
      document_(setup_)
{
}

Workbench::~Workbench() = default;

void Workbench::AddView(WorkbenchView& view)
{
    views_.push_back(&view);
}

void Workbench::RemoveView(WorkbenchView& view)
{
    views_.erase(std::remove(views_.begin(), views_.end(), &view), views_.end());
}

void Workbench::SetPassHost(PassHost* host)
{
    host_ = host;
}

void Workbench::Raise(const FloatFault& fault)
{
    Tell([&fault](WorkbenchView& view) { view.FaultRaised(fault); });
}

const Picture& Workbench::ShownPicture() const
{
    if (before_ && before_->FramesShown == 0)
        return before_->PictureBefore;
    return picture_;
}

PictureDrawing Workbench::Drawing()
{
    return StoreDrawing(scene_);
}

// --- Changing the setup ------------------------------------------------------

void Workbench::Apply(const PictureSetup& setup)
{
    if (running_)
        return;
    EndRun();
    Take(setup);
}

void Workbench::Take(PictureSetup next)
{
    TakeSize(next);
    const bool resized =
        next.View.Width != picture_.Width() || next.View.Height != picture_.Height();
    setup_ = std::move(next);
    if (resized)
        ResizePicture();
    Tell([](WorkbenchView& view) { view.SetupChanged(); });
    Tell([](WorkbenchView& view) { view.DocumentChanged(); });
    if (resized)
        Tell([](WorkbenchView& view) { view.PictureChanged(); });
}

// While the picture fits a window, every setup is drawn at the window's
// size, and a setup made for another size gets y2 in the new proportion,
// so that the picture is not stretched.
void Workbench::TakeSize(PictureSetup& next)
{
    if (!fitted_)
        return;
    if (next.View.Width == fitted_->Width && next.View.Height == fitted_->Height)
        return;
    next.View.Width = fitted_->Width;
    next.View.Height = fitted_->Height;
    // A window too large to read keeps its y2; the next pass says why.
    SetY2(next);
}

void Workbench::ResizePicture()
{
    picture_ = Picture(setup_.View.Width, setup_.View.Height);
}

void Workbench::JoinRun(ChangeRuns::Kind kind, std::optional<PanelField> field)
{
    if (runs_.Join(kind, field, now_())) {
        history_.EndGesture();
        history_.BeginGesture();
    }
}

void Workbench::EndRun()
{
    if (runs_.End())
        history_.EndGesture();
    drag_.reset();
}

void Workbench::Type(PanelField field, const std::string& text)
{
    if (running_)
        return;
    JoinRun(ChangeRuns::Kind::Typing, field);
    ChangeField(field, text);
}

void Workbench::SetField(PanelField field, const std::string& text)
{
    if (running_)
        return;
    EndRun();
    ChangeField(field, text);
}

void Workbench::ChangeField(PanelField field, const std::string& text)
{
    if (TextOf(setup_.Panel, field) == text)
        return;
    PictureSetup next = setup_;
    TextOf(next.Panel, field) = text;
    Take(std::move(next));
    if (DrawsOnChange(field))
        DrawNow();
}

void Workbench::LeaveField(PanelField field)
{
    if (running_)
        return;
    if (runs_.TypingIn(field))
        EndRun();
    if (!KeepsProportion(field))
        return;
    PictureSetup next = setup_;
    const std::optional<FloatFault> fault = SetY2(next);
    Take(std::move(next));
    if (fault)
        Raise(*fault);
}

// Straight into the scene's window, each stored as soon as it is read, as
// the next pass reads them; y2 gives it the proportion of the picture,
// which is what is drawn, so that the drawing is not stretched. A fault
// leaves the limits read before it stored and y2 as it was.
std::optional<FloatFault> Workbench::SetY2(PictureSetup& next)
{
    try {
        PlaneWindow& window = scene_.Window;
        window.X1 = ReadNumber(next.Panel.X1);
        window.X2 = ReadNumber(next.Panel.X2);
        window.Y1 = ReadNumber(next.Panel.Y1);
        window.Y2 = ProportionalY2(window.X1, window.X2, window.Y1, next.View.Width,
                                   next.View.Height);
        next.Panel.Y2 = Y2Text(window.Y2);
    } catch (const FloatFault& fault) {
        return fault;
    }
    return std::nullopt;
}

void Workbench::ChoosePreset(const Preset* preset)
{
    if (running_)
        return;
    EndRun();
    PictureSetup next = setup_;
    next.ChosenPreset = preset;
    if (preset != nullptr)
        ApplyPreset(*preset, next.Panel);
    if (next != setup_)
        Take(std::move(next));
}

void Workbench::SetOptions(const ViewOptions& options)
{
    PictureSetup next = setup_;
    if (running_) {
        // Only the speed is taken while a pass runs: the animation plays
        // at it from the next frame.
        next.View.AnimationSpeed = options.AnimationSpeed;
    } else {
        EndRun();
        next.View = options;
    }
    if (next == setup_)
        return;
    ViewOptions drawing = next.View;
    drawing.AnimationSpeed = setup_.View.AnimationSpeed;
    const bool draws = drawing != setup_.View;
    Take(std::move(next));
    if (draws)
        Draw();
}

// --- The picture's size --------------------------------------------------------

void Workbench::FitTo(PictureSize size)
{
    if (running_)
        return;
    size.Width = std::clamp(size.Width, PictureSideRange.Least, PictureSideRange.Most);
    size.Height = std::clamp(size.Height, PictureSideRange.Least, PictureSideRange.Most);
    fitted_ = size;
    if (size.Width == setup_.View.Width && size.Height == setup_.View.Height)
        return;
    EndRun();
    PictureSetup next = setup_;
    next.View.Width = size.Width;
    next.View.Height = size.Height;
    const std::optional<FloatFault> fault = SetY2(next);
    Take(std::move(next));
    if (fault)
        Raise(*fault);
    Draw();
}

void Workbench::StopFitting()
{
    fitted_.reset();
}
