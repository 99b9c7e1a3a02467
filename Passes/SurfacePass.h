#pragma once

#include "PanelTexts.h"
#include "ReadParameters.h"

#include <string>

class TDraw3DCore;
class TCalculForm;
class TFormulaReport;
class PassHost;

// The pieces both drawing passes are made of.

// The 21 quads of the axis strip, at Quads[0] to Quads[20]; the store then
// holds those and nothing else (QuadCount is 21).
void BuildAxisStrip(const TDraw3DCore& Draw3D);
// One row of grid cells at the evaluator's R, from its S upward, stored from
// Quads[QuadCount] on; advances QuadCount. Report counts the evaluations and
// what the evaluator said; the values stored are the evaluator's. Stops early
// when the store is full.
void BuildRow(const TPassInputs& Inputs, TDraw3DCore& Draw3D, TCalculForm& CalculForm,
              TFormulaReport& Report);
// Sorts Quads[First] to Quads[Last] by ascending Depth.
void SortQuads(int First, int Last);
// Chooses the face colour of Quads[K] and draws its two triangles.
void PaintQuad(int K, TDraw3DCore& Draw3D);

// The surface pass: the whole surface at once. Throws FloatFault.
void Plocha(const TPanelTexts& Panel, TDraw3DCore& Draw3D, TCalculForm& CalculForm, PassHost& Host);
// The same pass; Report, empty before, receives what the evaluator said about
// each formula, also when a fault ends the pass.
void Plocha(const TPanelTexts& Panel, TDraw3DCore& Draw3D, TCalculForm& CalculForm, PassHost& Host,
            TFormulaReport& Report);
