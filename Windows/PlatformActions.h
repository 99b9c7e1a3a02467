#pragma once

#include <QString>

#include <functional>

class QWidget;

// What the panel's handlers ask of the platform beyond the windows: the
// animation's pause, ending the program, and the report of a floating-point
// fault. The program uses the defaults; tests replace them (a shorter pause,
// a recorded quit, a recorded message instead of a modal box).
struct PlatformActions {
    // Blocks the calling thread, the user-interface thread, for a while.
    std::function<void(int milliseconds)> Pause;
    // Ends the program at once: event processing stops.
    std::function<void()> Quit;
    // Shows a fault's text in a modal message box.
    std::function<void(const QString& text)> ShowFault;
};

// The real ones; the message box is centred over FaultParent.
PlatformActions DefaultPlatformActions(QWidget* faultParent);
