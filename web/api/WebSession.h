#pragma once

#include "MessageTable.h"
#include "PageChannel.h"
#include "WebPassHost.h"
#include "Workbench.h"

#include <cstdint>
#include <string>
#include <vector>

// One page's session with the core: the workbench it drives, the channel
// its messages go out by and the host that shows its passes, and the last
// result handed to JavaScript (HelicoidApi.h), kept until the next.
class WebSession {
public:
    // Draws the start-up picture and makes it the starting point, as the
    // desktop program does as it opens, posting nothing yet.
    explicit WebSession(MessageLanguage language);

    // The page hears from the session from now on: the state and the
    // picture first.
    void Announce();

    Workbench& Bench() { return workbench_; }
    PageChannel& Page() { return page_; }
    WebPassHost& Host() { return host_; }

    // Keeps Text as the result and returns it, valid until the next result.
    const char* Result(std::string text);
    // The bytes of a result that is no text (a saved setup file).
    std::vector<std::uint8_t>& Bytes() { return bytes_; }

private:
    Workbench workbench_;
    PageChannel page_;
    WebPassHost host_;
    std::string result_;
    std::vector<std::uint8_t> bytes_;
};
