#include "Presets.h"

const std::array<TPreset, 7> Presets = {{
    {"pravoúhlá uzavřená", "s*sin(r)", "s*cos(r)", "r"},
    {"kosoúhlá uzavřená", "s*sin(r)", "s*cos(r)", "r+0.8*s-2"},
    {"pravoúhlá otevřená", "sin(r)+s*cos(r)", "cos(r)-s*sin(r)", "r"},
    {"kosoúhlá otevřená", "sin(r)+s*cos(r)", "cos(r)-s*sin(r)", "r+0.8*s-5"},
    {"válcová", "3*sin(r)", "3*cos(r)", "r+0.8*s-2"},
    {"cyklická osová", "sin(r)*(4+2*cos(s))", "cos(r)*(4+2*cos(s))", "0.75*r+2*sin(s)"},
    {"cyklická normální", "1.2*sin(r)+cos(s)", "1.2*cos(r)+sin(s)", "r"},
}};

const TPreset* FindPreset(std::string_view Text)
{
    for (const TPreset& preset : Presets)
        if (preset.Name == Text)
            return &preset;
    return nullptr;
}

void ApplyPreset(const TPreset& Preset, TPanelTexts& Panel)
{
    Panel.EditRovX = Preset.FormulaX;
    Panel.EditRovY = Preset.FormulaY;
    Panel.EditRovZ = Preset.FormulaZ;
}

TPanelTexts PanelWithPreset(const TPreset& Preset)
{
    TPanelTexts panel;
    ApplyPreset(Preset, panel);
    return panel;
}
