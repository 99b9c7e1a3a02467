#include "PictureTriangle.h"

#include "FloatChecks.h"

std::array<PlanePoint, 3> PlaneTriangle(const Scene& scene, Point3D p1, Point3D p2,
                                         Point3D p3)
{
    const Point3D corners[3] = {p1, p2, p3};
    std::array<PlanePoint, 3> plane;
    scene.PlaneCorners(corners, plane.data(), 3);
    return plane;
}

PictureTriangle ToPicture(const Scene& scene, Point3D p1, Point3D p2, Point3D p3)
{
    const std::array<PlanePoint, 3> plane = PlaneTriangle(scene, p1, p2, p3);
    PictureTriangle triangle;
    for (int i = 0; i < 3; ++i) {
        // The rounded pixel first: it faults on values beyond 32 bits, so
        // the unrounded value below always fits a double.
        triangle.Pixel[i].X = scene.ScreenX(plane[i].U);
        triangle.Pixel[i].Y = scene.ScreenY(plane[i].V);
        // The same sums ScreenX and ScreenY round, in extended precision.
        triangle.Spot[i].X =
            StoreDouble(static_cast<Extended>(scene.ScaleX) * plane[i].U + scene.OffsetX);
        triangle.Spot[i].Y = StoreDouble(static_cast<Extended>(scene.OffsetY) -
                                         static_cast<Extended>(scene.ScaleY) * plane[i].V);
    }
    return triangle;
}

bool LiesInPicture(const PictureTriangle& triangle, const Picture& image)
{
    for (const PixelPoint& p : triangle.Pixel)
        if (p.X < 0 || p.X >= image.Width() || p.Y < 0 || p.Y >= image.Height())
            return false;
    return true;
}
