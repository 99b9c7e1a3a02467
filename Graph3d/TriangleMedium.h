#pragma once

#include "Colour.h"
#include "PictureTriangle.h"

#include <functional>
#include <optional>
#include <span>

// Where a drawing goes: the raster picture, an SVG or PDF page, a larger
// anti-aliased picture. Every medium gets the same faces in the same order
// and colours, so the pictures agree by construction.
class TriangleMedium {
public:
    virtual ~TriangleMedium() = default;

    // One face in one flat colour, painted over everything before it: the
    // triangles of one quadrilateral that the raster paints (one or two).
    virtual void FillFace(std::span<const PictureTriangle> triangles, Colour c) = 0;

    // Whether the medium draws from the unrounded corners (PictureTriangle's
    // Spot). The raster fills between the rounded pixels alone, and a pass
    // need not compute the rest.
    virtual bool UsesSpots() const { return true; }

    // The pixels the medium paints, when it paints only part of the
    // picture: a face that reaches none of them need not be handed over.
    // Nothing for the whole picture.
    virtual std::optional<PixelBox> Clip() const { return std::nullopt; }
};

// A picture as the faces it is made of: Width x Height pixels of Background,
// then every face Draw hands to the medium, farthest first.
struct PictureDrawing {
    int Width = 0;
    int Height = 0;
    Colour Background;
    std::function<void(TriangleMedium&)> Draw;
};
