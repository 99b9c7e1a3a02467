#pragma once

#include "Scene.h"
#include "TriangleMedium.h"

// The raster as a medium: each triangle filled on its rounded corners into
// the canvas's picture, as the passes paint it.
class RasterMedium : public TriangleMedium {
public:
    explicit RasterMedium(Scene& canvas) : canvas_(canvas) {}

    void FillFace(std::span<const PictureTriangle> triangles, Colour c) override
    {
        for (const PictureTriangle& t : triangles)
            canvas_.FillTriangle(t.Pixel[0], t.Pixel[1], t.Pixel[2], c);
    }

private:
    Scene& canvas_;
};
