#pragma once

#include "PanelTexts.h"

class Evaluator;
class FormulaReport;
class PassHost;
class Picture;
struct Scene;

// The surface pass: reads the panel into the scene, builds the axis strip
// and every row of grid cells, evaluates the marked points, sorts the
// store and paints it into the picture, farthest first, with the notation
// over it. Report, empty before, receives what the
// evaluator said about each formula, also when a fault ends the pass.
// Throws FloatFault; what was painted before the fault stays. The host's
// RowBuilt runs after each row; what it throws ends the pass there, before
// anything is painted.
void DrawSurface(const PanelTexts& panel, Scene& scene, Picture& image, Evaluator& evaluator,
                 PassHost& host, FormulaReport& report);
// The same pass without a report.
void DrawSurface(const PanelTexts& panel, Scene& scene, Picture& image, Evaluator& evaluator,
                 PassHost& host);
