#include "CalculForm.h"
#include "Draw3DCore.h"
#include "NullPassHost.h"
#include "SurfacePass.h"

#include <benchmark/benchmark.h>

// One surface pass with the panel's initial contents on the view window's
// 500 x 600 picture.
static void BM_SurfacePassDefaults(benchmark::State& state)
{
    const TPanelTexts panel;
    TDraw3DCore draw3D;
    draw3D.SetImageSize(500, 600);
    TCalculForm calculForm;
    NullPassHost host;
    for (auto _ : state)
        Plocha(panel, draw3D, calculForm, host);
}
BENCHMARK(BM_SurfacePassDefaults)->Unit(benchmark::kMillisecond);
