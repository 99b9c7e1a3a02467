#include "SurfacePass.h"

#include "CalculForm.h"
#include "Draw3DCore.h"
#include "FormulaReport.h"
#include "PassHost.h"
#include "PassSetup.h"
#include "QuadStore.h"
#include "SurfaceFormulas.h"

void Plocha(const TPanelTexts& Panel, TDraw3DCore& Draw3D, TCalculForm& CalculForm, PassHost& Host)
{
    TFormulaReport report;
    Plocha(Panel, Draw3D, CalculForm, Host, report);
}

void Plocha(const TPanelTexts& Panel, TDraw3DCore& Draw3D, TCalculForm& CalculForm, PassHost& Host,
            TFormulaReport& Report)
{
    const TPassInputs inputs = PreparePass(Panel, Draw3D, Host);
    CalculForm.R = Draw3D.R1;
    BuildAxisStrip(Draw3D);
    BuildRows(TSurfaceFormulas(inputs), Draw3D.R2, Draw3D, CalculForm, Report, [] {});
    SortAndPaintStore(Draw3D);
    Host.RepaintImage();
}
