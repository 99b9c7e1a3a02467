#pragma once

#include "RenderOptions.h"

#include <cstdint>
#include <string>

// How much memory a run of render or animate takes at its peak, judged
// before it starts from what decides it: the grid's quads, the picture's
// pixels (times --scale squared) and the output's format. A run that would
// take more than RunMemoryLimit is refused unless --allow-large is given, so
// that a mistyped size or mesh says so at once instead of swapping the
// machine to a halt or being killed half-way.

struct MemoryEstimate {
    std::uint64_t Bytes = 0;  // at the run's peak
    // What takes the most of it, as the refusal names it: "an SVG of
    // 1 002 001 faces", "a picture of 24000 x 24000 pixels".
    std::string Largest;
};

// What the run the options describe would take. Only an estimate, from
// figures measured on this program's runs (RunMemory.cpp), meant to be a
// little above the real peak.
MemoryEstimate EstimateRunMemory(RenderCommand command, const RenderOptions& options);

// The most a run may take without --allow-large: 2 GiB, or half of
// PhysicalMemory (the machine's memory, in bytes) when that is less.
std::uint64_t RunMemoryLimit(std::uint64_t physicalMemory);
// The same for this machine.
std::uint64_t RunMemoryLimit();

// Bytes in GiB with one decimal, as "3.8 GiB".
std::string GibText(std::uint64_t bytes);
