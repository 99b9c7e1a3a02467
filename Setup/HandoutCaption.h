#pragma once

#include "HandoutLayout.h"
#include "PictureSetup.h"

#include <string>
#include <string_view>

// The words of a handout's caption around the setup's texts. The defaults
// are English; the window passes its translations. In a pattern, %1 and %2
// stand for the texts put in.
struct CaptionWords {
    std::string Limits = "from %1 to %2";
    std::string Projection = "Projection";
    std::string Style = "Style";
    std::string ViewAngles = "View angles";
    std::string Angles = "horizontal %1\xC2\xB0, vertical %2\xC2\xB0";
    std::string EyeDistance = "Eye distance";
    std::string Light = "Light";
    std::string Central = "central";
    std::string Parallel = "parallel";
    std::string Monge = "Monge sheet";
    std::string Shaded = "shaded";
    std::string ShadedLines = "shaded, with mesh lines";
    std::string Lines = "mesh lines";
    std::string Axis = "Axis";
    std::string AxisLine = "dash-dot line";
    std::string AxisNone = "not drawn";
    std::string MongeSide = "Monge sheet with side view";
    std::string Points = "Points (r, s)";
    std::string Point = "%1 (%2, %3)";
};

// The caption of the picture a setup draws: the three formulas exactly as
// typed across the page; the limits of r and s, the projection and the
// style in one column, with the axis where it is not drawn as the
// projection draws it by default (the strip; on a Monge sheet, o₁ and
// o₂) and the marked points when there are any; the view angles, the
// eye's distance and the light in the other, but for a Monge sheet, whose
// views do not depend on the angles or the eye, the light alone; and the
// title. The panel's texts are put in as typed, but for
// what a page cannot show: a byte that is not UTF-8 and a control character
// become U+FFFD.
HandoutCaption CaptionOf(const PictureSetup& setup, std::string_view title,
                         const CaptionWords& words = {});

// Text as a page can show it: UTF-8 with every byte that begins no
// well-formed sequence, and every control character, replaced by U+FFFD.
std::string ShowableText(std::string_view text);
