#pragma once

#include "Colour.h"
#include "PanelTexts.h"
#include "ReadParameters.h"

#include <functional>
#include <string>

class TDraw3DCore;
class TCalculForm;
class TFormulaReport;
class PassHost;
class TSurfaceFormulas;

// The colour every pass clears the picture to before it paints.
inline constexpr Colour PictureBackground{255, 255, 230};

// The start both drawing passes share: reads the panel, shows and clears the
// view window, sets the window mapping, the eye and the light once, and the
// steps DR and DS. Throws FloatFault.
TPassInputs PreparePass(const TPanelTexts& Panel, TDraw3DCore& Draw3D, PassHost& Host);

// Paints the first Count quads of the store, as sorted, farthest first;
// without Fill, only computes what painting them needs (see PaintStoredQuad).
void PaintStore(int Count, TDraw3DCore& Draw3D, bool Fill);

// Sorts the QuadCount stored quads and paints them farthest first.
void SortAndPaintStore(TDraw3DCore& Draw3D);

// Rows of cells from the evaluator's R upward, one step of r apart, until R
// passes Bound (at least one row). AfterRow runs after each row is stored.
// The loop also ends when a row left R no larger than it found it (a step of
// 0, negative or too small to move R), and when the store is full.
void BuildRows(const TSurfaceFormulas& Formulas, double Bound, TDraw3DCore& Draw3D,
               TCalculForm& CalculForm, TFormulaReport& Report,
               const std::function<void()>& AfterRow);
