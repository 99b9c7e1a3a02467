/*
 * Projects model-space corners onto the picture's pixels and fills one flat-coloured triangle
 * between them. Projection runs in two steps: PlaneCorners gives picture-plane points, then the
 * pixel mapping turns them into columns and rows.
 */
#include "TrianglePipeline.h"

#include "Raster.h"

void ProjectToPixels(const Camera& camera, const PixelMapping& mapping, const Point3D* corners,
                     PixelPoint* pixels, int count)
{
    // There is room for three corners only, so count must be at most 3.
    PlanePoint plane[3];
    PlaneCorners(camera, corners, plane, count);
    for (int i = 0; i < count; ++i) {
        pixels[i].X = mapping.ScreenX(plane[i].U);
        pixels[i].Y = mapping.ScreenY(plane[i].V);
    }
}

void DrawTriangle(const Camera& camera, const PixelMapping& mapping, Picture& image, Point3D p1,
                  Point3D p2, Point3D p3, Colour c)
{
    const Point3D corners[3] = {p1, p2, p3};
    PixelPoint pixels[3];
    ProjectToPixels(camera, mapping, corners, pixels, 3);
    // The pixels stay at the mapping's rounding: no unrounded corners reach the fill.
    FillTriangle(image, pixels[0], pixels[1], pixels[2], c);
}
