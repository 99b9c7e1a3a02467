#include "Scene.h"

// Model-space triangle to painted pixels: project, take picture-plane
// coordinates, map to pixels, fill.

void Scene::PlaneCorners(const Point3D* corners, PlanePoint* plane, int count) const
{
    // Each stage runs over every corner before the next stage starts, so a
    // fault is always that of the earliest stage that fails.
    Point3D projected[3];
    for (int i = 0; i < count; ++i) {
        projected[i] = corners[i];
        // Kinds other than 2 and 3 (0, 1 and anything above 3) leave the
        // corner where it is, which PlaneCoords turns into a parallel view.
        if (Projection == 2)
            CentralProject(projected[i], projected[i]);
        else if (Projection == 3)
            SphereProject(projected[i], projected[i]);
    }
    for (int i = 0; i < count; ++i)
        PlaneCoords(projected[i], plane[i]);
}

void Scene::ProjectToPixels(const Point3D* corners, PixelPoint* pixels, int count) const
{
    PlanePoint plane[3];
    PlaneCorners(corners, plane, count);
    // Column then row of each corner in turn.
    for (int i = 0; i < count; ++i) {
        pixels[i].X = ScreenX(plane[i].U);
        pixels[i].Y = ScreenY(plane[i].V);
    }
}

void Scene::DrawTriangle(Point3D p1, Point3D p2, Point3D p3, Colour c)
{
    const Point3D corners[3] = {p1, p2, p3};
    PixelPoint pixels[3];
    ProjectToPixels(corners, pixels, 3);
    FillTriangle(pixels[0], pixels[1], pixels[2], c);
}
