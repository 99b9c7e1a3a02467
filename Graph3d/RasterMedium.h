#pragma once

#include "LabelFont.h"
#include "Picture.h"
#include "Raster.h"
#include "TriangleMedium.h"

#include <optional>

// The raster as a medium: each triangle filled on its rounded corners into
// the picture, as the passes paint it; or only the part of each triangle
// inside a box, which leaves the rest of the picture as it was.
class RasterMedium : public TriangleMedium {
public:
    explicit RasterMedium(Picture& image) : image_(image), clip_(image.Box()) {}
    RasterMedium(Picture& image, const PixelBox& clip) : image_(image), clip_(clip), clipped_(true)
    {
    }

    // Both halves of a quad are filled together, each pixel once.
    void FillFace(std::span<const PictureTriangle> triangles, Colour c) override
    {
        if (triangles.size() == 2) {
            FillTrianglePair(image_, triangles[0].Pixel, triangles[1].Pixel, c, clip_);
            return;
        }
        for (const PictureTriangle& t : triangles)
            FillTriangle(image_, t.Pixel[0], t.Pixel[1], t.Pixel[2], c, clip_);
    }

    void DrawLines(std::span<const PictureSegment> lines, Colour c) override
    {
        for (const PictureSegment& line : lines)
            DrawLine(image_, line.Pixel[0], line.Pixel[1], c, clip_);
    }

    void DrawLabel(const PictureLabel& label, Colour c) override
    {
        DrawLabelText(image_, label.Pixel, label.Text, c, clip_);
    }

    bool UsesSpots() const override { return false; }

    std::optional<PixelBox> Clip() const override
    {
        return clipped_ ? std::optional(clip_) : std::nullopt;
    }

private:
    Picture& image_;
    PixelBox clip_;
    bool clipped_ = false;
};
