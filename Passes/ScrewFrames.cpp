/*
 * Advances frame ends by DR, summed in extended precision and stored as a double; ScrewFrameCount
 * repeats this from R1 until it stops.
 */
#include "ScrewFrames.h"

#include "FloatChecks.h"
#include "FloatFault.h"
#include "Scene.h"

std::optional<double> NextFrameEnd(double frameEnd, const ParameterGrid& grid)
{
    const double next = StoreDouble(static_cast<Extended>(frameEnd) + grid.DR);
    // An end that does not grow also stops, so ScrewFrameCount's loop ends.
    if (next > grid.R2 || !(next > frameEnd))
        return std::nullopt;
    return next;
}

int ScrewFrameCount(const ParameterGrid& grid)
{
    int frames = 1;
    std::optional<double> frameEnd = grid.R1;
    try {
        while ((frameEnd = NextFrameEnd(*frameEnd, grid)))
            ++frames;
    } catch (const FloatFault&) {
        // The animation faults at this step; the count ends before it.
    }
    return frames;
}
