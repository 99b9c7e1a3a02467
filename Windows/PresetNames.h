#pragma once

#include "Presets.h"

#include <QString>

// The presets as the type list shows them, in the interface's language.
// What a pass reads and what a setup file stores do not depend on these
// names: a setup keeps the preset's key.

// The name Preset has in the type list.
QString PresetShownName(const Preset& preset);

// The preset whose shown name equals Text exactly (case and diacritics
// included), or nullptr.
const Preset* FindShownPreset(const QString& text);
