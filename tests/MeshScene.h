#pragma once

// A small scene for the drawing styles, built by hand: seen from straight
// above in a parallel view, a 4 x 4 grid of flat cells, 2 units each, over
// x and y from 1 to 9 at z = 0, and one cell at z = 1 over x and y from 4
// to 6, nearer the eye, which hides the grid lines x = 5 and y = 5 where it
// lies. The picture is 100 x 100 pixels, 10 to a unit: the point (x, y)
// lands on column 10 x and row 100 - 10 y. The light falls straight down
// on the cells' upper side, which is their back (orange, fully lit).

#include "MongeSheet.h"
#include "QuadSort.h"
#include "Scene.h"
#include "StoreRecords.h"

#include <cstdint>

namespace mesh_scene {

inline constexpr Colour LitBack{255, 188, 112};
inline constexpr Colour White{255, 255, 255};
inline constexpr Colour Black{0, 0, 0};

inline void AddCell(Scene& scene, double x0, double y0, double size, double z, std::int32_t row,
                    std::int32_t cell)
{
    Quad& quad = AddRecord(scene.Quads, {Point3D{x0, y0, z}, Point3D{x0, y0 + size, z},
                                         Point3D{x0 + size, y0 + size, z}, Point3D{x0 + size, y0, z}},
                           -z);
    quad.Row = row;
    quad.Cell = cell;
}

// The scene in a style, sorted for the painter.
inline void Build(Scene& scene, SurfaceStyle style, int lineEvery = 1)
{
    scene = {};
    scene.Drawing = {ProjectionKind::Parallel, style, lineEvery};
    scene.Frame = SheetCamera();
    scene.Mapping.SetWindow(100, 100, 0, 10, 0, 10);
    scene.Lighting.Direction = {0, 0, 1};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            AddCell(scene, 1 + 2 * i, 1 + 2 * j, 2, 0, i, j);
    AddCell(scene, 4, 4, 2, 1, 0, 0);
    SortQuads(scene.Quads, 0, scene.Quads.Count() - 1);
}

// Where a point of the plane z = 0 lands, in pixels.
inline int Column(double x)
{
    return static_cast<int>(10 * x);
}
inline int Row(double y)
{
    return static_cast<int>(100 - 10 * y);
}

}  // namespace mesh_scene
