#include "Evaluator.h"
#include "PassHost.h"
#include "Picture.h"
#include "Presets.h"
#include "Scene.h"
#include "ScrewAnimation.h"
#include "SurfacePass.h"

#include <benchmark/benchmark.h>

#include <string>

// Whole drawing passes on the view window's 500 x 600 picture, with a host
// that shows nothing and never pauses (so the animation's hold is left out).
// A surface pass repeated on one scene changes nothing but could change the
// view, so it takes the corners the first evaluated, as a drag does; the
// "Evaluated" passes forget them each time and evaluate every corner, as a
// pass with new formulas or limits does.

namespace {

using PassFunction = void (*)(const PanelTexts&, Scene&, Picture&, Evaluator&, PassHost&);

void RunPass(benchmark::State& state, PassFunction pass, const PanelTexts& panel)
{
    Scene scene;
    Picture image(PictureWidth, PictureHeight);
    Evaluator evaluator;
    NullPassHost host;
    for (auto _ : state)
        pass(panel, scene, image, evaluator, host);
}

// Surface passes that evaluate every corner: the corners the last pass kept
// are forgotten before each.
void RepeatEvaluatingPass(benchmark::State& state, const PanelTexts& panel, Scene& scene,
                          Picture& image)
{
    Evaluator evaluator;
    NullPassHost host;
    for (auto _ : state) {
        scene.Evaluated = {};
        DrawSurface(panel, scene, image, evaluator, host);
    }
}

void RunEvaluatingPass(benchmark::State& state, const PanelTexts& panel)
{
    Scene scene;
    Picture image(PictureWidth, PictureHeight);
    RepeatEvaluatingPass(state, panel, scene, image);
}

// One surface pass for each preset, named by its place in the type list.
const bool PresetPassesRegistered = [] {
    for (std::size_t i = 0; i < Presets.size(); ++i) {
        const std::string place = std::to_string(i + 1);
        benchmark::RegisterBenchmark(("BM_SurfacePassPreset/" + place).c_str(), RunPass,
                                     PassFunction(&DrawSurface), PanelWithPreset(Presets[i]))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_SurfacePassEvaluatedPreset/" + place).c_str(),
                                     RunEvaluatingPass, PanelWithPreset(Presets[i]))
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

// The default surface pass in another projection or style.
void RunDrawingPass(benchmark::State& state, DrawingStyle drawing)
{
    Scene scene;
    scene.Drawing = drawing;
    Picture image(PictureWidth, PictureHeight);
    Evaluator evaluator;
    NullPassHost host;
    for (auto _ : state)
        DrawSurface(PanelTexts{}, scene, image, evaluator, host);
}

// A 16 KB x formula: terms in r and s, each different, summed.
PanelTexts WithLongFormula()
{
    PanelTexts panel;
    std::string formula = "s*sin(r)";
    for (int k = 1; formula.size() < 16 * 1024; ++k)
        formula += "+sin(r*" + std::to_string(k) + ")/" + std::to_string(k * k + 7) + "*s";
    panel.FormulaX = formula;
    return panel;
}

// A surface pass that evaluates every corner, with the grid's steps and the
// picture's size given and the window in the picture's proportions.
void RunSizedPass(benchmark::State& state, int stepsR, int stepsS, int width, int height)
{
    PanelTexts panel;
    panel.X1 = "-10";
    panel.X2 = "10";
    panel.Y1 = "-12";
    panel.Y2 = std::to_string(-12 + 20.0 * height / width);
    Scene scene;
    scene.Grid.StepsR = stepsR;
    scene.Grid.StepsS = stepsS;
    Picture image(width, height);
    RepeatEvaluatingPass(state, panel, scene, image);
}

// A window zoomed in, whose faces cross the picture's border on every side
// and are cut there.
PanelTexts Zoomed()
{
    PanelTexts panel;
    panel.X1 = "-4";
    panel.X2 = "4";
    panel.Y1 = "-4";
    panel.Y2 = "5.6";
    return panel;
}

}  // namespace

BENCHMARK_CAPTURE(RunSizedPass, BM_SurfacePassSteps400x100, 400, 100, PictureWidth, PictureHeight)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSizedPass, BM_SurfacePass1920x1080, 80, 20, 1920, 1080)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunPass, BM_SurfacePassZoomed, PassFunction(&DrawSurface), Zoomed())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunPass, BM_SurfacePassLongFormula, PassFunction(&DrawSurface), WithLongFormula())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunPass, BM_SurfacePassDefaults, PassFunction(&DrawSurface), PanelTexts{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEvaluatingPass, BM_SurfacePassEvaluatedDefaults, PanelTexts{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunPass, BM_ScrewAnimationDefaults, PassFunction(&PlayScrewAnimation),
                  PanelTexts{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunDrawingPass, BM_SurfacePassShadedLines,
                  DrawingStyle{ProjectionKind::Central, SurfaceStyle::ShadedLines, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunDrawingPass, BM_SurfacePassParallelLines,
                  DrawingStyle{ProjectionKind::Parallel, SurfaceStyle::Lines, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunDrawingPass, BM_SurfacePassMongeLines,
                  DrawingStyle{ProjectionKind::Monge, SurfaceStyle::Lines, 1})
    ->Unit(benchmark::kMillisecond);
