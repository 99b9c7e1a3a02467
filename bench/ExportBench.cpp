#include "Evaluator.h"
#include "GifAnimation.h"
#include "PassHost.h"
#include "Picture.h"
#include "Scene.h"
#include "ScrewAnimation.h"
#include "StoreDrawing.h"
#include "SurfacePass.h"
#include "VectorPicture.h"

#include <benchmark/benchmark.h>

#include <vector>

// Writing the pictures of the default panel in the new formats. The byte
// count of each file is reported beside the time.

namespace {

// Keeps every frame of the animation as it is shown.
class FrameCollector : public NullPassHost {
public:
    explicit FrameCollector(const Picture& image) : image_(image) {}
    void RepaintImage() override { Frames.push_back(image_); }
    std::vector<Picture> Frames;

private:
    const Picture& image_;
};

// The surface pass of the defaults, whose store the drawings replay.
struct DefaultPicture {
    DefaultPicture()
    {
        NullPassHost host;
        DrawSurface(PanelTexts{}, scene, image, evaluator, host);
    }
    Scene scene;
    Picture image{PictureWidth, PictureHeight};
    Evaluator evaluator;
};

}  // namespace

// The GIF of the screw animation's 81 frames with the default delay:
// comparing each frame with the one before, choosing palettes and LZW
// coding. The frames themselves are made once, outside the measurement.
static void BM_GifOfScrewAnimation(benchmark::State& state)
{
    Scene scene;
    Picture image(PictureWidth, PictureHeight);
    Evaluator evaluator;
    FrameCollector frames(image);
    PlayScrewAnimation(PanelTexts{}, scene, image, evaluator, frames);
    std::size_t bytes = 0;
    for (auto _ : state) {
        GifAnimation animation(40);
        for (std::size_t i = 0; i < frames.Frames.size(); ++i) {
            animation.AddFrame(frames.Frames[i]);
            if (i == 0)
                animation.HoldLastFrame(3000);
        }
        bytes = animation.Encode().size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["frames"] = static_cast<double>(frames.Frames.size());
}
BENCHMARK(BM_GifOfScrewAnimation)->Unit(benchmark::kMillisecond);

// The default surface written as a vector page by Encode.
static void EncodeSurface(benchmark::State& state,
                          std::vector<std::uint8_t> (*encode)(const PictureDrawing&))
{
    DefaultPicture picture;
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = encode(StoreDrawing(picture.scene)).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(EncodeSurface, BM_SvgOfSurface, &EncodeSvg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EncodeSurface, BM_PdfOfSurface, &EncodePdf)->Unit(benchmark::kMillisecond);

// The surface drawn N times larger, anti-aliased (before PNG encoding).
static void BM_RenderSurfaceScaled(benchmark::State& state)
{
    DefaultPicture picture;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            RenderDrawing(StoreDrawing(picture.scene), static_cast<int>(state.range(0))));
}
BENCHMARK(BM_RenderSurfaceScaled)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
