#pragma once

#include "PanelTexts.h"
#include "ReadParameters.h"

class TDraw3DCore;
class TCalculForm;
class PassHost;

// The pieces both drawing passes are made of.
void BuildAxisStrip(const TDraw3DCore& Draw3D);
void BuildRow(const TPassInputs& Inputs, TDraw3DCore& Draw3D, TCalculForm& CalculForm);
void SortQuads(int First, int Last);
void PaintQuad(int K, TDraw3DCore& Draw3D);

// The surface pass: the whole surface at once. Throws FloatFault.
void Plocha(const TPanelTexts& Panel, TDraw3DCore& Draw3D, TCalculForm& CalculForm,
            PassHost& Host);
