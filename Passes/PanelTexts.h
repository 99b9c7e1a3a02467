#pragma once

#include <string>

// The texts of the control panel's fields at the moment a pass starts, as
// the user typed them (8-bit text). The panel fills it from its controls, the
// command-line tool from its options; the defaults are the panel's initial
// contents.
struct TPanelTexts {
    std::string EditX1 = "-10";
    std::string EditX2 = "10";
    std::string EditY1 = "-12";
    std::string EditY2 = "10";
    std::string EditR1 = "-7";
    std::string EditR2 = "7";
    std::string EditS1 = "0";
    std::string EditS2 = "6.28";
    std::string EditRovX = "s*sin(r)";
    std::string EditRovY = "s*cos(r)";
    std::string EditRovZ = "r";
    std::string SpinEditAlfa = "30";
    std::string SpinEditBeta = "25";
    std::string EditAlfaLight = "60";
    std::string EditBetaLight = "30";
    std::string EditD = "40";
};
