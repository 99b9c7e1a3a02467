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
    // A step of r is 1/80 of the r range, a step of s 1/20 of the s range.
    ParameterGrid& grid = scene.Grid;
    grid.DR = StoreDouble((static_cast<Extended>(grid.R2) - grid.R1) * 0.0125L);
    grid.DS = StoreDouble((static_cast<Extended>(grid.S2) - grid.S1) * 0.05L);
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
