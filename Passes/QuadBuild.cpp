// Building the quad store: the axis strip and the rows of grid cells.
#include "SurfacePass.h"

#include "CalculForm.h"
#include "Draw3DCore.h"
#include "FloatChecks.h"
#include "FormulaReport.h"
#include "QuadStore.h"
#include "SurfaceFormulas.h"

namespace {

// Squared distance of Corner[0] from the eye, the sort key.
void SetDepth(TQuad& Quad, const TPoint3D& Eye)
{
    const TPoint3D& corner = Quad.Corner[0];
    const Extended dx = static_cast<Extended>(Eye.X) - corner.X;
    const Extended dy = static_cast<Extended>(Eye.Y) - corner.Y;
    const Extended dz = static_cast<Extended>(Eye.Z) - corner.Z;
    Quad.Depth = StoreDouble(dx * dx + dy * dy + dz * dz);
}

// Moves a parameter by one step: one extended add, stored as a double.
void Step(double& Variable, double By)
{
    Variable = StoreDouble(static_cast<Extended>(Variable) + By);
}

void StepBack(double& Variable, double By)
{
    Variable = StoreDouble(static_cast<Extended>(Variable) - By);
}

// One grid cell at the evaluator's (R, S): its four corners around the cell,
// leaving R where it was (up to rounding) and S one step further.
void BuildCell(const TSurfaceFormulas& Formulas, TDraw3DCore& Draw3D, TCalculForm& CalculForm,
               TFormulaReport& Report)
{
    TQuad& quad = Quads[QuadCount];
    quad.Paint = {};
    Formulas.EvaluateCorner(CalculForm, quad.Corner[0], Report);
    SetDepth(quad, Draw3D.Eye);
    Step(CalculForm.S, Draw3D.DS);
    Formulas.EvaluateCorner(CalculForm, quad.Corner[1], Report);
    Step(CalculForm.R, Draw3D.DR);
    Formulas.EvaluateCorner(CalculForm, quad.Corner[2], Report);
    StepBack(CalculForm.S, Draw3D.DS);
    Formulas.EvaluateCorner(CalculForm, quad.Corner[3], Report);
    ++QuadCount;
    StepBack(CalculForm.R, Draw3D.DR);
    Step(CalculForm.S, Draw3D.DS);
}

}  // namespace

void BuildAxisStrip(const TDraw3DCore& Draw3D)
{
    // A strip in the plane x = 0.05, 0.1 wide, from z = -7 to z = 3.5 in
    // pieces of 0.5; its normal points along +x.
    for (int i = 0; i <= 20; ++i) {
        const double z0 = 0.5 * i - 7;
        const double z1 = 0.5 * (i + 1) - 7;
        TQuad& quad = Quads[i];
        quad.Paint = {};
        quad.Corner[0] = {0.05, -0.05, z0};
        quad.Corner[1] = {0.05, 0.05, z0};
        quad.Corner[2] = {0.05, 0.05, z1};
        quad.Corner[3] = {0.05, -0.05, z1};
        SetDepth(quad, Draw3D.Eye);
    }
    QuadCount = 21;
}

// Cells from the evaluator's S upward until S passes S2. The loop also ends
// when a cell left S no larger than it found it (a step of 0, or too small
// to move S), and when the store is full.
void BuildRow(const TSurfaceFormulas& Formulas, TDraw3DCore& Draw3D, TCalculForm& CalculForm,
              TFormulaReport& Report)
{
    while (!QuadStoreFull()) {
        const double cellStart = CalculForm.S;
        BuildCell(Formulas, Draw3D, CalculForm, Report);
        if (CalculForm.S > Draw3D.S2 || !(CalculForm.S > cellStart))
            return;
    }
}
