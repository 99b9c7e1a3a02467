#pragma once

#include "Draw3DCore.h"
#include "TriangleMedium.h"

// The raster as a medium: each triangle filled on its rounded corners into
// the canvas's picture, as the passes paint it.
class RasterMedium : public TTriangleMedium {
public:
    explicit RasterMedium(TDraw3DCore& Canvas) : canvas_(Canvas) {}

    void FillFace(std::span<const TPictureTriangle> Triangles, Colour C) override
    {
        for (const TPictureTriangle& t : Triangles)
            canvas_.FillTriangle(t.Pixel[0], t.Pixel[1], t.Pixel[2], C);
    }

private:
    TDraw3DCore& canvas_;
};
