#pragma once

#include "PanelTexts.h"
#include "ReadParameters.h"

class TDraw3DCore;
class PassHost;

// The start both drawing passes share: reads the panel, shows and clears the
// view window, sets the window mapping, the eye and the light once, and the
// steps DR and DS. Throws FloatFault.
TPassInputs PreparePass(const TPanelTexts& Panel, TDraw3DCore& Draw3D, PassHost& Host);

// Sorts the QuadCount stored quads and paints them farthest first.
void SortAndPaintStore(TDraw3DCore& Draw3D);
