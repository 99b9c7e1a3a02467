#pragma once

#include "PanelTexts.h"
#include "PixelMapping.h"

#include <optional>
#include <string>

// y2 as the panel shows it after giving the window the picture's
// proportion: fixed notation, two decimals, at least four characters,
// blanks on the left (" 12.00" is "12.00", "-0.50").
std::string Y2Text(double y2);

// The picture-plane window as the panel's four texts give it; nothing when
// a text is too large to read.
std::optional<PlaneWindow> WindowOfTexts(const PanelTexts& panel);
