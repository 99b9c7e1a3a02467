#pragma once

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

// The preset whose name equals Text exactly (case and diacritics included),
// or nullptr when no name matches.
const TPreset* FindPreset(std::string_view Text);
