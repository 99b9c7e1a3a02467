// The workbench's drawing commands: the surface pass and the screw
// animation, with what a stop and a fault leave.

#include "Workbench.h"

#include "ScrewAnimation.h"
#include "SurfacePass.h"

#include <utility>

namespace {

// Thrown by the stopping host when a stop was asked for; RunPass catches it,
// so it never leaves the workbench.
struct PassStopped {};

}  // namespace

// Stands between a pass and the host that shows it: notes each picture the
// pass shows, and ends the pass at its next chance once a stop was asked
// for (the request comes while the host handles the user's events).
class Workbench::StoppingHost : public PassHost {
public:
    StoppingHost(Workbench& bench, PassKind kind, PassHost& shown)
        : bench_(bench), kind_(kind), shown_(shown)
    {
    }

    void ShowViewWindow() override { shown_.ShowViewWindow(); }

    void RepaintImage() override
    {
        bench_.FrameShown();
        shown_.RepaintImage();
        // A surface pass ends with its picture; only the animation goes on.
        if (kind_ == PassKind::Animation)
            bench_.ThrowIfStopping();
    }

    void Pause(int milliseconds) override
    {
        shown_.Pause(milliseconds);
        bench_.ThrowIfStopping();
    }

    void RowBuilt() override
    {
        shown_.RowBuilt();
        bench_.ThrowIfStopping();
    }

private:
    Workbench& bench_;
    PassKind kind_;
    PassHost& shown_;
};

PassHost& Workbench::Host()
{
    return host_ != nullptr ? *host_ : quiet_;
}

void Workbench::Draw()
{
    EndRun();
    DrawNow();
}

void Workbench::DrawNow()
{
    std::optional<FloatFault> fault;
    RunPass(PassKind::Surface, Host(), fault);
    if (fault)
        Raise(*fault);
}

void Workbench::Animate()
{
    EndRun();
    std::optional<FloatFault> fault;
    RunPass(PassKind::Animation, Host(), fault);
    if (fault)
        Raise(*fault);
}

PassEnd Workbench::Animate(PassHost& host, std::optional<FloatFault>& fault)
{
    EndRun();
    return RunPass(PassKind::Animation, host, fault);
}

void Workbench::Cancel()
{
    if (running_)
        stopRequested_ = true;
}

void Workbench::ThrowIfStopping() const
{
    if (stopRequested_)
        throw PassStopped{};
}

// Every pass records the setup it draws for Undo; a pass never starts while
// another runs. Whatever ends it, the formula report and the picture are
// what the end leaves (see PassEnd) before the views are told.
PassEnd Workbench::RunPass(PassKind kind, PassHost& host, std::optional<FloatFault>& fault)
{
    if (running_)
        return PassEnd::Cancelled;
    history_.Record(setup_);
    Tell([](WorkbenchView& view) { view.DocumentChanged(); });
    const PictureSetup drawing = setup_;
    before_ = std::make_unique<Snapshot>(Snapshot{picture_, scene_, 0});
    running_ = kind;
    stopRequested_ = false;
    Tell([kind](WorkbenchView& view) { view.PassStarted(kind); });
    FormulaReport report;
    PassEnd end = PassEnd::Finished;
    try {
        PlayPass(kind, drawing, host, report);
    } catch (const PassStopped&) {
        end = RestoreAfterStop(kind) ? PassEnd::Stopped : PassEnd::Cancelled;
    } catch (const FloatFault& caught) {
        fault = caught;
        end = PassEnd::Faulted;
    } catch (...) {
        // What the host throws itself (a command-line run's stop, a frame
        // that cannot be written) ends the pass as a fault would, and is the
        // caller's to handle.
        EndPass(kind, PassEnd::Faulted);
        throw;
    }
    // A cancelled pass leaves no trace, its report included.
    if (end != PassEnd::Cancelled)
        report_ = std::move(report);
    if (end == PassEnd::Finished || end == PassEnd::Stopped)
        drawn_ = drawing;
    EndPass(kind, end);
    return end;
}

void Workbench::EndPass(PassKind kind, PassEnd end)
{
    before_.reset();
    running_.reset();
    stopRequested_ = false;
    Tell([kind, end](WorkbenchView& view) { view.PassEnded(kind, end); });
}

void Workbench::PlayPass(PassKind kind, const PictureSetup& drawing, PassHost& host,
                         FormulaReport& report)
{
    scene_.Drawing = DrawingOf(drawing.View);
    scene_.Grid.StepsR = drawing.View.StepsR;
    scene_.Grid.StepsS = drawing.View.StepsS;
    StoppingHost stopping(*this, kind, host);
    if (kind == PassKind::Surface)
        DrawSurface(drawing.Panel, scene_, picture_, evaluator_, stopping, report);
    else
        PlayScrewAnimation(drawing.Panel, scene_, picture_, evaluator_, stopping, report);
}

void Workbench::FrameShown()
{
    ++before_->FramesShown;
}

// After a stop: an animation that has shown a frame keeps it as the picture,
// with the scene that paints it (the rows built after it go); otherwise the
// picture and the scene are those from before the pass. True when the
// frame stands.
bool Workbench::RestoreAfterStop(PassKind kind)
{
    Snapshot& kept = *before_;
    const bool frameStands = kind == PassKind::Animation && kept.FramesShown > 0;
    if (frameStands) {
        scene_.Quads.BackToShown();
        scene_.Complete = true;
    } else {
        std::swap(picture_, kept.PictureBefore);
        std::swap(scene_, kept.SceneBefore);
    }
    return frameStands;
}
