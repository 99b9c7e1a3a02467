#pragma once

#include "PanelTexts.h"

#include <array>
#include <string_view>

// The seven classic helicoids of the type list, in the list's order.
// Texts are UTF-8.
struct Preset {
    std::string_view Name;
    std::string_view FormulaX;
    std::string_view FormulaY;
    std::string_view FormulaZ;
};

extern const std::array<Preset, 7> Presets;

// The panel's initial texts with the preset's three formulas, as choosing
// the preset in the type list leaves the formula fields.
PanelTexts PanelWithPreset(const Preset& preset);
// Puts the preset's three formulas into the panel's formula fields.
void ApplyPreset(const Preset& preset, PanelTexts& panel);

// The preset whose name equals Text exactly (case and diacritics included),
// or nullptr when no name matches.
const Preset* FindPreset(std::string_view text);
