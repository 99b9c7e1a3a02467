#pragma once

#include <chrono>
#include <optional>
#include <string>

// A run of render or animate ended before its end, at the user's request:
// a signal a terminal or a user sends, or --timeout. No std::exception, so
// that no handler meant for failures (the file writer's among them) takes
// it for one.
struct RunStopped {
    int ExitStatus = 0;  // 128 + the signal (129, 130, 131, 143), or 124 for --timeout
    std::string Reason;  // "interrupted by SIGINT", ...
};

// When a run should stop. The run is checked wherever it may take a while:
// while a setup file is awaited, between the warnings it prints, after each
// row of cells the pass builds, before each frame, and between the faces
// and rows of the file it encodes.
class RunStop {
public:
    using Clock = std::chrono::steady_clock;

    // Started: when the program started, from which --timeout counts.
    explicit RunStop(Clock::time_point started = Clock::now()) : started_(started) {}

    // How long the run may take from its start; 0 for no limit.
    void SetTimeout(int seconds);

    // From now on SIGINT, SIGTERM, SIGHUP and SIGQUIT only note that they
    // came, for Check; a signal that was ignored when the program started
    // stays ignored. A blocked wait (poll) returns at the signal.
    static void CatchSignals();

    // Throws RunStopped when a signal came or the time is up.
    void Check() const;

private:
    Clock::time_point started_;
    int timeoutSeconds_ = 0;
    std::optional<Clock::time_point> deadline_;
};
