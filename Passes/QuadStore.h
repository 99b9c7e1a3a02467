#pragma once

#include "Colour.h"
#include "Scene.h"
#include "Point3D.h"

#include <array>

// What painting a quad computes from its corners and the pass's fixed view:
// its face colour and the pixels of its four corners. The view does not
// change during a pass, so a quad painted again (the animation repaints the
// whole store for every row) reuses these exact values instead of
// projecting again.
struct QuadPaint {
    bool Ready = false;  // false until the quad has been painted once
    Colour Face;
    PixelPoint Pixel[4];
};

// One quadrilateral of the surface or of the axis strip.
struct Quad {
    Point3D Corner[4];  // model space, in cyclic order
    double Depth = 0;    // squared distance of Corner[0] from the eye
    QuadPaint Paint;    // reset whenever the corners are written
};

// The quad store: one static array shared by both drawing passes. Every pass
// fills it from index 0; records at QuadCount and beyond are never read.
inline constexpr int QuadCapacity = 50001;
extern std::array<Quad, QuadCapacity> Quads;
extern int QuadCount;

// True when no further record fits: building stops there instead of writing
// past the store.
inline bool QuadStoreFull()
{
    return QuadCount >= QuadCapacity;
}
