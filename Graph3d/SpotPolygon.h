#pragma once

#include "PictureTriangle.h"

#include <array>
#include <optional>

// A triangle of unrounded pixel-space corners cut to a rectangle, for the
// media that draw with fractions of a pixel. Their libraries hold
// coordinates in a narrower range than the 32-bit pixels a face's corners
// can reach (cairo's fixed point ends near 2^23), so a face crossing the
// picture's border is handed to them cut to a rectangle a little beyond
// the picture: what is seen is the same, and no coordinate leaves that
// range.

// At most seven corners: a triangle cut by four edges.
struct SpotPolygon {
    std::array<PixelSpot, 7> Corner;
    int Count = 0;
};

// The rectangle of pixel space from (Left, Top) to (Right, Bottom).
struct SpotBox {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    bool Holds(const PixelSpot& p) const
    {
        return p.X >= Left && p.X <= Right && p.Y >= Top && p.Y <= Bottom;
    }
};

// The box a medium cuts faces to for a picture of width x height: the
// picture's pixels reach from -0.5 to width - 0.5, and two pixels more on
// every side keep the edge a medium strokes around a cut face off the
// picture.
SpotBox CutBox(int width, int height);

// The part of the triangle inside box, its corners turning as the
// triangle's do; no corners when nothing of it is inside.
SpotPolygon CutTriangle(const std::array<PixelSpot, 3>& triangle, const SpotBox& box);

// The part of the segment inside box, from the end nearer the first to the
// end nearer the second; nothing when it misses the box. Mesh lines are cut
// like the faces they lie on.
std::optional<std::array<PixelSpot, 2>> CutSegment(const std::array<PixelSpot, 2>& segment,
                                                   const SpotBox& box);
