#pragma once

#include "Presets.h"

#include <string>
#include <string_view>

// The presets by the key a setup file stores (Preset::Key).

// The preset whose key or whose Czech name equals Text exactly, or nullptr.
const Preset* FindPresetByKeyOrName(std::string_view text);

// Every key, in the type list's order, separated by ", ".
std::string PresetKeyList();
