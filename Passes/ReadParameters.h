#pragma once

#include "PanelTexts.h"

#include <string>

struct Scene;

// The values a pass keeps for itself; the rest goes into the view state.
struct PassInputs {
    std::string FormulaX;
    std::string FormulaY;
    std::string FormulaZ;
    double Alpha = 0;  // degrees
    double Beta = 0;  // degrees
};

// Copies the panel into the view state (X1 … S2, LightAlpha, LightBeta,
// EyeDistance) and into the pass inputs, in the panel's fixed order. A fault
// leaves the fields stored before it with their new values.
PassInputs ReadParameters(const PanelTexts& panel, Scene& scene);
