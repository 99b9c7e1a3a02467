#include "PassSetup.h"

#include "Evaluator.h"
#include "Scene.h"
#include "FloatChecks.h"
#include "PassHost.h"
#include "QuadStore.h"
#include "SurfacePass.h"

PassInputs PreparePass(const PanelTexts& panel, Scene& scene, PassHost& host)
{
    PassInputs inputs = ReadParameters(panel, scene);
    host.ShowViewWindow();
    scene.ClearImage(PictureBackground);
    scene.SetWindow(scene.X1, scene.X2, scene.Y1, scene.Y2);
    scene.SetViewPoint(scene.Eye, inputs.Alpha, inputs.Beta, scene.EyeDistance);
    Scene::SetLight(scene.Light, scene.LightAlpha, scene.LightBeta);
    // A step of r is 1/80 of the r range, a step of s 1/20 of the s range.
    scene.DR = StoreDouble((static_cast<Extended>(scene.R2) - scene.R1) * 0.0125L);
    scene.DS = StoreDouble((static_cast<Extended>(scene.S2) - scene.S1) * 0.05L);
    return inputs;
}

void PaintStore(int count, Scene& scene, bool fill)
{
    // Painter's algorithm: the largest depth, farthest from the eye, first.
    for (int k = count - 1; k >= 0; --k)
        PaintStoredQuad(k, scene, fill);
}

void SortAndPaintStore(Scene& scene)
{
    SortQuads(0, QuadCount - 1);
    PaintStore(QuadCount, scene, true);
}

void BuildRows(const SurfaceFormulas& formulas, double bound, Scene& scene,
               Evaluator& evaluator, FormulaReport& report,
               const std::function<void()>& afterRow)
{
    for (;;) {
        // BuildRow may leave R a rounding away from where it started, so the
        // guard compares with the row's start.
        const double rowStart = evaluator.R;
        evaluator.S = scene.S1;
        BuildRow(formulas, scene, evaluator, report);
        afterRow();
        evaluator.R = StoreDouble(static_cast<Extended>(evaluator.R) + scene.DR);
        if (evaluator.R > bound || !(evaluator.R > rowStart) || QuadStoreFull())
            return;
    }
}
