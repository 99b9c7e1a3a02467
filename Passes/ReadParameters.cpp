#include "ReadParameters.h"

#include "Scene.h"
#include "ReadNumber.h"
#include "Real48.h"
#include "SpinEditValue.h"

namespace {

// A window or limit field: its number, held by the 48-bit real.
double ReadLimit(const std::string& text)
{
    return ThroughReal48(ReadNumber(text));
}

}  // namespace

// Each field is stored as soon as it is read, so a fault at one field leaves
// the fields before it with their new values and the later ones untouched.
PassInputs ReadParameters(const PanelTexts& panel, Scene& scene)
{
    scene.Window.X1 = ReadLimit(panel.X1);
    scene.Window.X2 = ReadLimit(panel.X2);
    scene.Window.Y1 = ReadLimit(panel.Y1);
    scene.Window.Y2 = ReadLimit(panel.Y2);
    scene.Grid.R1 = ReadLimit(panel.R1);
    scene.Grid.R2 = ReadLimit(panel.R2);
    scene.Grid.S1 = ReadLimit(panel.S1);
    scene.Grid.S2 = ReadLimit(panel.S2);

    PassInputs inputs;
    inputs.FormulaX = panel.FormulaX;
    inputs.FormulaY = panel.FormulaY;
    inputs.FormulaZ = panel.FormulaZ;
    inputs.Alpha = SpinEditValue(panel.Alpha);
    inputs.Beta = SpinEditValue(panel.Beta);

    // The light angles and the eye distance skip the 48-bit real.
    scene.Lighting.Alpha = ReadNumber(panel.LightAlpha);
    scene.Lighting.Beta = ReadNumber(panel.LightBeta);
    scene.EyeDistance = ReadNumber(panel.EyeDistance);
    return inputs;
}
