#pragma once

#include "PassHost.h"
#include "PlatformActions.h"

#include <QElapsedTimer>

#include <functional>

class RunningPass;
class ViewWindow;

// Shows a drawing pass's picture in the view window, on the user-interface
// thread the pass runs on, and keeps the program answering meanwhile.
//
// The animation's frames are shown at the speed the view window is set to
// (as fast as possible, or so many frames a second), its hold is waited out
// while events are handled, and after each frame the events that came are
// handled: a stop ends the animation there. A pass, or a frame, that has
// taken longer than LongWork milliseconds becomes long (see RunningPass):
// from then on the events are handled after each row too, and a stop ends
// it within the row. A quick surface pass handles no event at all until it
// ends, as before.
class ViewWindowHost : public PassHost {
public:
    ViewWindowHost(ViewWindow& view, RunningPass& pass, PlatformActions::PauseAction pause,
                   int longWork);

    void ShowViewWindow() override;
    void RepaintImage() override;
    void Pause(int milliseconds) override;
    void RowBuilt() override;

private:
    void WaitForTheFrameTime();
    void StopIfAsked() const;

    ViewWindow& view_;
    RunningPass& pass_;
    PlatformActions::PauseAction pause_;
    int longWork_;
    int rows_ = 0;
    int frames_ = 0;
    int expected_ = 0;       // rows or frames, once the grid is set
    QElapsedTimer working_;  // since the pass started or its last picture was shown
    QElapsedTimer shown_;    // since the last frame was shown or held
};
