#include "Evaluator.h"
#include "ImageEncoders.h"
#include "PassHost.h"
#include "Picture.h"
#include "Scene.h"
#include "SurfacePass.h"

#include <benchmark/benchmark.h>

#include <png.h>

// Encoding the default picture as PNG at a zlib level and a set of row
// filters; the byte count is reported beside the time, to choose the
// writer's settings.
static void BM_EncodePngDefaults(benchmark::State& state)
{
    Scene scene;
    Picture image(PictureWidth, PictureHeight);
    Evaluator evaluator;
    NullPassHost host;
    DrawSurface(PanelTexts{}, scene, image, evaluator, host);
    const PngSettings settings{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = EncodePng(image, settings).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodePngDefaults)
    ->ArgsProduct({{1, 3, 6, 9},
                   {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_PAETH,
                    PNG_ALL_FILTERS}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePngDefaults)
    ->Args({PngSettings{}.Level, PngSettings{}.Filters})
    ->Name("BM_EncodePngChosen")
    ->Unit(benchmark::kMillisecond);
