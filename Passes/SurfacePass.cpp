/*
 * Runs one drawing pass: it prepares the inputs from the panel, then takes the evaluated grid from
 * the scene's store or evaluates it row by row, adds the marked points and, for a Monge
 * projection, the sheet, sorts the quads and paints them. The scene carries the state between
 * passes: its grid, quad store, evaluated-grid store, marks and Complete flag.
 */
#include "SurfacePass.h"

#include "EvaluatedGrid.h"
#include "Evaluator.h"
#include "FormulaReport.h"
#include "MarkedPoints.h"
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
    // A local report that is dropped when the pass ends, so this overload keeps none of the
    // evaluator's messages.
    FormulaReport report;
    DrawSurface(panel, scene, image, evaluator, host, report);
}

void DrawSurface(const PanelTexts& panel, Scene& scene, Picture& image, Evaluator& evaluator,
                 PassHost& host, FormulaReport& report)
{
    const PassInputs inputs = PreparePass(panel, scene, image, host);
    // A pass that changes only the view takes the grid the last one
    // evaluated, which the store still holds; any other evaluates it and
    // keeps it for the next.
    GridKey key = KeyOf(inputs, scene.Grid, evaluator);
    if (!scene.Evaluated.Replay(key, scene, evaluator, report)) {
        const ParameterGrid& grid = scene.Grid;
        // Sizes the store for the records and points of a StepsR by StepsS grid before any row is
        // built.
        scene.Quads.PrepareFor(QuadStore::GridRecords(grid.StepsR, grid.StepsS),
                               QuadStore::GridPoints(grid.StepsR, grid.StepsS));
        // Rows start at R1; BuildRows is handed R2 as the end of the run.
        evaluator.R = grid.R1;
        // Taken before any row is built, so it tells about the report as the pass received it;
        // only then is the new grid kept for replay.
        const bool notedNothing = NotedNothing(report);
        BuildAxisStrip(scene);
        BuildRows(SurfaceFormulas(inputs), grid.R2, scene, evaluator, report,
                  [&host] { host.RowBuilt(); });
        if (notedNothing)
            scene.Evaluated.Keep(std::move(key), scene, evaluator, report);
    }
    // Cleared on every pass, so marks from an earlier pass never outlive a setup that has none.
    scene.Marked.clear();
    if (!scene.Drawing.Marks.empty())
        scene.Marked = EvaluateMarks(SurfaceFormulas(inputs), scene.Drawing.Marks, evaluator);
    if (scene.Drawing.Projection == ProjectionKind::Monge)
        MakeMongeSheet(scene);
    // Sorts the whole store, indices 0 to Count() - 1, before painting in that order.
    SortQuads(scene.Quads, 0, scene.Quads.Count() - 1);
    RasterMedium raster(image);
    PaintStore(scene, scene.Quads.Count(), raster);
    // Set only after painting has returned; a FloatFault or a throw from RowBuilt leaves this line
    // unreached.
    scene.Complete = true;
    host.RepaintImage();
}
