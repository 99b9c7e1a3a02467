/*
 * Implements the giflib side of the animated GIF. GiflibQuantise hands a run of pixels, given as
 * separate red, green and blue planes, to giflib's quantiser and gets back a palette index for
 * each. GiflibEncode opens a giflib output whose bytes go straight to the program's sink through
 * AppendBytes. It then writes the logical screen, the loop extension and each frame in turn, and
 * closes the file. Every giflib error becomes a std::runtime_error carrying giflib's reason, and a
 * failed allocation becomes std::bad_alloc. If anything throws part way through, the GifFile owner
 * still closes the file.
 */
#include "GiflibEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// giflib's output function: the bytes go to the program's sink.
int AppendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    // UserData is the sink that GiflibEncode passed to EGifOpen.
    const auto& sink = *static_cast<const HelicoidSink*>(gif->UserData);
    // Returning 0 instead of Length tells giflib that the write fell short, so the call that
    // caused it reports an error.
    if (sink.Append(sink.Context, data, static_cast<std::size_t>(length)) != 0)
        return 0;
    return length;
}

[[noreturn]] void Fail(int error)
{
    // GifErrorString may give null for a code it does not know, hence the fallback text.
    const char* reason = GifErrorString(error);
    throw std::runtime_error(std::string("GIF encoding failed: ") +
                             (reason ? reason : "unknown error"));
}

// Closes the file when an exception leaves GiflibEncode before its own close. The close's error is
// dropped because an exception is already on its way out.
struct GifClose {
    void operator()(GifFileType* gif) const
    {
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
    }
};
using GifFile = std::unique_ptr<GifFileType, GifClose>;

struct MapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// On GIF_ERROR, giflib leaves the cause in gif->Error.
void Check(GifFileType* gif, int result)
{
    if (result == GIF_ERROR)
        Fail(gif->Error);
}

// The application extension that makes viewers loop forever.
void PutLoopForever(GifFileType* gif)
{
    static const GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    // After the sub-block number comes a two-byte little-endian loop count.
    static const GifByteType loops[] = {1, 0, 0};  // sub-block 1, count 0 = forever
    Check(gif, EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
    Check(gif, EGifPutExtensionBlock(gif, sizeof name, name));
    Check(gif, EGifPutExtensionBlock(gif, sizeof loops, loops));
    Check(gif, EGifPutExtensionTrailer(gif));
}

void PutFrame(GifFileType* gif, const HelicoidGifFrame& f)
{
    // Each frame is drawn over the ones before and left in place.
    GraphicsControlBlock control{};
    // Transparent pixels let the earlier frames show through, so a frame can hold only its changed
    // rectangle.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = f.Delay;
    control.TransparentColor = f.Transparent;
    // A graphics control extension's body is four bytes.
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    Check(gif, EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension));

    // The palette's size is a power of two that also holds the transparent index.
    const int used = std::max(static_cast<int>(f.PaletteSize), f.Transparent + 1);
    // For example, 5 colours with transparent index 5 give used 6, GifBitSize 3 and size 8.
    // Entries past PaletteSize stay black.
    const int size = 1 << GifBitSize(used);
    std::vector<GifColorType> colours(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < f.PaletteSize; ++i)
        colours[i] = {f.Palette[i].Red, f.Palette[i].Green, f.Palette[i].Blue};
    const std::unique_ptr<ColorMapObject, MapFree> map(GifMakeMapObject(size, colours.data()));
    if (!map)
        throw std::bad_alloc();
    // false means no interlace. The map is this frame's own, since the screen has no global map.
    Check(gif, EGifPutImageDesc(gif, f.Left, f.Top, f.Width, f.Height, false, map.get()));

    // giflib may rewrite a line it is given, so each goes through a copy.
    std::vector<GifPixelType> line(static_cast<std::size_t>(f.Width));
    for (int y = 0; y < f.Height; ++y) {
        // The ptrdiff_t keeps y times Width from overflowing an int.
        const std::uint8_t* start = f.Indices + std::ptrdiff_t{y} * f.Width;
        std::copy(start, start + f.Width, line.begin());
        Check(gif, EGifPutLine(gif, line.data(), f.Width));
    }
}

}  // namespace

void GiflibQuantise(std::uint8_t* red, std::uint8_t* green, std::uint8_t* blue, std::size_t count,
                    std::uint8_t* index, int& size)
{
    // Size comes in as the most colours wanted and is left holding the number the quantiser chose.
    std::vector<GifColorType> map(static_cast<std::size_t>(size));
    if (GifQuantizeBuffer(static_cast<unsigned>(count), 1, &size, red, green, blue, index,
                          map.data()) == GIF_ERROR)
        throw std::bad_alloc();
}

void GiflibEncode(int width, int height, std::span<const HelicoidGifFrame> frames,
                  const HelicoidSink& sink)
{
    int error = 0;
    // The const_cast is there because giflib's UserData is not const; AppendBytes only reads
    // through it.
    GifFile gif(EGifOpen(const_cast<HelicoidSink*>(&sink), AppendBytes, &error));
    if (!gif)
        Fail(error);
    // true selects GIF89a, the version that has graphics control and application extensions.
    EGifSetGifVersion(gif.get(), true);
    // These are 8 bits of colour resolution, background index 0 and no global colour map.
    Check(gif.get(), EGifPutScreenDesc(gif.get(), width, height, 8, 0, nullptr));
    PutLoopForever(gif.get());
    for (const HelicoidGifFrame& frame : frames)
        PutFrame(gif.get(), frame);
    // Closing writes the trailer; the structure is freed even when it fails.
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR)
        Fail(error);
}
