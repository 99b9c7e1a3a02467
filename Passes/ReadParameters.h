#pragma once

#include "PanelTexts.h"

#include <string>

class TDraw3DCore;

// The values a pass keeps for itself; the rest goes into the view state.
struct TPassInputs {
    std::string FormulaX;
    std::string FormulaY;
    std::string FormulaZ;
    double AlfaView = 0;  // degrees
    double BetaView = 0;  // degrees
};

// Copies the panel into the view state (X1 … S2, AlfaLight, BetaLight,
// CenterDist) and into the pass inputs, in the panel's fixed order. A fault
// leaves the fields stored before it with their new values.
TPassInputs ReadParameters(const TPanelTexts& Panel, TDraw3DCore& Draw3D);
