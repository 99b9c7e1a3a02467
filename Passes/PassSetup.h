#pragma once

#include "Colour.h"
#include "PanelTexts.h"
#include "ReadParameters.h"

#include <functional>

class Evaluator;
class FormulaReport;
class PassHost;
class Picture;
class SurfaceFormulas;
struct Scene;

// The colour every pass clears the picture to before it paints.
inline constexpr Colour PictureBackground{255, 255, 230};

// The start both drawing passes share: reads the panel into the scene, shows
// and clears the view window's picture, sets the pixel mapping for the
// picture's size, the eye and the light once, and the grid steps DR and DS.
// Throws FloatFault.
PassInputs PreparePass(const PanelTexts& panel, Scene& scene, Picture& image, PassHost& host);

// Rows of cells from the evaluator's R upward, one step of r apart, until R
// passes bound (at least one row). afterRow runs after each row is stored.
// The loop also ends when a row left R no larger than it found it (a step of
// 0, negative or too small to move R), and when the store is full.
void BuildRows(const SurfaceFormulas& formulas, double bound, Scene& scene, Evaluator& evaluator,
               FormulaReport& report, const std::function<void()>& afterRow);
