/*
 * Carries model-space triangles into pixel space. ToPicture projects the corners onto the picture
 * plane, and the mapping then gives each corner as a rounded pixel and as an unrounded spot.
 * MeetsPicture and LiesInPicture test the rounded pixels against a picture's bounds.
 */
#include "PictureTriangle.h"

#include "FloatChecks.h"
#include "TrianglePipeline.h"

PixelSpot SpotOf(const PixelMapping& mapping, const PlanePoint& p)
{
    // The same sums as ScreenX and ScreenY, stored as doubles instead of being rounded to
    // integers.
    return {StoreDouble(static_cast<Extended>(mapping.ScaleX) * p.U + mapping.OffsetX),
            StoreDouble(static_cast<Extended>(mapping.OffsetY) -
                        static_cast<Extended>(mapping.ScaleY) * p.V)};
}

PictureTriangle ToPicture(const Camera& camera, const PixelMapping& mapping, Point3D p1, Point3D p2,
                          Point3D p3)
{
    const Point3D corners[3] = {p1, p2, p3};
    PlanePoint plane[3];
    PlaneCorners(camera, corners, plane, 3);
    PictureTriangle triangle;
    for (int i = 0; i < 3; ++i) {
        // The rounded pixel first: it faults on values beyond 32 bits, so
        // the unrounded value below always fits a double.
        triangle.Pixel[i].X = mapping.ScreenX(plane[i].U);
        triangle.Pixel[i].Y = mapping.ScreenY(plane[i].V);
        triangle.Spot[i] = SpotOf(mapping, plane[i]);
    }
    return triangle;
}

bool MeetsPicture(const PictureTriangle& triangle, int width, int height)
{
    PixelBox box;
    for (const PixelPoint& p : triangle.Pixel)
        box.Take(p);
    // Three corners always leave the box non-empty; a zero width or height makes the picture box
    // empty, so nothing meets it.
    return box.Meets({0, 0, width - 1, height - 1});
}

bool LiesInPicture(const PictureSegment& line, int width, int height)
{
    for (const PixelPoint& p : line.Pixel)
        if (p.X < 0 || p.X >= width || p.Y < 0 || p.Y >= height)
            return false;
    return true;
}
