#pragma once

#include "PanelTexts.h"

#include <span>
#include <string>

// The control panel's fields, each a text of PanelTexts. Whoever shows or
// edits the panel (the window, a test, a web page) names a field by these.
enum class PanelField {
    EyeDistance,
    LightAlpha,
    LightBeta,
    X1,
    X2,
    Y1,
    Y2,
    FormulaX,
    FormulaY,
    FormulaZ,
    R1,
    R2,
    S1,
    S2,
    Alpha,
    Beta,
};

// A field, the text of PanelTexts it edits and its name ("X1", "FormulaX").
struct PanelFieldEntry {
    PanelField Field;
    std::string PanelTexts::*Text;
    const char* Name;
};

// Every field once, in the panel's order from top to bottom: the line edits
// as they are tabbed through, then the two view angles.
std::span<const PanelFieldEntry> PanelFields();

std::string& TextOf(PanelTexts& panel, PanelField field);
const std::string& TextOf(const PanelTexts& panel, PanelField field);

// The fields whose every change draws the picture: the view angles.
bool DrawsOnChange(PanelField field);
// The fields whose leaving gives y2 the picture's proportion: x1, x2, y1.
bool KeepsProportion(PanelField field);

