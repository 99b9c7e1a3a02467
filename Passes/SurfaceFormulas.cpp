#include "SurfaceFormulas.h"

#include "ReadParameters.h"

TSurfaceFormulas::TSurfaceFormulas(const TPassInputs& Inputs)
    : x_(Compile(Inputs.FormulaX)), y_(Compile(Inputs.FormulaY)), z_(Compile(Inputs.FormulaZ))
{
}

void TSurfaceFormulas::EvaluateCorner(const TCalculForm& Variables, TPoint3D& Corner,
                                      std::string& ErrorText) const
{
    x_.Run(Variables, Corner.X, ErrorText);
    y_.Run(Variables, Corner.Y, ErrorText);
    z_.Run(Variables, Corner.Z, ErrorText);
}
