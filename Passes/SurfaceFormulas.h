#pragma once

#include "CompiledFormula.h"
#include "FormulaReport.h"
#include "Point3D.h"

#include <cstdint>
#include <vector>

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
    // A corner evaluated lately, known by the exact bits of its R and S.
    struct KeptCorner {
        std::uint64_t R = 0;
        std::uint64_t S = 0;
        Point3D Value;
        bool Used = false;
    };

    KeptCorner& PlaceOf(std::uint64_t r, std::uint64_t s) const;

    CompiledFormula x_;
    CompiledFormula y_;
    CompiledFormula z_;
    // Neighbouring cells share their corners, so most corners of a grid
    // were evaluated a cell or a row before, and the formulas depend on R
    // and S alone (no other variable is ever set). Corners are kept by
    // their bits, one to a place, the newest staying. Only corners whose
    // three evaluations gave no message are kept: taking one notes a plain
    // point for each formula, as evaluating it would. One that gave a
    // message or faulted is evaluated again, and says so again.
    mutable std::vector<KeptCorner> kept_;
};
