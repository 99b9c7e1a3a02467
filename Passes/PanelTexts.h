#pragma once

#include <string>

// The texts of the control panel's fields at the moment a pass starts, as
// the user typed them (8-bit text). The panel fills it from its controls, the
// command-line tool from its options; the defaults are the panel's initial
// contents.
struct PanelTexts {
    std::string X1 = "-10";
    std::string X2 = "10";
    std::string Y1 = "-12";
    std::string Y2 = "10";
    std::string R1 = "-7";
    std::string R2 = "7";
    std::string S1 = "0";
    std::string S2 = "6.28";
    std::string FormulaX = "s*sin(r)";
    std::string FormulaY = "s*cos(r)";
    std::string FormulaZ = "r";
    std::string Alpha = "30";
    std::string Beta = "25";
    std::string LightAlpha = "60";
    std::string LightBeta = "30";
    std::string EyeDistance = "40";

    bool operator==(const PanelTexts&) const = default;
};
