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
    // Throws FloatFault.
    void EvaluateCorner(const Evaluator& variables, Point3D& corner,
                        FormulaReport& report) const;

private:
    CompiledFormula x_;
    CompiledFormula y_;
    CompiledFormula z_;
};
