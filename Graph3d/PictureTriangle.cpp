#include "PictureTriangle.h"

#include "FloatChecks.h"

std::array<TPlanePoint, 3> PlaneTriangle(const TDraw3DCore& Draw3D, TPoint3D P1, TPoint3D P2,
                                         TPoint3D P3)
{
    const TPoint3D corners[3] = {P1, P2, P3};
    std::array<TPlanePoint, 3> plane;
    Draw3D.PlaneCorners(corners, plane.data(), 3);
    return plane;
}

TPictureTriangle ToPicture(const TDraw3DCore& Draw3D, TPoint3D P1, TPoint3D P2, TPoint3D P3)
{
    const std::array<TPlanePoint, 3> plane = PlaneTriangle(Draw3D, P1, P2, P3);
    TPictureTriangle triangle;
    for (int i = 0; i < 3; ++i) {
        // The rounded pixel first: it faults on values beyond 32 bits, so
        // the unrounded value below always fits a double.
        triangle.Pixel[i].X = Draw3D.ScreenX(plane[i].U);
        triangle.Pixel[i].Y = Draw3D.ScreenY(plane[i].V);
        // The same sums ScreenX and ScreenY round, in extended precision.
        triangle.Spot[i].X =
            StoreDouble(static_cast<Extended>(Draw3D.ScaleX) * plane[i].U + Draw3D.OffsetX);
        triangle.Spot[i].Y = StoreDouble(static_cast<Extended>(Draw3D.OffsetY) -
                                         static_cast<Extended>(Draw3D.ScaleY) * plane[i].V);
    }
    return triangle;
}

bool LiesInPicture(const TPictureTriangle& Triangle, const Picture& Image)
{
    for (const TPixelPoint& p : Triangle.Pixel)
        if (p.X < 0 || p.X >= Image.Width() || p.Y < 0 || p.Y >= Image.Height())
            return false;
    return true;
}
