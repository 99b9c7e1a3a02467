#include "SurfacePick.h"

#include "Scene.h"

#include <array>
#include <cmath>

namespace {

// A corner of a face: where it lies on the picture, and its place in the
// parameter grid (rows along r, cells along s).
struct Corner {
    double X;
    double Y;
    double Row;
    double Cell;
};

// The parameters at At, when the triangle a, b, c holds it.
std::optional<SurfaceParameters> Within(const Corner& a, const Corner& b, const Corner& c,
                                        PixelSpot at, const ParameterGrid& grid)
{
    const double area = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
    if (area == 0 || !std::isfinite(area))
        return std::nullopt;
    const double wb = ((at.X - a.X) * (c.Y - a.Y) - (at.Y - a.Y) * (c.X - a.X)) / area;
    const double wc = ((b.X - a.X) * (at.Y - a.Y) - (b.Y - a.Y) * (at.X - a.X)) / area;
    const double wa = 1 - wb - wc;
    constexpr double Edge = -1e-9;
    if (wa < Edge || wb < Edge || wc < Edge)
        return std::nullopt;
    const double row = wa * a.Row + wb * b.Row + wc * c.Row;
    const double cell = wa * a.Cell + wb * b.Cell + wc * c.Cell;
    return SurfaceParameters{grid.R1 + row * grid.DR, grid.S1 + cell * grid.DS};
}

}  // namespace

std::optional<SurfaceParameters> ParametersAt(const Scene& scene, PixelSpot at)
{
    if (!scene.Complete)
        return std::nullopt;
    const QuadStore& store = scene.Quads;
    // The nearest first: the painter paints it last, over the others.
    for (int k = 0; k < store.Count(); ++k) {
        const Quad& quad = store[k];
        if (quad.Row < 0 || !quad.Painted)
            continue;
        // C0 at (Row, Cell), C1 a cell further, C2 a row and a cell, C3 a
        // row further (QuadBuild.cpp).
        const std::array<std::array<double, 2>, 4> places = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        std::array<Corner, 4> corners;
        for (std::size_t i = 0; i < 4; ++i) {
            const PixelPoint& pixel = store.PixelOf(quad.View, quad.Corner[i]);
            corners[i] = {static_cast<double>(pixel.X), static_cast<double>(pixel.Y),
                          quad.Row + places[i][0], quad.Cell + places[i][1]};
        }
        if (auto found = Within(corners[0], corners[1], corners[2], at, scene.Grid))
            return found;
        if (auto found = Within(corners[2], corners[3], corners[0], at, scene.Grid))
            return found;
    }
    return std::nullopt;
}
