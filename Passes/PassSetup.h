#pragma once

#include "Colour.h"
#include "PanelTexts.h"
#include "ReadParameters.h"

#include <functional>
#include <string>

class Scene;
class Evaluator;
class FormulaReport;
class PassHost;
class SurfaceFormulas;

// The colour every pass clears the picture to before it paints.
inline constexpr Colour PictureBackground{255, 255, 230};

// The start both drawing passes share: reads the panel, shows and clears the
// view window, sets the window mapping, the eye and the light once, and the
// steps DR and DS. Throws FloatFault.
PassInputs PreparePass(const PanelTexts& panel, Scene& scene, PassHost& host);

// Paints the first Count quads of the store, as sorted, farthest first;
// without Fill, only computes what painting them needs (see PaintStoredQuad).
void PaintStore(int count, Scene& scene, bool fill);

// Sorts the QuadCount stored quads and paints them farthest first.
void SortAndPaintStore(Scene& scene);

// Rows of cells from the evaluator's R upward, one step of r apart, until R
// passes Bound (at least one row). AfterRow runs after each row is stored.
// The loop also ends when a row left R no larger than it found it (a step of
// 0, negative or too small to move R), and when the store is full.
void BuildRows(const SurfaceFormulas& formulas, double bound, Scene& scene,
               Evaluator& evaluator, FormulaReport& report,
               const std::function<void()>& afterRow);
