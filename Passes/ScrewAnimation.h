#pragma once

#include "PanelTexts.h"

class Evaluator;
class FormulaReport;
class PassHost;
class Picture;
struct Scene;

// The screw animation: the surface strip by strip along r, each frame shown
// through the host, with a hold of 3000 ms after the first frame. Report,
// empty before, receives what the evaluator said about each formula, also
// when a fault ends the animation. Throws FloatFault. The host's RowBuilt
// runs after each row; what it, RepaintImage or Pause throws ends the
// animation there, with the picture as the last frame painted it, and the
// store marked as that frame shows it (QuadStore::BackToShown).
void PlayScrewAnimation(const PanelTexts& panel, Scene& scene, Picture& image, Evaluator& evaluator,
                        PassHost& host, FormulaReport& report);
// The same animation without a report.
void PlayScrewAnimation(const PanelTexts& panel, Scene& scene, Picture& image, Evaluator& evaluator,
                        PassHost& host);
