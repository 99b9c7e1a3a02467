#pragma once

#include "Presets.h"

#include <string>
#include <string_view>

// The presets by a stable, language-neutral key, such as "right-closed" for
// "pravoúhlá uzavřená": what a setup file stores, so that a file does not
// depend on the names the type list shows.

// The key of Preset, one of the entries of Presets.
std::string_view PresetKey(const Preset& preset);

// The preset whose key or whose name in the type list equals Text exactly,
// or nullptr.
const Preset* FindPresetByKeyOrName(std::string_view text);

// Every key, in the type list's order, separated by ", ".
std::string PresetKeyList();
