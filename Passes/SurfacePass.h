#pragma once

#include "Colour.h"
#include "PanelTexts.h"
#include "ReadParameters.h"

#include <string>

class TDraw3DCore;
class TCalculForm;
class PassHost;
struct TQuad;

// The pieces both drawing passes are made of.

// The 21 quads of the axis strip, at Quads[0] to Quads[20]; the store then
// holds those and nothing else (QuadCount is 21).
void BuildAxisStrip(const TDraw3DCore& Draw3D);
// One row of grid cells at the evaluator's R, from its S upward, stored from
// Quads[QuadCount] on; advances QuadCount. ErrorText receives the evaluator's
// messages and is never read. Stops early when the store is full.
void BuildRow(const TPassInputs& Inputs, TDraw3DCore& Draw3D, TCalculForm& CalculForm,
              std::string& ErrorText);
// Sorts Quads[First] to Quads[Last] by ascending Depth.
void SortQuads(int First, int Last);
// The colour a quad is painted in, from the side of it the eye sees and the
// angle of the light to it.
Colour FaceColour(const TQuad& Quad, const TDraw3DCore& Draw3D);
// Sets the face colour of Quads[K] in the view state and draws its two
// triangles.
void PaintQuad(int K, TDraw3DCore& Draw3D);

// The surface pass: the whole surface at once. Throws FloatFault.
void Plocha(const TPanelTexts& Panel, TDraw3DCore& Draw3D, TCalculForm& CalculForm, PassHost& Host);
