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

// The signals that end a run, each as the shell names it in its reason.
struct StopSignal {
    int Number;
    const char* Reason;
};

const StopSignal StopSignals[] = {
    {SIGINT, "interrupted by SIGINT"},
    {SIGTERM, "stopped by SIGTERM"},
    {SIGHUP, "stopped by SIGHUP"},
    {SIGQUIT, "stopped by SIGQUIT"},
};

void Catch(int number)
{
    struct sigaction action {};
    if (::sigaction(number, nullptr, &action) != 0 || action.sa_handler == SIG_IGN)
        return;
    action = {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted writes go on, so that a file being written is finished
    // (or removed) by the writer, never left half-done. A wait for input
    // (poll) is never resumed: it returns at once, and the run stops.
    action.sa_flags = SA_RESTART;
    ::sigaction(number, &action, nullptr);
}

}  // namespace

void RunStop::SetTimeout(int seconds)
{
    timeoutSeconds_ = seconds;
    if (seconds > 0)
        deadline_ = started_ + std::chrono::seconds(seconds);
    else
        deadline_.reset();
}

void RunStop::CatchSignals()
{
    for (const StopSignal& signal : StopSignals)
        Catch(signal.Number);
}

void RunStop::Check() const
{
    if (const int number = caughtSignal; number != 0)
        for (const StopSignal& signal : StopSignals)
            if (signal.Number == number)
                throw RunStopped{128 + number, signal.Reason};
    if (deadline_ && Clock::now() >= *deadline_)
        throw RunStopped{124, "stopped after the --timeout of " + std::to_string(timeoutSeconds_) +
                                  " s"};
}
