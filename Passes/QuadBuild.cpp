#include "QuadBuild.h"

#include "Evaluator.h"
#include "Scene.h"
#include "FloatChecks.h"
#include "FormulaReport.h"
#include "SurfaceFormulas.h"

#include <cmath>
#include <cstdint>

namespace {

void SetDepth(Quad& quad, const Scene& scene)
{
    quad.Depth = SortDepth(quad.Corner[0], scene);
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

// One grid cell at the evaluator's (R, S): its four corners around the cell,
// leaving R where it was (up to rounding) and S one step further.
void BuildCell(const SurfaceFormulas& formulas, Scene& scene, Evaluator& evaluator,
               FormulaReport& report)
{
    Quad& quad = scene.Quads.Next();
    quad.Paint = {};
    quad.Row = StepsFrom(scene.Grid.R1, evaluator.R, scene.Grid.DR);
    quad.Cell = StepsFrom(scene.Grid.S1, evaluator.S, scene.Grid.DS);
    formulas.EvaluateCorner(evaluator, quad.Corner[0], report);
    SetDepth(quad, scene);
    Step(evaluator.S, scene.Grid.DS);
    formulas.EvaluateCorner(evaluator, quad.Corner[1], report);
    Step(evaluator.R, scene.Grid.DR);
    formulas.EvaluateCorner(evaluator, quad.Corner[2], report);
    StepBack(evaluator.S, scene.Grid.DS);
    formulas.EvaluateCorner(evaluator, quad.Corner[3], report);
    scene.Quads.Commit();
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
    // pieces of 0.5; its normal points along +x.
    scene.Quads.Clear();
    for (int i = 0; i <= 20; ++i) {
        const double z0 = 0.5 * i - 7;
        const double z1 = 0.5 * (i + 1) - 7;
        Quad& quad = scene.Quads.Next();
        quad.Paint = {};
        quad.Corner[0] = {0.05, -0.05, z0};
        quad.Corner[1] = {0.05, 0.05, z0};
        quad.Corner[2] = {0.05, 0.05, z1};
        quad.Corner[3] = {0.05, -0.05, z1};
        quad.Row = -1;
        quad.Cell = i;
        SetDepth(quad, scene);
        scene.Quads.Commit();
    }
}

// Cells from the evaluator's S upward until S passes S2. The loop also ends
// when a cell left S no larger than it found it (a step of 0, or too small
// to move S), and when the store is full.
void BuildRow(const SurfaceFormulas& formulas, Scene& scene, Evaluator& evaluator,
              FormulaReport& report)
{
    while (!scene.Quads.Full()) {
        const double cellStart = evaluator.S;
        BuildCell(formulas, scene, evaluator, report);
        if (evaluator.S > scene.Grid.S2 || !(evaluator.S > cellStart))
            return;
    }
}
