#pragma once

#include "Colour.h"
#include "PanelTexts.h"
#include "ReadParameters.h"

#include <string>

class TDraw3DCore;
class TCalculForm;
class TFormulaReport;
class PassHost;
class TSurfaceFormulas;
struct TQuad;

// The pieces both drawing passes are made of.

// The 21 quads of the axis strip, at Quads[0] to Quads[20]; the store then
// holds those and nothing else (QuadCount is 21).
void BuildAxisStrip(const TDraw3DCore& Draw3D);
// One row of grid cells at the evaluator's R, from its S upward, stored from
// Quads[QuadCount] on; advances QuadCount. Report counts the evaluations and
// what the evaluator said; the values stored are the evaluator's. Stops early
// when the store is full.
void BuildRow(const TSurfaceFormulas& Formulas, TDraw3DCore& Draw3D, TCalculForm& CalculForm,
              TFormulaReport& Report);
// Sorts Quads[First] to Quads[Last] by ascending Depth.
void SortQuads(int First, int Last);
// The colour a quad is painted in, from the side of it the eye sees and the
// angle of the light to it.
Colour FaceColour(const TQuad& Quad, const TDraw3DCore& Draw3D);
// Sets the face colour of Quads[K] in the view state and draws its two
// triangles.
void PaintQuad(int K, TDraw3DCore& Draw3D);
// The same for a quad of the pass's store, reusing the colour and pixels of
// an earlier paint of that quad in this pass. Without Fill, only computes
// them (with every fault PaintQuad would meet) and paints nothing.
void PaintStoredQuad(int K, TDraw3DCore& Draw3D, bool Fill);
// Paints a quad from what an earlier paint computed (Paint.Ready is set).
struct TQuadPaint;
void PaintPrepared(const TQuadPaint& Paint, TDraw3DCore& Draw3D);

// The surface pass: the whole surface at once. Throws FloatFault.
void Plocha(const TPanelTexts& Panel, TDraw3DCore& Draw3D, TCalculForm& CalculForm, PassHost& Host);
// The same pass; Report, empty before, receives what the evaluator said about
// each formula, also when a fault ends the pass.
void Plocha(const TPanelTexts& Panel, TDraw3DCore& Draw3D, TCalculForm& CalculForm, PassHost& Host,
            TFormulaReport& Report);
