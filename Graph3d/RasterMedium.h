#pragma once

#include "Picture.h"
#include "Raster.h"
#include "TriangleMedium.h"

// The raster as a medium: each triangle filled on its rounded corners into
// the picture, as the passes paint it.
class RasterMedium : public TriangleMedium {
public:
    explicit RasterMedium(Picture& image) : image_(image) {}

    void FillFace(std::span<const PictureTriangle> triangles, Colour c) override
    {
        for (const PictureTriangle& t : triangles)
            FillTriangle(image_, t.Pixel[0], t.Pixel[1], t.Pixel[2], c);
    }

    bool UsesSpots() const override { return false; }

private:
    Picture& image_;
};
