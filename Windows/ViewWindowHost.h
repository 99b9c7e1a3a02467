#pragma once

#include "PassHost.h"
#include "PlatformActions.h"
#include "WorkbenchView.h"

#include <QElapsedTimer>

#include <memory>

class ControlPanel;
class RunningPass;
class ViewWindow;
class Workbench;

// Shows the workbench's passes in the view window, on the user-interface
// thread they run on, and keeps the program answering meanwhile.
//
// The animation's frames are shown at the setup's speed (as fast as
// possible, or so many frames a second), its hold is waited out while
// events are handled, and after each frame the events that came are
// handled: a stop ends the animation there. A pass, or a frame, that has
// taken longer than LongWork milliseconds becomes long (see RunningPass):
// from then on the events are handled after each row too, and a stop ends
// it within the row. A quick surface pass handles no event at all until it
// ends. Closing the view window (which ends the program) stops a pass too.
class ViewWindowHost : public PassHost, private WorkbenchView {
public:
    // Platform's Pause holds the animation after its first frame; it is
    // looked up at each hold.
    ViewWindowHost(Workbench& workbench, ViewWindow& view, ControlPanel& panel,
                   const PlatformActions& platform);
    ~ViewWindowHost() override;

    // How long a pass, or one frame of the animation, runs before it shows
    // that it is working and can be stopped, in milliseconds.
    int LongWork = 300;

    // The pass running now, as the windows show it; nullptr between passes.
    RunningPass* Running() const { return pass_.get(); }

    void ShowViewWindow() override;
    void RepaintImage() override;
    void Pause(int milliseconds) override;
    void RowBuilt() override;

private:
    void PassStarted(PassKind kind) override;
    void PassEnded(PassKind kind, PassEnd end) override;

    bool Stopping() const;
    void StopIfClosed();
    void HandleEvents();
    void WaitForTheFrameTime();

    Workbench& workbench_;
    ViewWindow& view_;
    ControlPanel& panel_;
    const PlatformActions& platform_;
    std::unique_ptr<RunningPass> pass_;
    int rows_ = 0;
    int frames_ = 0;
    int expected_ = 0;       // rows or frames, once the grid is set
    QElapsedTimer working_;  // since the pass started or its last picture was shown
    QElapsedTimer shown_;    // since the last frame was shown or held
};
