#pragma once

#include <QString>

#include <functional>

class QWidget;

// What the panel's handlers ask of the platform beyond the windows: the
// animation's hold, ending the program, and the report of a floating-point
// fault. The program uses the defaults; tests replace them (a hold that
// does not wait, a recorded quit, a recorded message instead of a modal
// box).
struct PlatformActions {
    using PauseAction = std::function<void(int milliseconds, const std::function<bool()>& stopped)>;

    // The animation's hold: waits Milliseconds on the user-interface thread
    // while its events are handled, and ends early once Stopped() is true.
    PauseAction Pause;
    // Ends the program at once: event processing stops.
    std::function<void()> Quit;
    // Shows a fault's text in a modal message box.
    std::function<void(const QString& text)> ShowFault;
};

// The real ones; the message box is centred over FaultParent.
PlatformActions DefaultPlatformActions(QWidget* faultParent);

// Waits Milliseconds while the thread's events are handled, so that the
// windows repaint and a click or a key is taken at once; returns as soon as
// Stopped() is true after an event, or when the time is up. The default
// Pause.
void WaitHandlingEvents(int milliseconds, const std::function<bool()>& stopped);
