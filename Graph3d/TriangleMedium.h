#pragma once

#include "Colour.h"
#include "PictureTriangle.h"

#include <functional>
#include <optional>
#include <span>

// The width of a line in the media that draw with fractions of a pixel, in
// pixels of the picture: on a page of the picture's size, where a pixel is
// a point, about a quarter of a millimetre, a thin line of a technical
// drawing.
inline constexpr double LineWidth = 0.7;

// The size of a label's letters in the media that set text, in pixels of
// the picture: the em of a sans-serif font whose capitals are about as
// high as the raster's pixel font's (LabelFont.h).
inline constexpr double LabelSize = 10;

// Where a drawing goes: the raster picture, an SVG or PDF page, a larger
// anti-aliased picture. Every medium gets the same faces in the same order
// and colours, so the pictures agree by construction.
class TriangleMedium {
public:
    virtual ~TriangleMedium() = default;

    // One face in one flat colour, painted over everything before it: the
    // triangles of one quadrilateral that the raster paints (one or two).
    virtual void FillFace(std::span<const PictureTriangle> triangles, Colour c) = 0;

    // Lines in one colour over everything before them: the mesh lines
    // along the sides of the face just filled, or the ground line of a
    // Monge sheet. The raster draws each from pixel to pixel, one pixel
    // wide; the other media stroke them from the unrounded ends, LineWidth
    // pixels of the picture wide.
    virtual void DrawLines(std::span<const PictureSegment> lines, Colour c) = 0;

    // A label in one colour over everything before it (the notation of a
    // Monge sheet: x₁₂, o₁, A₂), from the start of its baseline. The raster
    // sets it in its pixel font (LabelFont.h); the other media as text in
    // a sans-serif font of LabelSize pixels of the picture, which SVG and
    // PDF keep as text that a reader can select and search.
    virtual void DrawLabel(const PictureLabel& label, Colour c) = 0;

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
