#pragma once

class Scene;

// How many frames the screw animation shows for the view state's R1, R2 and
// DR, as the animation's start sets them: one for every r from R1 in steps of
// DR up to R2, and one alone when the steps do not move r upwards. A full
// quad store can end the animation sooner; the count does not foresee that.
// For progress reports, which need the count before the frames come.
int ScrewFrameCount(const Scene& scene);
