#pragma once

#include "PanelTexts.h"

class Scene;
class Evaluator;
class FormulaReport;
class PassHost;

// The screw animation: the surface strip by strip along r, with a hold of
// 3000 ms after the first frame. Throws FloatFault.
void PlayScrewAnimation(const PanelTexts& panel, Scene& scene, Evaluator& evaluator,
             PassHost& host);
// The same animation; Report, empty before, receives what the evaluator said
// about each formula, also when a fault ends the animation.
void PlayScrewAnimation(const PanelTexts& panel, Scene& scene, Evaluator& evaluator, PassHost& host,
             FormulaReport& report);
