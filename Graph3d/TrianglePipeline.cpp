#include "Draw3DCore.h"

// Model-space triangle to painted pixels: project, take picture-plane
// coordinates, map to pixels, fill.

void TDraw3DCore::PlaneCorners(const TPoint3D* Corners, TPlanePoint* Plane, int Count) const
{
    // Each stage runs over every corner before the next stage starts, so a
    // fault is always that of the earliest stage that fails.
    TPoint3D projected[3];
    for (int i = 0; i < Count; ++i) {
        projected[i] = Corners[i];
        // Kinds other than 2 and 3 (0, 1 and anything above 3) leave the
        // corner where it is, which PlaneCoords turns into a parallel view.
        if (Projection == 2)
            CentralProject(projected[i], projected[i]);
        else if (Projection == 3)
            SphereProject(projected[i], projected[i]);
    }
    for (int i = 0; i < Count; ++i)
        PlaneCoords(projected[i], Plane[i]);
}

void TDraw3DCore::ProjectToPixels(const TPoint3D* Corners, TPixelPoint* Pixels, int Count) const
{
    TPlanePoint plane[3];
    PlaneCorners(Corners, plane, Count);
    // Column then row of each corner in turn.
    for (int i = 0; i < Count; ++i) {
        Pixels[i].X = ScreenX(plane[i].U);
        Pixels[i].Y = ScreenY(plane[i].V);
    }
}

void TDraw3DCore::DrawTriangle(TPoint3D P1, TPoint3D P2, TPoint3D P3, Colour C)
{
    const TPoint3D corners[3] = {P1, P2, P3};
    TPixelPoint pixels[3];
    ProjectToPixels(corners, pixels, 3);
    FillTriangle(pixels[0], pixels[1], pixels[2], C);
}
