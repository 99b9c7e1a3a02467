#pragma once

#include "Colour.h"
#include "PanelTexts.h"
#include "ReadParameters.h"

#include <string>

class Scene;
class Evaluator;
class FormulaReport;
class PassHost;
class SurfaceFormulas;
struct Quad;

// The pieces both drawing passes are made of.

// The 21 quads of the axis strip, at Quads[0] to Quads[20]; the store then
// holds those and nothing else (QuadCount is 21).
void BuildAxisStrip(const Scene& scene);
// One row of grid cells at the evaluator's R, from its S upward, stored from
// Quads[QuadCount] on; advances QuadCount. Report counts the evaluations and
// what the evaluator said; the values stored are the evaluator's. Stops early
// when the store is full.
void BuildRow(const SurfaceFormulas& formulas, Scene& scene, Evaluator& evaluator,
              FormulaReport& report);
// Sorts Quads[First] to Quads[Last] by ascending Depth.
void SortQuads(int first, int last);
// The colour a quad is painted in, from the side of it the eye sees and the
// angle of the light to it.
Colour FaceColour(const Quad& quad, const Scene& scene);
// Sets the face colour of Quads[K] in the view state and draws its two
// triangles.
void PaintQuad(int k, Scene& scene);
// The same for a quad of the pass's store, reusing the colour and pixels of
// an earlier paint of that quad in this pass. Without Fill, only computes
// them (with every fault PaintQuad would meet) and paints nothing.
void PaintStoredQuad(int k, Scene& scene, bool fill);
// Paints a quad from what an earlier paint computed (Paint.Ready is set).
struct QuadPaint;
void PaintPrepared(const QuadPaint& paint, Scene& scene);

// The surface pass: the whole surface at once. Throws FloatFault.
void DrawSurface(const PanelTexts& panel, Scene& scene, Evaluator& evaluator, PassHost& host);
// The same pass; Report, empty before, receives what the evaluator said about
// each formula, also when a fault ends the pass.
void DrawSurface(const PanelTexts& panel, Scene& scene, Evaluator& evaluator, PassHost& host,
            FormulaReport& report);
