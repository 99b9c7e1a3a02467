#include "QuadBuild.h"

#include "Evaluator.h"
#include "Scene.h"
#include "FloatChecks.h"
#include "FormulaReport.h"
#include "SurfaceFormulas.h"

namespace {

void SetDepth(Quad& quad, const Point3D& eye)
{
    quad.Depth = DepthOf(quad.Corner[0], eye);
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
    formulas.EvaluateCorner(evaluator, quad.Corner[0], report);
    SetDepth(quad, scene.Frame.Eye);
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
        SetDepth(quad, scene.Frame.Eye);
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
