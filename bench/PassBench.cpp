#include "CalculForm.h"
#include "Draw3DCore.h"
#include "NullPassHost.h"
#include "Presets.h"
#include "ScrewAnimation.h"
#include "SurfacePass.h"

#include <benchmark/benchmark.h>

#include <string>

// Whole drawing passes on the view window's 500 x 600 picture, with a host
// that shows nothing and never pauses (so the animation's hold is left out).

namespace {

using PassFunction = void (*)(const TPanelTexts&, TDraw3DCore&, TCalculForm&, PassHost&);

void RunPass(benchmark::State& state, PassFunction Pass, const TPanelTexts& Panel)
{
    TDraw3DCore draw3D;
    draw3D.SetImageSize(500, 600);
    TCalculForm calculForm;
    NullPassHost host;
    for (auto _ : state)
        Pass(Panel, draw3D, calculForm, host);
}

// One surface pass for each preset, named by its place in the type list.
const bool PresetPassesRegistered = [] {
    for (std::size_t i = 0; i < Presets.size(); ++i)
        benchmark::RegisterBenchmark(("BM_SurfacePassPreset/" + std::to_string(i + 1)).c_str(),
                                     RunPass, PassFunction(&Plocha), PanelWithPreset(Presets[i]))
            ->Unit(benchmark::kMillisecond);
    return true;
}();

// A 16 KB x formula: terms in r and s, each different, summed.
TPanelTexts WithLongFormula()
{
    TPanelTexts panel;
    std::string formula = "s*sin(r)";
    for (int k = 1; formula.size() < 16 * 1024; ++k)
        formula += "+sin(r*" + std::to_string(k) + ")/" + std::to_string(k * k + 7) + "*s";
    panel.EditRovX = formula;
    return panel;
}

}  // namespace

BENCHMARK_CAPTURE(RunPass, BM_SurfacePassLongFormula, PassFunction(&Plocha), WithLongFormula())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunPass, BM_SurfacePassDefaults, PassFunction(&Plocha), TPanelTexts{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunPass, BM_ScrewAnimationDefaults, PassFunction(&Sroubuj), TPanelTexts{})
    ->Unit(benchmark::kMillisecond);
