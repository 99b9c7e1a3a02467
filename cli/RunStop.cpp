#include "RunStop.h"

#include <csignal>

namespace {

// The signal that came, or 0. A signal handler can share nothing with the
// program but a flag of this type at namespace scope: the one global here.
volatile std::sig_atomic_t caughtSignal = 0;

extern "C" void NoteSignal(int number)
{
    caughtSignal = number;
}

void Catch(int number)
{
    struct sigaction action {};
    if (::sigaction(number, nullptr, &action) != 0 || action.sa_handler == SIG_IGN)
        return;
    action = {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted writes go on, so that a file being written is finished
    // (or removed) by the writer, never left half-done.
    action.sa_flags = SA_RESTART;
    ::sigaction(number, &action, nullptr);
}

}  // namespace

RunStop::RunStop(int timeoutSeconds) : timeoutSeconds_(timeoutSeconds)
{
    if (timeoutSeconds > 0)
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
}

void RunStop::CatchSignals()
{
    Catch(SIGINT);
    Catch(SIGTERM);
}

void RunStop::Check() const
{
    const int number = caughtSignal;
    if (number == SIGINT)
        throw RunStopped{128 + SIGINT, "interrupted by SIGINT"};
    if (number == SIGTERM)
        throw RunStopped{128 + SIGTERM, "stopped by SIGTERM"};
    if (deadline_ && std::chrono::steady_clock::now() >= *deadline_)
        throw RunStopped{124, "stopped after the --timeout of " + std::to_string(timeoutSeconds_) +
                                  " s"};
}
