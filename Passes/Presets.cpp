/*
 * Holds the table of seven helicoid presets and the operations on it: FindPreset looks a name up
 * in the table, and ApplyPreset or PanelWithPreset copy a preset's three formulas into a panel.
 */
#include "Presets.h"

const std::array<Preset, 7> Presets = {{
    {"right-closed", "pravoúhlá uzavřená", "right closed helicoid", "s*sin(r)", "s*cos(r)", "r"},
    {"oblique-closed", "kosoúhlá uzavřená", "oblique closed helicoid", "s*sin(r)", "s*cos(r)",
     "r+0.8*s-2"},
    {"right-open", "pravoúhlá otevřená", "right open helicoid", "sin(r)+s*cos(r)",
     "cos(r)-s*sin(r)", "r"},
    {"oblique-open", "kosoúhlá otevřená", "oblique open helicoid", "sin(r)+s*cos(r)",
     "cos(r)-s*sin(r)", "r+0.8*s-5"},
    {"cylindrical", "válcová", "cylindrical helicoid", "3*sin(r)", "3*cos(r)", "r+0.8*s-2"},
    {"cyclic-axial", "cyklická osová", "axial cyclic helicoid", "sin(r)*(4+2*cos(s))",
     "cos(r)*(4+2*cos(s))", "0.75*r+2*sin(s)"},
    {"cyclic-normal", "cyklická normální", "normal cyclic helicoid", "1.2*sin(r)+cos(s)",
     "1.2*cos(r)+sin(s)", "r"},
}};

const Preset* FindPreset(std::string_view text)
{
    // A linear search in table order that compares only the Name field, so a key such as
    // "right-closed" finds nothing here.
    for (const Preset& preset : Presets)
        if (preset.Name == text)
            return &preset;
    return nullptr;
}

void ApplyPreset(const Preset& preset, PanelTexts& panel)
{
    // Only the three formula fields change; every other panel text keeps its value.
    panel.FormulaX = preset.FormulaX;
    panel.FormulaY = preset.FormulaY;
    panel.FormulaZ = preset.FormulaZ;
}

PanelTexts PanelWithPreset(const Preset& preset)
{
    // Starts from a default-constructed panel, so all fields except the formulas keep their
    // initial texts.
    PanelTexts panel;
    ApplyPreset(preset, panel);
    return panel;
}
