#pragma once

#include "RunStop.h"

#include <cstdint>
#include <functional>
#include <vector>

// Runs Encode, which computes the bytes of a file in memory, so that a stop
// is taken within a few hundredths of a second even where the encoding has
// no place to check: cairo draws a whole SVG or PDF in one call that takes
// seconds for a fine mesh (most of it after the last face is handed over),
// and libpng compresses a large picture in one call.
//
// Encode runs on a thread of its own while this one checks Stop every
// 20 ms; its bytes are returned, and what it throws passes on. At a stop,
// Stopped is called to say why, and the program ends at once with the
// stop's exit status. The encoding is left running and never unwound: it
// reads the scene and the picture that the callers up the stack hold, which
// must stay in place to the very end; and it has written nothing yet, so
// nothing is left behind.
std::vector<std::uint8_t> EncodeUnlessStopped(
    const std::function<std::vector<std::uint8_t>()>& encode, const RunStop& stop,
    const std::function<void(const RunStopped&)>& stopped);
