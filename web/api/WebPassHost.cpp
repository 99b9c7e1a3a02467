#include "WebPassHost.h"

#include "PageCalls.h"
#include "PageChannel.h"
#include "ScrewFrames.h"
#include "ViewOptions.h"
#include "Workbench.h"

#include <emscripten.h>

WebPassHost::WebPassHost(Workbench& workbench, PageChannel& page)
    : workbench_(workbench), page_(page)
{
    workbench_.AddView(*this);
    workbench_.SetPassHost(this);
}

WebPassHost::~WebPassHost()
{
    workbench_.SetPassHost(nullptr);
    workbench_.RemoveView(*this);
}

// A stop asked for before the pass began belongs to an earlier one.
void WebPassHost::PassStarted(PassKind kind)
{
    helicoid_page_clear_stop();
    kind_ = kind;
    long_ = false;
    rows_ = 0;
    frames_ = 0;
    expected_ = 0;
    working_ = shown_ = emscripten_get_now();
}

void WebPassHost::CancelIfAsked()
{
    if (helicoid_page_stop_requested())
        workbench_.Cancel();
}

void WebPassHost::RowBuilt()
{
    ++rows_;
    CancelIfAsked();
    if (!long_) {
        if (emscripten_get_now() - working_ < LongWork)
            return;
        long_ = true;
    }
    // The grid is set before the first row: one row, and one frame, for
    // every step of r.
    if (expected_ == 0)
        expected_ = ScrewFrameCount(workbench_.CurrentScene().Grid);
    if (kind_ == PassKind::Animation)
        page_.PostProgress(kind_, frames_ + 1, expected_);
    else
        page_.PostProgress(kind_, rows_, expected_);
}

void WebPassHost::WaitForTheFrameTime()
{
    // The speed is read at each frame: a new one takes effect at once.
    const int interval = FrameInterval(workbench_.Setup().View.AnimationSpeed);
    const double left = interval - (emscripten_get_now() - shown_);
    if (left > 0)
        helicoid_page_wait(left);
}

void WebPassHost::RepaintImage()
{
    const bool animation = kind_ == PassKind::Animation;
    if (animation && frames_ > 0)
        WaitForTheFrameTime();
    page_.PostFrame();
    ++frames_;
    working_ = shown_ = emscripten_get_now();
    if (animation)
        CancelIfAsked();
}

void WebPassHost::Pause(int milliseconds)
{
    if (hold_)
        helicoid_page_wait(milliseconds);
    working_ = shown_ = emscripten_get_now();
    CancelIfAsked();
}
