#pragma once

#include "PanelTexts.h"

#include <array>
#include <string_view>

// The seven classic helicoids of the type list, in the list's order.
// Texts are UTF-8.
struct TPreset {
    std::string_view Name;
    std::string_view FormulaX;
    std::string_view FormulaY;
    std::string_view FormulaZ;
};

extern const std::array<TPreset, 7> Presets;

// The panel's initial texts with the preset's three formulas, as choosing
// the preset in the type list leaves the formula fields.
TPanelTexts PanelWithPreset(const TPreset& Preset);
// Puts the preset's three formulas into the panel's formula fields.
void ApplyPreset(const TPreset& Preset, TPanelTexts& Panel);

// The preset whose name equals Text exactly (case and diacritics included),
// or nullptr when no name matches.
const TPreset* FindPreset(std::string_view Text);
