#include "SurfaceFormulas.h"

#include "CalculForm.h"
#include "FloatFault.h"
#include "ReadParameters.h"

namespace {

// One coordinate at the current variables, written straight into Value.
void EvaluateCoordinate(TFormula Which, const TCompiledFormula& Formula,
                        const TCalculForm& Variables, double& Value, TFormulaReport& Report)
{
    try {
        Formula.Run(Variables, Value, Report.ErrorText);
    } catch (const FloatFault& fault) {
        Report.NoteFault(Which, fault, Variables.R, Variables.S);
        throw;
    }
    Report.Note(Which);
}

}  // namespace

TSurfaceFormulas::TSurfaceFormulas(const TPassInputs& Inputs)
    : x_(Compile(Inputs.FormulaX)), y_(Compile(Inputs.FormulaY)), z_(Compile(Inputs.FormulaZ))
{
}

void TSurfaceFormulas::EvaluateCorner(const TCalculForm& Variables, TPoint3D& Corner,
                                      TFormulaReport& Report) const
{
    EvaluateCoordinate(TFormula::X, x_, Variables, Corner.X, Report);
    EvaluateCoordinate(TFormula::Y, y_, Variables, Corner.Y, Report);
    EvaluateCoordinate(TFormula::Z, z_, Variables, Corner.Z, Report);
}
