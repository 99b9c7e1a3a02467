#include "StoppableWork.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>

#include <malloc.h>

namespace {

// How long the wait for the work lasts between two stop checks.
constexpr std::chrono::milliseconds CheckEvery{20};

}  // namespace

void RunUnlessStopped(const std::function<void()>& work, const RunStop& stop,
                      const std::function<void(const RunStopped&)>& stopped)
{
    // The work takes its memory from the heap the rest of the program uses.
    // In an arena of its own, glibc's way for a second thread, it could not
    // reuse what the pass freed: a million faces' SVG took 2.9 GB at its
    // peak instead of 2.5 GB.
    ::mallopt(M_ARENA_MAX, 1);
    std::future<void> done = std::async(std::launch::async, work);
    while (done.wait_for(CheckEvery) != std::future_status::ready) {
        try {
            stop.Check();
        } catch (const RunStopped& reason) {
            stopped(reason);
            std::fflush(stdout);
            // Not exit(): it would run the destructors of what the work
            // still uses, and the future's own, which waits for its end.
            std::_Exit(reason.ExitStatus);
        }
    }
    done.get();
}
