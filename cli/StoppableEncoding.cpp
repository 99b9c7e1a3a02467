#include "StoppableEncoding.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>

namespace {

// How long the wait for the encoding lasts between two stop checks.
constexpr std::chrono::milliseconds CheckEvery{20};

}  // namespace

std::vector<std::uint8_t> EncodeUnlessStopped(
    const std::function<std::vector<std::uint8_t>()>& encode, const RunStop& stop,
    const std::function<void(const RunStopped&)>& stopped)
{
    std::future<std::vector<std::uint8_t>> bytes = std::async(std::launch::async, encode);
    while (bytes.wait_for(CheckEvery) != std::future_status::ready) {
        try {
            stop.Check();
        } catch (const RunStopped& reason) {
            stopped(reason);
            std::fflush(stdout);
            // Not exit(): it would run the destructors of what the encoding
            // still uses, and the future's own, which waits for its end.
            std::_Exit(reason.ExitStatus);
        }
    }
    return bytes.get();
}
