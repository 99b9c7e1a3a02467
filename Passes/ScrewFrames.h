#pragma once

#include <optional>

struct ParameterGrid;

// The frames of the screw animation: one for every r from R1 in steps of DR
// up to R2, each ending where the previous one ended plus a step.

// Where the frame after the one ending at frameEnd ends, or nothing when the
// animation ends there: the next end passes R2, or adding DR does not make it
// larger (a zero, negative or too small step). Throws FloatFault when the
// sum overflows.
std::optional<double> NextFrameEnd(double frameEnd, const ParameterGrid& grid);

// How many frames the animation shows for a grid whose steps are set: a full
// quad store can end the animation sooner, and a step that overflows ends
// the count where the animation faults; the count foresees neither. For
// progress reports, which need the count before the frames come.
int ScrewFrameCount(const ParameterGrid& grid);
