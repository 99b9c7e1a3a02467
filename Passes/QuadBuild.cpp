#include "QuadBuild.h"

#include "Evaluator.h"
#include "Scene.h"
#include "FloatChecks.h"
#include "FormulaReport.h"
#include "SurfaceFormulas.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace {

using BuiltCorner = QuadStore::BuiltCorner;
using BuiltCell = QuadStore::BuiltCell;

// The bits of a parameter: only a corner at exactly the same r and s is the
// same point for certain.
std::uint64_t Bits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The number of steps from start to value, to the nearest: the place of a
// cell in the grid, counted on the parameters the build itself stepped. A
// step that gives no finite count (0, or beyond the range) counts as 0.
std::int32_t StepsFrom(double start, double value, double step)
{
    const double steps = (value - start) / step;
    if (!(std::fabs(steps) < 1e9))
        return 0;
    return static_cast<std::int32_t>(std::lround(steps));
}

// Moves a parameter by one step: one extended add, stored as a double.
void Step(double& variable, double by)
{
    variable = StoreDouble(static_cast<Extended>(variable) + by);
}

void StepBack(double& variable, double by)
{
    variable = StoreDouble(static_cast<Extended>(variable) - by);
}

// The corner at the evaluator's R and S: the point of the first of the
// corners offered that lies at the same R and S and was evaluated without
// a message, or else a point evaluated now.
BuiltCorner TakeCorner(const SurfaceFormulas& formulas, QuadStore& store,
                       const Evaluator& evaluator, FormulaReport& report,
                       std::initializer_list<const BuiltCorner*> offered)
{
    const std::uint64_t r = Bits(evaluator.R);
    const std::uint64_t s = Bits(evaluator.S);
    for (const BuiltCorner* corner : offered)
        if (corner && corner->Plain && corner->R == r && corner->S == s) {
            SurfaceFormulas::NotePlainCorner(report);
            return *corner;
        }
    Point3D point;
    const bool plain = formulas.EvaluateCorner(evaluator, point, report);
    return {r, s, store.AddPoint(point), plain};
}

// Corner i of a cell built before, if there is one.
const BuiltCorner* CornerOf(const BuiltCell* cell, std::size_t i)
{
    return cell ? &(*cell)[i] : nullptr;
}

// One grid cell at the evaluator's (R, S): its four corners around the cell,
// leaving R where it was (up to rounding) and S one step further. The
// corners it shares with the cell before it in the row (C0 and C3 are that
// cell's C1 and C2) and with the cell below it (C0 and C1 are its C3 and
// C2; a row built a second time shares all four) are taken from them when
// they lie at the same R and S, as they do unless rounding moved a step.
void BuildCell(const SurfaceFormulas& formulas, Scene& scene, Evaluator& evaluator,
               FormulaReport& report)
{
    QuadStore& store = scene.Quads;
    QuadStore::BuiltRows& rows = store.Rows();
    // Both stay where they are until this cell joins its row, at the end.
    const std::size_t k = rows.Current.size();
    const BuiltCell* below = k < rows.Last.size() ? &rows.Last[k] : nullptr;
    const BuiltCell* before = k > 0 ? &rows.Current[k - 1] : nullptr;

    Quad& quad = store.Next();
    quad.Row = StepsFrom(scene.Grid.R1, evaluator.R, scene.Grid.DR);
    quad.Cell = StepsFrom(scene.Grid.S1, evaluator.S, scene.Grid.DS);
    quad.Face = {};
    quad.Lines = 0;
    quad.Painted = false;
    quad.View = MongeView::Front;
    BuiltCell cell;
    cell[0] = TakeCorner(formulas, store, evaluator, report,
                         {CornerOf(before, 1), CornerOf(below, 3), CornerOf(below, 0)});
    quad.Depth = SortDepth(store.ModelPoint(cell[0].Point), scene);
    Step(evaluator.S, scene.Grid.DS);
    cell[1] = TakeCorner(formulas, store, evaluator, report, {CornerOf(below, 2), CornerOf(below, 1)});
    Step(evaluator.R, scene.Grid.DR);
    cell[2] = TakeCorner(formulas, store, evaluator, report, {CornerOf(below, 2)});
    StepBack(evaluator.S, scene.Grid.DS);
    cell[3] = TakeCorner(formulas, store, evaluator, report,
                         {CornerOf(before, 2), CornerOf(below, 3)});
    quad.Corner = {cell[0].Point, cell[1].Point, cell[2].Point, cell[3].Point};
    store.Commit();
    rows.Current.push_back(cell);
    StepBack(evaluator.R, scene.Grid.DR);
    Step(evaluator.S, scene.Grid.DS);
}

}  // namespace

// Squared distance of the corner from the eye, the sort key.
double DepthOf(const Point3D& corner, const Point3D& eye)
{
    const Extended dx = static_cast<Extended>(eye.X) - corner.X;
    const Extended dy = static_cast<Extended>(eye.Y) - corner.Y;
    const Extended dz = static_cast<Extended>(eye.Z) - corner.Z;
    return StoreDouble(dx * dx + dy * dy + dz * dz);
}

// A parallel view has its eye at infinity along the picture plane's normal:
// the distance along the line of sight, up to a constant, is minus the
// corner's height over the plane.
double SortDepth(const Point3D& corner, const Scene& scene)
{
    if (scene.Drawing.Projection == ProjectionKind::Central)
        return DepthOf(corner, scene.Frame.Eye);
    const Point3D& normal = scene.Frame.Normal;
    return StoreDouble(-(static_cast<Extended>(normal.X) * corner.X +
                         static_cast<Extended>(normal.Y) * corner.Y +
                         static_cast<Extended>(normal.Z) * corner.Z));
}

void BuildAxisStrip(Scene& scene)
{
    // A strip in the plane x = 0.05, 0.1 wide, from z = -7 to z = 3.5 in
    // pieces of 0.5; its normal points along +x. Points 2i and 2i + 1 lie
    // at z = 0.5 i - 7, at y = -0.05 and y = 0.05.
    QuadStore& store = scene.Quads;
    store.Clear();
    scene.Evaluated = {};
    for (int i = 0; i <= 21; ++i) {
        const double z = 0.5 * i - 7;
        store.AddPoint({0.05, -0.05, z});
        store.AddPoint({0.05, 0.05, z});
    }
    for (int i = 0; i <= 20; ++i) {
        const auto bottom = static_cast<std::uint32_t>(2 * i);
        Quad& quad = store.Next();
        quad.Corner = {bottom, bottom + 1, bottom + 3, bottom + 2};
        quad.Row = -1;
        quad.Cell = i;
        quad.Face = {};
        quad.Lines = 0;
        quad.Painted = false;
        quad.View = MongeView::Front;
        quad.Depth = SortDepth(store.ModelPoint(bottom), scene);
        store.Commit();
    }
}

// Cells from the evaluator's S upward until S passes S2. The loop also ends
// when a cell left S no larger than it found it (a step of 0, or too small
// to move S), and when the store is full.
void BuildRow(const SurfaceFormulas& formulas, Scene& scene, Evaluator& evaluator,
              FormulaReport& report)
{
    QuadStore::BuiltRows& rows = scene.Quads.Rows();
    rows.Last.swap(rows.Current);
    rows.Current.clear();
    while (!scene.Quads.Full()) {
        const double cellStart = evaluator.S;
        BuildCell(formulas, scene, evaluator, report);
        if (evaluator.S > scene.Grid.S2 || !(evaluator.S > cellStart))
            return;
    }
}
