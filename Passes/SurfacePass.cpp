#include "SurfacePass.h"

#include "EvaluatedGrid.h"
#include "Evaluator.h"
#include "FormulaReport.h"
#include "MongeSheet.h"
#include "PassHost.h"
#include "PassSetup.h"
#include "QuadBuild.h"
#include "QuadPaint.h"
#include "QuadSort.h"
#include "RasterMedium.h"
#include "Scene.h"
#include "SurfaceFormulas.h"

#include <utility>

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
    scene.Quads.PrepareFor(QuadStore::GridRecords(scene.Grid.StepsR, scene.Grid.StepsS));
    evaluator.R = scene.Grid.R1;
    BuildAxisStrip(scene);
    // A pass that changes only the view takes the corners the last one
    // evaluated; any other evaluates them and keeps them for the next.
    GridKey key = KeyOf(inputs, scene.Grid, evaluator);
    if (!scene.Evaluated.Replay(key, scene, evaluator, report)) {
        const bool notedNothing = NotedNothing(report);
        const int strip = scene.Quads.Count();
        BuildRows(SurfaceFormulas(inputs), scene.Grid.R2, scene, evaluator, report,
                  [&host] { host.RowBuilt(); });
        if (notedNothing)
            scene.Evaluated.Keep(std::move(key), scene, strip, evaluator, report);
    }
    if (scene.Drawing.Projection == ProjectionKind::Monge)
        MakeMongeSheet(scene);
    SortQuads(scene.Quads, 0, scene.Quads.Count() - 1);
    RasterMedium raster(image);
    PaintStore(scene, scene.Quads.Count(), raster);
    scene.Complete = true;
    host.RepaintImage();
}
