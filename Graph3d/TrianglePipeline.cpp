#include "Draw3DCore.h"

#include "PictureTriangle.h"

// Model-space triangle to painted pixels: project, take picture-plane
// coordinates, map to pixels, fill.

void TDraw3DCore::DrawTriangle(TPoint3D P1, TPoint3D P2, TPoint3D P3, Colour C)
{
    const std::array<TPlanePoint, 3> plane = PlaneTriangle(*this, P1, P2, P3);
    // Column then row of each corner in turn.
    TPixelPoint pixels[3];
    for (int i = 0; i < 3; ++i) {
        pixels[i].X = ScreenX(plane[i].U);
        pixels[i].Y = ScreenY(plane[i].V);
    }
    FillTriangle(pixels[0], pixels[1], pixels[2], C);
}
