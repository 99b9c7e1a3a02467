#include "ReadParameters.h"

#include "Draw3DCore.h"
#include "ReadNumber.h"
#include "Real48.h"
#include "SpinEditValue.h"

namespace {

// A window or limit field: its number, held by the 48-bit real.
double ReadLimit(const std::string& Text)
{
    return ThroughReal48(ReadNumber(Text));
}

}  // namespace

// Each field is stored as soon as it is read, so a fault at one field leaves
// the fields before it with their new values and the later ones untouched.
TPassInputs ReadParameters(const TPanelTexts& Panel, TDraw3DCore& Draw3D)
{
    Draw3D.X1 = ReadLimit(Panel.EditX1);
    Draw3D.X2 = ReadLimit(Panel.EditX2);
    Draw3D.Y1 = ReadLimit(Panel.EditY1);
    Draw3D.Y2 = ReadLimit(Panel.EditY2);
    Draw3D.R1 = ReadLimit(Panel.EditR1);
    Draw3D.R2 = ReadLimit(Panel.EditR2);
    Draw3D.S1 = ReadLimit(Panel.EditS1);
    Draw3D.S2 = ReadLimit(Panel.EditS2);

    TPassInputs inputs;
    inputs.FormulaX = Panel.EditRovX;
    inputs.FormulaY = Panel.EditRovY;
    inputs.FormulaZ = Panel.EditRovZ;
    inputs.AlfaView = SpinEditValue(Panel.SpinEditAlfa);
    inputs.BetaView = SpinEditValue(Panel.SpinEditBeta);

    // The light angles and the eye distance skip the 48-bit real.
    Draw3D.AlfaLight = ReadNumber(Panel.EditAlfaLight);
    Draw3D.BetaLight = ReadNumber(Panel.EditBetaLight);
    Draw3D.CenterDist = ReadNumber(Panel.EditD);
    return inputs;
}
