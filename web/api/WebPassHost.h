#pragma once

#include "PassHost.h"
#include "WorkbenchView.h"

class PageChannel;
class Workbench;

// Shows the workbench's passes on the page, from the worker that runs them.
//
// Each picture a pass shows is posted at once. The animation's frames come
// at the setup's speed, and its hold after the first frame is waited out;
// both waits end early when the page asks for a stop. A stop is looked for
// after each row and each frame, and ends the pass there (Workbench::Cancel).
// A pass, or one frame of the animation, that has taken longer than
// LongWork milliseconds becomes long: from then on its progress is posted
// after each row, as the desktop's view window shows it.
class WebPassHost : public PassHost, private WorkbenchView {
public:
    WebPassHost(Workbench& workbench, PageChannel& page);
    ~WebPassHost() override;

    WebPassHost(const WebPassHost&) = delete;
    WebPassHost& operator=(const WebPassHost&) = delete;

    static constexpr double LongWork = 300;

    // Whether the animation's hold after its first frame is waited out
    // (it is, but when a benchmark times the frames alone).
    void SetHold(bool hold) { hold_ = hold; }

    void ShowViewWindow() override {}
    void RepaintImage() override;
    void Pause(int milliseconds) override;
    void RowBuilt() override;

private:
    void PassStarted(PassKind kind) override;

    void CancelIfAsked();
    void WaitForTheFrameTime();

    Workbench& workbench_;
    PageChannel& page_;
    PassKind kind_ = PassKind::Surface;
    bool hold_ = true;
    bool long_ = false;
    int rows_ = 0;
    int frames_ = 0;
    int expected_ = 0;    // rows or frames, once the grid is set
    double working_ = 0;  // ms: when the pass started or last showed a picture
    double shown_ = 0;    // ms: when the last frame was shown or held
};
