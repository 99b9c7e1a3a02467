#pragma once

#include "Camera.h"
#include "Colour.h"
#include "Picture.h"
#include "PixelMapping.h"
#include "Point3D.h"

// Model-space corners to pixels: project by the camera's kind, take
// picture-plane coordinates, map to pixels.

// The picture-plane points of count (at most 3) model-space corners: every
// corner through one stage before the next, so the first fault is that of
// the earliest stage. Throws FloatFault. Inline: it runs for every corner.
inline void PlaneCorners(const Camera& camera, const Point3D* corners, PlanePoint* plane, int count)
{
    Point3D projected[3];
    for (int i = 0; i < count; ++i) {
        projected[i] = corners[i];
        if (camera.Kind == Projection::Central)
            camera.CentralProject(projected[i], projected[i]);
        else if (camera.Kind == Projection::Sphere)
            camera.SphereProject(projected[i], projected[i]);
    }
    for (int i = 0; i < count; ++i)
        camera.PlaneCoords(projected[i], plane[i]);
}

// The same corners through the pixel mapping, column then row of each corner
// in turn: the pixels DrawTriangle fills between. Throws FloatFault.
void ProjectToPixels(const Camera& camera, const PixelMapping& mapping, const Point3D* corners,
                     PixelPoint* pixels, int count);

// Projects, maps and fills one model-space triangle. Throws FloatFault.
void DrawTriangle(const Camera& camera, const PixelMapping& mapping, Picture& image, Point3D p1,
                  Point3D p2, Point3D p3, Colour c);
