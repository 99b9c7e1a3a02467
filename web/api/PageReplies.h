#pragma once

#include "HandoutCaption.h"
#include "MessageTable.h"
#include "PanelField.h"

#include <string>
#include <string_view>

class Workbench;

// The replies to the page's questions about the workbench, as JSON text
// (web-protocol.md), their texts in Language.

// How Field's text, as the setup holds it, is read: {reading, warnings}.
std::string ReadingJson(const Workbench& workbench, PanelField field, MessageLanguage language);

// The handout's caption of the picture drawn last, in Words, as the
// desktop's handout has it: {title, formulas, left, right, finished}, each
// entry a [label, text] pair, the two columns side by side; finished tells
// whether the picture is a finished drawing, of which alone the desktop
// makes a handout.
std::string CaptionJson(const Workbench& workbench, const std::string& title,
                        const CaptionWords& words);

// The words of a caption as the page gives them, one to a line, in the
// order of CaptionWords: limits, projection, style, view angles, angles,
// eye distance, light, central, parallel, Monge sheet, shaded, shaded
// with mesh lines, mesh lines, axis, dash-dot line, not drawn, Monge sheet
// with side view, points, point. The page has them from the desktop's
// translations; a line missing or empty keeps the word's English default.
CaptionWords CaptionWordsOf(std::string_view lines);
