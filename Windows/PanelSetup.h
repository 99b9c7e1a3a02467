#pragma once

#include "PictureSetup.h"

class ControlPanel;

// The control panel as a setup, and a setup written into the panel.

// The panel's texts as they stand, the preset its type list shows (none
// unless the text is a preset's name exactly) and View, the view options,
// which have no fields in the panel.
PictureSetup PanelSetup(const ControlPanel& panel, const ViewOptions& view);

// Writes Setup's texts and preset into the panel; draws nothing and runs no
// pass. The type list comes first, since choosing a preset there fills the
// formula fields with the preset's formulas; the setup's own formulas
// replace them after. A setup without a preset leaves the list's text empty.
void FillPanel(ControlPanel& panel, const PictureSetup& setup);
