#pragma once

#include "Point3D.h"

#include <array>

// One quadrilateral of the surface or of the axis strip.
struct TQuad {
    TPoint3D Corner[4];  // model space, in cyclic order
    double Depth = 0;    // squared distance of Corner[0] from the eye
};

// The quad store: one static array shared by both drawing passes. Every pass
// fills it from index 0; records at QuadCount and beyond are never read.
inline constexpr int QuadCapacity = 50001;
extern std::array<TQuad, QuadCapacity> Quads;
extern int QuadCount;

// True when no further record fits: building stops there instead of writing
// past the store.
inline bool QuadStoreFull()
{
    return QuadCount >= QuadCapacity;
}
