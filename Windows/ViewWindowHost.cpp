#include "ViewWindowHost.h"

#include "RunningPass.h"
#include "ScrewFrames.h"
#include "ViewOptions.h"
#include "ViewWindow.h"
#include "Workbench.h"

#include <QCoreApplication>


ViewWindowHost::ViewWindowHost(Workbench& workbench, ViewWindow& view, ControlPanel& panel,
                               const PlatformActions& platform)
    : workbench_(workbench), view_(view), panel_(panel), platform_(platform)
{
    workbench_.AddView(*this);
    workbench_.SetPassHost(this);
}

ViewWindowHost::~ViewWindowHost()
{
    workbench_.SetPassHost(nullptr);
    workbench_.RemoveView(*this);
}

void ViewWindowHost::PassStarted(PassKind kind)
{
    pass_ = std::make_unique<RunningPass>(panel_, view_, workbench_, kind);
    rows_ = 0;
    frames_ = 0;
    expected_ = 0;
    working_.start();
    shown_.start();
}

void ViewWindowHost::PassEnded(PassKind, PassEnd)
{
    pass_.reset();
}

bool ViewWindowHost::Stopping() const
{
    return workbench_.StopRequested() || !view_.isVisible();
}

// The view window closed meanwhile: the program ends, and the pass with it.
void ViewWindowHost::StopIfClosed()
{
    if (!view_.isVisible())
        workbench_.Cancel();
}

void ViewWindowHost::HandleEvents()
{
    // What the user did reaches only what the pass left enabled.
    QCoreApplication::processEvents();
    StopIfClosed();
}

void ViewWindowHost::ShowViewWindow()
{
    view_.show();
}

void ViewWindowHost::RowBuilt()
{
    ++rows_;
    if (!pass_->Long()) {
        if (working_.elapsed() < LongWork)
            return;
        pass_->BecomeLong();
    }
    // The grid is set before the first row: one row, and one frame, for
    // every step of r.
    if (expected_ == 0)
        expected_ = ScrewFrameCount(workbench_.CurrentScene().Grid);
    if (pass_->Kind() == PassKind::Animation)
        pass_->ShowFrameProgress(frames_ + 1, expected_);
    else
        pass_->ShowRowProgress(rows_, expected_);
    HandleEvents();
}

void ViewWindowHost::WaitForTheFrameTime()
{
    // The speed is read at each frame: a new one takes effect at once.
    const int interval = FrameInterval(workbench_.Setup().View.AnimationSpeed);
    const auto left = static_cast<int>(interval - shown_.elapsed());
    if (left > 0)
        WaitHandlingEvents(left, [this] { return Stopping(); });
}

void ViewWindowHost::RepaintImage()
{
    const bool animation = pass_->Kind() == PassKind::Animation;
    if (animation && frames_ > 0)
        WaitForTheFrameTime();
    view_.RepaintImage();
    ++frames_;
    shown_.restart();
    working_.restart();
    if (animation)
        HandleEvents();
}

void ViewWindowHost::Pause(int milliseconds)
{
    platform_.Pause(milliseconds, [this] { return Stopping(); });
    shown_.restart();
    working_.restart();
    StopIfClosed();
}
