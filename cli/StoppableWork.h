#pragma once

#include "RunStop.h"

#include <functional>

// Runs Work, which only computes in memory, so that a stop is taken within
// a few hundredths of a second even where the work has no place to check:
// cairo draws a whole SVG or PDF in one call that takes seconds for a fine
// mesh (most of it after the last face is handed over), libpng compresses a
// large picture in one call, and explaining a formula of a megabyte takes
// a second or two.
//
// Work runs on a thread of its own while this one checks Stop every 20 ms;
// what it throws passes on. At a stop, Stopped is called to say why, and the
// program ends at once with the stop's exit status. The work is left
// running and never unwound: it reads what the callers up the stack hold
// (the options, the scene, the picture), which must stay in place to the
// very end; and it has written nothing, so nothing is left behind.
void RunUnlessStopped(const std::function<void()>& work, const RunStop& stop,
                      const std::function<void(const RunStopped&)>& stopped);
