#pragma once

#include "CompiledFormula.h"
#include "FormulaReport.h"
#include "Point3D.h"

class Evaluator;
struct PassInputs;

// The three coordinate formulas of a pass, x(r,s), y(r,s) and z(r,s), each
// read once when the pass starts and then run at every corner. A run gives
// exactly what evaluating the text gives.
class SurfaceFormulas {
public:
    explicit SurfaceFormulas(const PassInputs& inputs);

    // P(R, S) of the evaluator's variables, written straight into Corner,
    // x first. Report notes what the evaluator said about each formula, or
    // the fault on its way out; the values are the evaluator's either way.
    // True when none of the three evaluations gave a message: the formulas
    // depend on R and S alone (no other variable is ever set), so the point
    // may stand for any corner at the same R and S. Throws FloatFault.
    bool EvaluateCorner(const Evaluator& variables, Point3D& corner, FormulaReport& report) const;

    // Notes a corner taken from such a point in report, as evaluating it
    // again would: a plain point for each formula, and no message.
    static void NotePlainCorner(FormulaReport& report);

private:
    CompiledFormula x_;
    CompiledFormula y_;
    CompiledFormula z_;
};
