#include "SurfacePass.h"

#include "Evaluator.h"
#include "FormulaReport.h"
#include "PassHost.h"
#include "PassSetup.h"
#include "QuadBuild.h"
#include "QuadPaint.h"
#include "QuadSort.h"
#include "RasterMedium.h"
#include "Scene.h"
#include "SurfaceFormulas.h"

void DrawSurface(const PanelTexts& panel, Scene& scene, Picture& image, Evaluator& evaluator,
                 PassHost& host)
{
    FormulaReport report;
    DrawSurface(panel, scene, image, evaluator, host, report);
}

void DrawSurface(const PanelTexts& panel, Scene& scene, Picture& image, Evaluator& evaluator,
                 PassHost& host, FormulaReport& report)
{
    const PassInputs inputs = PreparePass(panel, scene, image, host);
    evaluator.R = scene.Grid.R1;
    BuildAxisStrip(scene);
    BuildRows(SurfaceFormulas(inputs), scene.Grid.R2, scene, evaluator, report,
              [&host] { host.RowBuilt(); });
    SortQuads(scene.Quads, 0, scene.Quads.Count() - 1);
    RasterMedium raster(image);
    PaintStore(scene, scene.Quads.Count(), raster);
    scene.Complete = true;
    host.RepaintImage();
}
