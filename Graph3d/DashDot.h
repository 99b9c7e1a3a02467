#pragma once

#include "PictureTriangle.h"

#include <vector>

// A dash-dot line, as technical drawing draws an axis: long dashes with a
// dot between each two, the pieces in pixel space of the picture, so that
// every medium is handed the same pieces as plain lines.

// The long dash, the gap on either side of a dot, and the dot, in pixels
// of the picture.
inline constexpr double DashLength = 12;
inline constexpr double DashGap = 3;
inline constexpr double DotLength = 1;

// The pieces of the dash-dot line from a to b: a dash from a, then a gap,
// a dot, a gap and the next dash, and so on; the last piece ends at b at
// the latest. Each piece has its unrounded ends and the pixels nearest
// them. Ends must lie within the 32-bit range of pixels.
std::vector<PictureSegment> DashDotPieces(PixelSpot a, PixelSpot b);
