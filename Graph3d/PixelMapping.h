#pragma once

#include "FloatChecks.h"

#include <cstdint>

// The window of the picture plane, as the panel's x1, x2, y1 and y2 give it:
// u from X1 at the picture's left edge to X2 at its right edge, v from Y2 at
// the top edge down to Y1 at the bottom edge. Plane units.
struct PlaneWindow {
    double X1 = 0;
    double X2 = 0;
    double Y1 = 0;
    double Y2 = 0;
};

// Picture plane (u to the right, v upwards) to pixels (column from the
// left, row from the top) for a picture of Width x Height pixels. A plain
// value: SetWindow fills it, ScreenX and ScreenY read it.
struct PixelMapping {
    int Width = 0;
    int Height = 0;
    double ScaleX = 0;
    double ScaleY = 0;
    double OffsetX = 0;
    double OffsetY = 0;

    // Maps the plane rectangle [left, right] x [bottom, top] onto a picture
    // of width x height pixels: u = left on column 0, u = right on column
    // width (one past the last), v = top on row 0, v = bottom on row height.
    // Throws FloatFault for an empty rectangle.
    void SetWindow(int width, int height, double left, double right, double bottom, double top);
    // The column and row of a plane point, rounded to the nearest, ties to
    // even. Throws FloatFault beyond the 32-bit range. Inline: every corner
    // of every face is rounded here.
    std::int32_t ScreenX(double u) const
    {
        // One rounding, ties to even, straight from the extended sum.
        return RoundToInt32(static_cast<Extended>(ScaleX) * u + OffsetX);
    }
    std::int32_t ScreenY(double v) const
    {
        // Rows grow downwards while v grows upwards.
        return RoundToInt32(static_cast<Extended>(OffsetY) - static_cast<Extended>(ScaleY) * v);
    }
};

// The y2 that gives the plane window x1..x2 by y1..y2 the proportion of an
// area of width x height pixels: y1 + height (x2 - x1) / width, in extended
// precision. Throws FloatFault when width is 0.
double ProportionalY2(double x1, double x2, double y1, int width, int height);
