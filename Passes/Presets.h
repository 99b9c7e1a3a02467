#pragma once

#include "PanelTexts.h"

#include <array>
#include <string_view>

// The seven classic helicoids of the type list, in the list's order, each
// said once: its key, its names and its three formulas. Texts are UTF-8.
struct Preset {
    // What a setup file stores, such as "right-closed": stable and the same
    // in every language, so that a file does not depend on the names the
    // type list shows.
    std::string_view Key;
    // The name in Czech, the program's first language: the type list shows
    // it when no other language is chosen, and setup files and the command
    // line take it as well as the key.
    std::string_view Name;
    // The name the type list shows in English.
    std::string_view EnglishName;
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

// The preset whose Czech name equals Text exactly (case and diacritics
// included), or nullptr when no name matches.
const Preset* FindPreset(std::string_view text);
