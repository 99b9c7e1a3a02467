#include "Draw3DCore.h"

// Model-space triangle to painted pixels: project, take picture-plane
// coordinates, map to pixels, fill.

void TDraw3DCore::DrawTriangle(TPoint3D P1, TPoint3D P2, TPoint3D P3, Colour C)
{
    TPoint3D corners[3] = {P1, P2, P3};
    for (TPoint3D& corner : corners) {
        // Kinds other than 2 and 3 (0, 1 and anything above 3) leave the
        // corner where it is, which PlaneCoords turns into a parallel view.
        if (Projection == 2)
            CentralProject(corner, corner);
        else if (Projection == 3)
            SphereProject(corner, corner);
    }

    TPlanePoint plane[3];
    for (int i = 0; i < 3; ++i)
        PlaneCoords(corners[i], plane[i]);

    // Column then row of each corner in turn.
    TPixelPoint pixels[3];
    for (int i = 0; i < 3; ++i) {
        pixels[i].X = ScreenX(plane[i].U);
        pixels[i].Y = ScreenY(plane[i].V);
    }
    FillTriangle(pixels[0], pixels[1], pixels[2], C);
}
