/*
 * Compiles the three coordinate formulas once, then evaluates a corner's X, Y and Z in turn, each
 * run noted in the report, with a fault recorded there with r and s before it is rethrown.
 */
#include "SurfaceFormulas.h"

#include "Evaluator.h"
#include "FloatFault.h"
#include "ReadParameters.h"

namespace {

// One coordinate at the current variables, written straight into Value.
void EvaluateCoordinate(Coordinate which, const CompiledFormula& formula,
                        const Evaluator& variables, double& value, FormulaReport& report)
{
    try {
        formula.Run(variables, value, report.Message);
    } catch (const FloatFault& fault) {
        report.NoteFault(which, fault, variables.R, variables.S);
        throw;
    }
    report.Note(which);
}

}  // namespace

SurfaceFormulas::SurfaceFormulas(const PassInputs& inputs)
    : x_(Compile(inputs.FormulaX)), y_(Compile(inputs.FormulaY)), z_(Compile(inputs.FormulaZ))
{
}

bool SurfaceFormulas::EvaluateCorner(const Evaluator& variables, Point3D& corner,
                                     FormulaReport& report) const
{
    bool plain = true;
    EvaluateCoordinate(Coordinate::X, x_, variables, corner.X, report);
    // Message is read after each coordinate, so a message left by X or Y counts even if a later
    // run changes it.
    plain = plain && !report.Message;
    EvaluateCoordinate(Coordinate::Y, y_, variables, corner.Y, report);
    plain = plain && !report.Message;
    EvaluateCoordinate(Coordinate::Z, z_, variables, corner.Z, report);
    return plain && !report.Message;
}

void SurfaceFormulas::NotePlainCorner(FormulaReport& report)
{
    // Clears the message and notes all three coordinates, as a corner whose runs left no message
    // would have.
    report.Message.reset();
    report.Note(Coordinate::X);
    report.Note(Coordinate::Y);
    report.Note(Coordinate::Z);
}
