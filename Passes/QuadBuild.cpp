// Building the quad store: the axis strip and the rows of grid cells.
#include "SurfacePass.h"

#include "CalculForm.h"
#include "Draw3DCore.h"
#include "FloatChecks.h"
#include "FloatFault.h"
#include "FormulaReport.h"
#include "QuadStore.h"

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

// One coordinate at the current evaluator variables, written straight into
// Value. The report notes the evaluator's message, or the fault on its way
// out; the value is the evaluator's either way.
void EvaluateCoordinate(TFormula Which, const std::string& Formula, const TCalculForm& CalculForm,
                        double& Value, TFormulaReport& Report)
{
    try {
        CalculForm.Evaluate(Formula, Value, Report.ErrorText);
    } catch (const FloatFault& fault) {
        Report.NoteFault(Which, fault, CalculForm.R, CalculForm.S);
        throw;
    }
    Report.Note(Which);
}

// P(R, S) of the current evaluator variables, written straight into Corner.
void EvaluateCorner(const TPassInputs& Inputs, const TCalculForm& CalculForm, TPoint3D& Corner,
                    TFormulaReport& Report)
{
    EvaluateCoordinate(TFormula::X, Inputs.FormulaX, CalculForm, Corner.X, Report);
    EvaluateCoordinate(TFormula::Y, Inputs.FormulaY, CalculForm, Corner.Y, Report);
    EvaluateCoordinate(TFormula::Z, Inputs.FormulaZ, CalculForm, Corner.Z, Report);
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
void BuildCell(const TPassInputs& Inputs, TDraw3DCore& Draw3D, TCalculForm& CalculForm,
               TFormulaReport& Report)
{
    TQuad& quad = Quads[QuadCount];
    EvaluateCorner(Inputs, CalculForm, quad.Corner[0], Report);
    SetDepth(quad, Draw3D.Eye);
    Step(CalculForm.S, Draw3D.DS);
    EvaluateCorner(Inputs, CalculForm, quad.Corner[1], Report);
    Step(CalculForm.R, Draw3D.DR);
    EvaluateCorner(Inputs, CalculForm, quad.Corner[2], Report);
    StepBack(CalculForm.S, Draw3D.DS);
    EvaluateCorner(Inputs, CalculForm, quad.Corner[3], Report);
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
void BuildRow(const TPassInputs& Inputs, TDraw3DCore& Draw3D, TCalculForm& CalculForm,
              TFormulaReport& Report)
{
    while (!QuadStoreFull()) {
        const double cellStart = CalculForm.S;
        BuildCell(Inputs, Draw3D, CalculForm, Report);
        if (CalculForm.S > Draw3D.S2 || !(CalculForm.S > cellStart))
            return;
    }
}
