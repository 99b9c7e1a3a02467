#pragma once

#include <chrono>
#include <optional>
#include <string>

// A run of render or animate ended before its end, at the user's request:
// SIGINT, SIGTERM or --timeout. No std::exception, so that no handler meant
// for failures (the file writer's among them) takes it for one.
struct RunStopped {
    int ExitStatus = 0;  // 130 (SIGINT), 143 (SIGTERM) or 124 (--timeout)
    std::string Reason;  // "interrupted by SIGINT", ...
};

// When a run should stop. The run is checked where its host is called: at
// its start, after each row of cells the pass builds, before each frame is
// written or recorded, and once more before -o is written.
class RunStop {
public:
    // TimeoutSeconds: how long the run may take from now; 0 for no limit.
    explicit RunStop(int timeoutSeconds = 0);

    // From now on SIGINT and SIGTERM only note that they came, for Check;
    // a signal that was ignored when the program started stays ignored.
    static void CatchSignals();

    // Throws RunStopped when a signal came or the time is up.
    void Check() const;

private:
    int timeoutSeconds_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
};
