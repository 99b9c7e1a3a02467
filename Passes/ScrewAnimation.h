#pragma once

#include "PanelTexts.h"

class TDraw3DCore;
class TCalculForm;
class TFormulaReport;
class PassHost;

// The screw animation: the surface strip by strip along r, with a hold of
// 3000 ms after the first frame. Throws FloatFault.
void Sroubuj(const TPanelTexts& Panel, TDraw3DCore& Draw3D, TCalculForm& CalculForm,
             PassHost& Host);
// The same animation; Report, empty before, receives what the evaluator said
// about each formula, also when a fault ends the animation.
void Sroubuj(const TPanelTexts& Panel, TDraw3DCore& Draw3D, TCalculForm& CalculForm, PassHost& Host,
             TFormulaReport& Report);
