#include "PassSetup.h"

#include "Evaluator.h"
#include "FloatChecks.h"
#include "MongeSheet.h"
#include "PassHost.h"
#include "Picture.h"
#include "QuadBuild.h"
#include "Raster.h"
#include "Scene.h"

// The background is one of the colours a pass paints: it must never be the
// marker colour the triangle fill was defined with (Raster.h).
static_assert(PictureBackground != FillMarker, "the background must not be the fill's marker");

// The default grid's steps are the reciprocals the pass has always used.
static_assert(1.0L / 80 == 0.0125L && 1.0L / 20 == 0.05L, "the default steps must not change");

PassInputs PreparePass(const PanelTexts& panel, Scene& scene, Picture& image, PassHost& host)
{
    scene.Complete = false;
    PassInputs inputs = ReadParameters(panel, scene);
    host.ShowViewWindow();
    ClearPicture(image, PictureBackground);
    const PlaneWindow& window = scene.Window;
    scene.Mapping.SetWindow(image.Width(), image.Height(), window.X1, window.X2, window.Y1,
                            window.Y2);
    scene.Frame.SetViewPoint(inputs.Alpha, inputs.Beta, scene.EyeDistance);
    // The other projections set the same view first, so that they fault
    // where the central one does.
    if (scene.Drawing.Projection == ProjectionKind::Parallel)
        scene.Frame.Kind = Projection::Parallel;
    else if (scene.Drawing.Projection == ProjectionKind::Monge)
        scene.Frame = SheetCamera();
    SetLight(scene.Lighting.Direction, scene.Lighting.Alpha, scene.Lighting.Beta);
    // A step of r is 1/StepsR of the r range, a step of s 1/StepsS of the s
    // range: the range times the reciprocal, rounded to extended, which for
    // 80 and 20 is exactly 0.0125 and 0.05 rounded.
    ParameterGrid& grid = scene.Grid;
    const Extended rStep = 1.0L / grid.StepsR;
    const Extended sStep = 1.0L / grid.StepsS;
    grid.DR = StoreDouble((static_cast<Extended>(grid.R2) - grid.R1) * rStep);
    grid.DS = StoreDouble((static_cast<Extended>(grid.S2) - grid.S1) * sStep);
    scene.Quads.SetCapacity(QuadStore::CapacityFor(grid.StepsR, grid.StepsS));
    return inputs;
}

void BuildRows(const SurfaceFormulas& formulas, double bound, Scene& scene, Evaluator& evaluator,
               FormulaReport& report, const std::function<void()>& afterRow)
{
    for (;;) {
        // BuildRow may leave R a rounding away from where it started, so the
        // guard compares with the row's start.
        const double rowStart = evaluator.R;
        evaluator.S = scene.Grid.S1;
        BuildRow(formulas, scene, evaluator, report);
        afterRow();
        evaluator.R = StoreDouble(static_cast<Extended>(evaluator.R) + scene.Grid.DR);
        if (evaluator.R > bound || !(evaluator.R > rowStart) || scene.Quads.Full())
            return;
    }
}
