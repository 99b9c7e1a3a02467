#include "CalculForm.h"
#include "Draw3DCore.h"
#include "NullPassHost.h"
#include "ScrewAnimation.h"

#include <benchmark/benchmark.h>

// The whole screw animation with the panel's initial contents, without the
// hold after the first frame.
static void BM_ScrewAnimationDefaults(benchmark::State& state)
{
    const TPanelTexts panel;
    TDraw3DCore draw3D;
    draw3D.SetImageSize(500, 600);
    TCalculForm calculForm;
    NullPassHost host;
    for (auto _ : state)
        Sroubuj(panel, draw3D, calculForm, host);
}
BENCHMARK(BM_ScrewAnimationDefaults)->Unit(benchmark::kMillisecond);
