#pragma once

#include "PanelTexts.h"
#include "Presets.h"
#include "ViewOptions.h"

// Everything that decides a picture: the panel's texts as typed, the preset
// chosen in the type list and the view options. A plain value: it can be
// saved, compared, kept for undo and handed to a pass.
struct PictureSetup {
    PanelTexts Panel;
    // An entry of Presets, or nullptr when the type list shows no preset.
    // The panel starts with the first.
    const Preset* ChosenPreset = &Presets.front();
    ViewOptions View;

    bool operator==(const PictureSetup&) const = default;
};
