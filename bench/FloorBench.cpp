#include "Camera.h"
#include "Evaluator.h"
#include "PassHost.h"
#include "Picture.h"
#include "PixelMapping.h"
#include "Raster.h"
#include "Scene.h"
#include "SurfacePass.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// The floor: the least work that draws the default surface, x = s sin r,
// y = s cos r, z = r, in plain double and without any check. It evaluates
// each grid point once, projects it once, shades and sorts the cells by the
// squared distance of their first corner from the eye, and fills each as
// two triangles with the raster's own fill. It is a yardstick, not a second
// renderer: no axis strip, no extra row, no faults, and its picture is only
// close to the pass's. Each case runs the floor and the real pass side by
// side ("BM_Floor/<case>/floor" and ".../pass"); bench/floor-table.sh
// prints the pass as a multiple of the floor.

namespace {

// One case: the grid's cells, the picture's size and the plane window.
struct FloorCase {
    int StepsR = 80;
    int StepsS = 20;
    int Width = PictureWidth;
    int Height = PictureHeight;
    double X1 = -10, X2 = 10, Y1 = -12, Y2 = 10;
};

struct FloorPoint {
    double X, Y, Z;
    PixelPoint Pixel;
};

struct FloorCell {
    double Depth;
    int Corner;  // the grid index of its first corner
    Colour Face;
};

// The floor's picture of the case, drawn into image. Points and cells are
// the caller's, so that repeated runs reuse their memory as a pass does.
void FloorPass(const FloorCase& c, Picture& image, std::vector<FloorPoint>& points,
               std::vector<FloorCell>& cells)
{
    Camera camera;
    camera.SetViewPoint(30, 25, 40);
    PixelMapping mapping;
    mapping.SetWindow(c.Width, c.Height, c.X1, c.X2, c.Y1, c.Y2);
    Point3D light;
    SetLight(light, 60, 30);
    const Point3D& e = camera.Eye;
    const Point3D& n = camera.Normal;
    const double normalDotEye = n.X * e.X + n.Y * e.Y + n.Z * e.Z;

    // Every grid point, evaluated and projected once.
    const int columns = c.StepsS + 1;
    const double dr = 14.0 / c.StepsR;
    const double ds = 6.28 / c.StepsS;
    points.resize(static_cast<std::size_t>((c.StepsR + 1) * columns));
    for (int i = 0; i <= c.StepsR; ++i)
        for (int j = 0; j < columns; ++j) {
            const double r = -7 + i * dr;
            const double s = j * ds;
            FloorPoint& p = points[static_cast<std::size_t>(i * columns + j)];
            p = {s * std::sin(r), s * std::cos(r), r, {}};
            const double t = -normalDotEye /
                             (n.X * (p.X - e.X) + n.Y * (p.Y - e.Y) + n.Z * (p.Z - e.Z));
            const double qx = e.X + t * (p.X - e.X);
            const double qy = e.Y + t * (p.Y - e.Y);
            const double qz = e.Z + t * (p.Z - e.Z);
            const double u = camera.UX * qx + camera.UY * qy + camera.UZ * qz;
            const double v = camera.VX * qx + camera.VY * qy + camera.VZ * qz;
            p.Pixel = {static_cast<std::int32_t>(std::lrint(mapping.ScaleX * u + mapping.OffsetX)),
                       static_cast<std::int32_t>(std::lrint(mapping.OffsetY - mapping.ScaleY * v))};
        }

    // Every cell shaded: the side the eye sees, lit by the light's cosine.
    cells.clear();
    for (int i = 0; i < c.StepsR; ++i)
        for (int j = 0; j < c.StepsS; ++j) {
            const int k = i * columns + j;
            const FloorPoint& p0 = points[static_cast<std::size_t>(k)];
            const FloorPoint& p1 = points[static_cast<std::size_t>(k + 1)];
            const FloorPoint& p2 = points[static_cast<std::size_t>(k + columns + 1)];
            const double ax = p2.X - p1.X, ay = p2.Y - p1.Y, az = p2.Z - p1.Z;
            const double bx = p0.X - p1.X, by = p0.Y - p1.Y, bz = p0.Z - p1.Z;
            const double nx = ay * bz - by * az, ny = az * bx - ax * bz, nz = ax * by - bx * ay;
            const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
            const bool front = (e.X - p1.X) * nx + (e.Y - p1.Y) * ny + (e.Z - p1.Z) * nz > 0;
            double cosine = (light.X * nx + light.Y * ny + light.Z * nz) / length;
            if (front ? !(cosine > 0) : !(cosine < 0))
                cosine = 0;
            const Colour base = front ? Colour{143, 235, 255} : Colour{255, 188, 112};
            const auto shade = [cosine](std::uint8_t value) {
                return static_cast<std::uint8_t>(std::fabs(cosine) * value);
            };
            const double dx = e.X - p0.X, dy = e.Y - p0.Y, dz = e.Z - p0.Z;
            cells.push_back({dx * dx + dy * dy + dz * dz, k,
                             {shade(base.Red), shade(base.Green), shade(base.Blue)}});
        }

    // Farthest first.
    std::sort(cells.begin(), cells.end(),
              [](const FloorCell& a, const FloorCell& b) { return a.Depth > b.Depth; });
    ClearPicture(image, Colour{255, 255, 230});
    const PixelBox whole{0, 0, c.Width - 1, c.Height - 1};
    for (const FloorCell& cell : cells) {
        const auto at = [&points, &cell](int offset) {
            return points[static_cast<std::size_t>(cell.Corner + offset)].Pixel;
        };
        const PixelPoint p0 = at(0), p1 = at(1), p2 = at(columns + 1), p3 = at(columns);
        FillTrianglePair(image, {p0, p1, p2}, {p2, p3, p0}, cell.Face, whole);
    }
}

void RunFloor(benchmark::State& state, FloorCase c)
{
    Picture image(c.Width, c.Height);
    std::vector<FloorPoint> points;
    std::vector<FloorCell> cells;
    for (auto _ : state)
        FloorPass(c, image, points, cells);
    state.counters["quads"] = static_cast<double>(cells.size());
    state.counters["bytes_per_quad"] =
        static_cast<double>(points.capacity() * sizeof(FloorPoint) +
                            cells.capacity() * sizeof(FloorCell)) /
        static_cast<double>(cells.size());
}

// The panel of the case: the default surface in the case's window.
PanelTexts PanelOf(const FloorCase& c)
{
    PanelTexts panel;
    panel.X1 = std::to_string(c.X1);
    panel.X2 = std::to_string(c.X2);
    panel.Y1 = std::to_string(c.Y1);
    panel.Y2 = std::to_string(c.Y2);
    return panel;
}

// The real surface pass of the case, repeated on one scene. Evaluating, it
// forgets the corners the last pass kept, as a pass with new formulas does;
// otherwise it takes them, as a drag does.
void RunPass(benchmark::State& state, FloorCase c, bool evaluating)
{
    const PanelTexts panel = PanelOf(c);
    Scene scene;
    scene.Grid.StepsR = c.StepsR;
    scene.Grid.StepsS = c.StepsS;
    Picture image(c.Width, c.Height);
    Evaluator evaluator;
    NullPassHost host;
    for (auto _ : state) {
        if (evaluating)
            scene.Evaluated = {};
        DrawSurface(panel, scene, image, evaluator, host);
    }
    state.counters["quads"] = scene.Quads.Count();
    // What the store holds for its records, points, order and pixels.
    state.counters["bytes_per_quad"] =
        static_cast<double>(scene.Quads.BytesHeld()) / scene.Quads.Count();
}

// The window of a picture of width x height in its proportions, as the
// sized passes of PassBench have it.
FloorCase Sized(int stepsR, int stepsS, int width, int height)
{
    return {stepsR, stepsS, width, height, -10, 10, -12, -12 + 20.0 * height / width};
}

void Register(const std::string& name, FloorCase c, bool evaluating = true)
{
    benchmark::RegisterBenchmark(("BM_Floor/" + name + "/floor").c_str(), RunFloor, c)
        ->Unit(benchmark::kMillisecond);
    if (!evaluating)
        benchmark::RegisterBenchmark(("BM_Floor/" + name + "/pass-view-only").c_str(), RunPass, c,
                                     false)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_Floor/" + name + "/pass").c_str(), RunPass, c, true)
        ->Unit(benchmark::kMillisecond);
}

const bool FloorCasesRegistered = [] {
    Register("Defaults", FloorCase{}, false);
    Register("Steps400x100", Sized(400, 100, PictureWidth, PictureHeight));
    Register("Steps1000x1000", Sized(1000, 1000, PictureWidth, PictureHeight));
    Register("Picture2000x2400", Sized(80, 20, 2000, 2400));
    return true;
}();

}  // namespace
