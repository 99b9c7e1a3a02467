#include "ViewWindowHost.h"

#include "AnimationSpeedMenu.h"
#include "ImageView.h"
#include "RunningPass.h"
#include "ScrewFrames.h"
#include "ViewOptions.h"
#include "ViewWindow.h"

#include <utility>

ViewWindowHost::ViewWindowHost(ViewWindow& view, RunningPass& pass,
                               PlatformActions::PauseAction pause, int longWork)
    : view_(view), pass_(pass), pause_(std::move(pause)), longWork_(longWork)
{
    working_.start();
    shown_.start();
}

void ViewWindowHost::ShowViewWindow()
{
    view_.show();
    // A pass has started: from its first repaint on the picture is a drawing,
    // and the hint that asks for one has done its job.
    view_.ImageControl->SetHint({});
}

void ViewWindowHost::StopIfAsked() const
{
    if (pass_.Stopping())
        throw PassStopped{};
}

void ViewWindowHost::RowBuilt()
{
    ++rows_;
    if (!pass_.Long()) {
        if (working_.elapsed() < longWork_)
            return;
        pass_.BecomeLong();
    }
    // The grid is set before the first row: one row, and one frame, for
    // every step of r.
    if (expected_ == 0)
        expected_ = ScrewFrameCount(view_.CurrentScene().Grid);
    if (pass_.Kind() == PassKind::Animation)
        pass_.ShowFrameProgress(frames_ + 1, expected_);
    else
        pass_.ShowRowProgress(rows_, expected_);
    pass_.HandleEvents();
    StopIfAsked();
}

void ViewWindowHost::WaitForTheFrameTime()
{
    const int interval = FrameInterval(view_.Speed->Speed());
    const auto left = static_cast<int>(interval - shown_.elapsed());
    if (left > 0)
        WaitHandlingEvents(left, [this] { return pass_.Stopping(); });
}

void ViewWindowHost::RepaintImage()
{
    if (pass_.Kind() == PassKind::Animation && frames_ > 0)
        WaitForTheFrameTime();
    pass_.ShowFrame();
    ++frames_;
    shown_.restart();
    working_.restart();
    if (pass_.Kind() == PassKind::Animation) {
        pass_.HandleEvents();
        StopIfAsked();
    }
}

void ViewWindowHost::Pause(int milliseconds)
{
    pause_(milliseconds, [this] { return pass_.Stopping(); });
    shown_.restart();
    working_.restart();
    StopIfAsked();
}
