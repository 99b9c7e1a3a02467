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
// when a fault ends the animation. Throws FloatFault.
void PlayScrewAnimation(const PanelTexts& panel, Scene& scene, Picture& image, Evaluator& evaluator,
                        PassHost& host, FormulaReport& report);
// The same animation without a report.
void PlayScrewAnimation(const PanelTexts& panel, Scene& scene, Picture& image, Evaluator& evaluator,
                        PassHost& host);
