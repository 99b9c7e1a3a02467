#include "RunMemory.h"

#include "FormulaReport.h"
#include "ImageFile.h"

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace {

// The figures below are peaks measured with /usr/bin/time -v (maximum
// resident set size) on runs of this program, rounded up:
//   the program, cairo's module loaded, drawing next to nothing: 16 MiB;
//   the quad store of a pass, per quad: 110 bytes (render --steps
//     1000,1000 -o x.png: 102 MB), and of the screw animation, which
//     rebuilds rows into more: 200 bytes (animate: 192 MB);
//   an SVG, per face: 2 500 bytes shaded, 3 900 with mesh lines (cairo
//     records every face, replays them into the document in memory, and
//     the document's bytes are gathered again before they are written:
//     2.47 GB for 1 002 001 faces); a PDF, with or without a handout page,
//     2 150 and 3 200 bytes;
//   a picture --scale times larger: 7 bytes a pixel (cairo's surface of 4
//     and the picture of 3 it is copied into: 997 MB for 12000 x 12000);
//   a picture at its own size: its 3 bytes a pixel, and as many again for
//     the encoded file at most;
//   an animated GIF: 7 bytes a pixel of the picture (what a viewer shows,
//     the first frame's palette indices, the quantiser's samples: 544 MB
//     for 101 frames of 8000 x 8000), and each further frame a byte for
//     every pixel of the rectangle in which it differs from the one before.
//     That rectangle is not known before the run: it took a few hundredths
//     of the picture in most runs, but most of it on a mesh of 1000,1000,
//     where 8000 x 8000 grew by 35 MB a second past 14 GB. Each frame is
//     counted as a whole picture, the most it can take.
constexpr std::uint64_t ProgramBytes = 16ULL << 20;
constexpr std::uint64_t StorePerQuad = 110;
constexpr std::uint64_t AnimationStorePerQuad = 200;
constexpr std::uint64_t SvgPerFace = 2500;
constexpr std::uint64_t SvgPerFaceWithLines = 3900;
constexpr std::uint64_t PdfPerFace = 2150;
constexpr std::uint64_t PdfPerFaceWithLines = 3200;
constexpr std::uint64_t ScaledPerPixel = 7;
constexpr std::uint64_t PicturePerPixel = 3;
constexpr std::uint64_t EncodedPerPixel = 3;
constexpr std::uint64_t GifPerPixel = 7;
constexpr std::uint64_t GifFramePerPixel = 1;

constexpr std::uint64_t DefaultLimit = 2ULL << 30;

// The quads of the grid: a row of cells for each step of r and one more,
// which is a little above what the pass builds (1 001 021 for 1000,1000).
std::uint64_t Quads(const ViewOptions& view)
{
    return std::uint64_t(view.StepsR + 1) * std::uint64_t(view.StepsS + 1);
}

std::string Pixels(std::uint64_t width, std::uint64_t height)
{
    return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

// The output's own part of the peak, and its description.
MemoryEstimate OutputMemory(const RenderOptions& options, std::uint64_t quads)
{
    const ViewOptions& view = options.View;
    const std::uint64_t width = static_cast<std::uint64_t>(view.Width);
    const std::uint64_t height = static_cast<std::uint64_t>(view.Height);
    if (options.Output.empty())  // --frames: a PNG of the picture at a time
        return {width * height * EncodedPerPixel, "a picture of " + Pixels(width, height)};
    const bool lines = view.Style != SurfaceStyle::Shaded;
    const std::string faces = GroupedCount(static_cast<long long>(quads));
    switch (*ImageFormatOf(options.Output)) {
    case ImageFormat::Svg:
        return {quads * (lines ? SvgPerFaceWithLines : SvgPerFace), "an SVG of " + faces + " faces"};
    case ImageFormat::Pdf:
        return {quads * (lines ? PdfPerFaceWithLines : PdfPerFace), "a PDF of " + faces + " faces"};
    case ImageFormat::Gif: {
        // A frame for each row of r, and the first.
        const std::uint64_t frames = static_cast<std::uint64_t>(view.StepsR) + 1;
        return {width * height * (GifPerPixel + frames * GifFramePerPixel),
                "a GIF of " + std::to_string(frames) + " frames of " + Pixels(width, height)};
    }
    case ImageFormat::Png:
    case ImageFormat::Bmp:
    case ImageFormat::Ppm: break;
    }
    const std::uint64_t scale = static_cast<std::uint64_t>(options.Scale);
    if (scale > 1)
        return {width * scale * height * scale * ScaledPerPixel,
                "a picture of " + Pixels(width * scale, height * scale)};
    return {width * height * EncodedPerPixel, "a picture of " + Pixels(width, height)};
}

}  // namespace

MemoryEstimate EstimateRunMemory(RenderCommand command, const RenderOptions& options)
{
    const ViewOptions& view = options.View;
    const std::uint64_t quads = Quads(view);
    const std::uint64_t store =
        quads * (command == RenderCommand::Animate ? AnimationStorePerQuad : StorePerQuad);
    const std::uint64_t picture =
        std::uint64_t(view.Width) * std::uint64_t(view.Height) * PicturePerPixel;
    MemoryEstimate estimate = OutputMemory(options, quads);
    if (store > estimate.Bytes)
        estimate.Largest = "a surface of " + GroupedCount(static_cast<long long>(quads)) + " faces";
    estimate.Bytes += ProgramBytes + store + picture;
    return estimate;
}

std::uint64_t RunMemoryLimit(std::uint64_t physicalMemory)
{
    return physicalMemory == 0 ? DefaultLimit : std::min(DefaultLimit, physicalMemory / 2);
}

std::uint64_t RunMemoryLimit()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return DefaultLimit;
    return RunMemoryLimit(std::uint64_t(pages) * std::uint64_t(pageSize));
}

std::string GibText(std::uint64_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f GiB", static_cast<double>(bytes) / (1ULL << 30));
    return text;
}
