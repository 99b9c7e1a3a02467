#include "SurfacePass.h"

#include "Evaluator.h"
#include "Scene.h"
#include "FormulaReport.h"
#include "PassHost.h"
#include "PassSetup.h"
#include "QuadStore.h"
#include "SurfaceFormulas.h"

void DrawSurface(const PanelTexts& panel, Scene& scene, Evaluator& evaluator, PassHost& host)
{
    FormulaReport report;
    DrawSurface(panel, scene, evaluator, host, report);
}

void DrawSurface(const PanelTexts& panel, Scene& scene, Evaluator& evaluator, PassHost& host,
            FormulaReport& report)
{
    const PassInputs inputs = PreparePass(panel, scene, host);
    evaluator.R = scene.R1;
    BuildAxisStrip(scene);
    BuildRows(SurfaceFormulas(inputs), scene.R2, scene, evaluator, report, [] {});
    SortAndPaintStore(scene);
    host.RepaintImage();
}
