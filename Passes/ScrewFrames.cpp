#include "ScrewFrames.h"

#include "Scene.h"
#include "FloatChecks.h"

#include <cmath>

int ScrewFrameCount(const Scene& scene)
{
    // FrameEnd moves as the animation moves it, rounded to a double at each
    // step, so the count ends where the animation's frames end. Only a count:
    // a step that overflows ends it here, and the animation faults there.
    int frames = 1;
    double frameEnd = scene.R1;
    for (;;) {
        const double next = static_cast<double>(static_cast<Extended>(frameEnd) + scene.DR);
        if (!std::isfinite(next) || next > scene.R2 || !(next > frameEnd))
            return frames;
        frameEnd = next;
        ++frames;
    }
}
