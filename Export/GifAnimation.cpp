#include "GifAnimation.h"

#include "MediaModule.h"
#include "PageFaults.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace {

// The colours of some pixels, one channel to a vector, for the quantiser.
struct ColourSamples {
    std::vector<std::uint8_t> Red;
    std::vector<std::uint8_t> Green;
    std::vector<std::uint8_t> Blue;
};

// Each sample's index into a palette of Size colours.
struct QuantisedColours {
    std::vector<std::uint8_t> Index;
    int Size = 0;
};

// giflib's median cut, in the module: the samples in at most Limit colours.
QuantisedColours Quantise(ColourSamples& samples, int limit)
{
    QuantisedColours quantised;
    quantised.Index.resize(samples.Red.size());
    quantised.Size = limit;
    HelicoidMessage message{};
    ThrowOnFailure(LoadGifMedia().QuantiseColours(samples.Red.data(), samples.Green.data(),
                                                  samples.Blue.data(), samples.Red.size(),
                                                  quantised.Index.data(), &quantised.Size,
                                                  &message),
                   message);
    return quantised;
}

using Frame = GifAnimation::Frame;

// The GIF's delays are hundredths of a second in 16 bits.
int Hundredths(int milliseconds)
{
    return std::clamp((milliseconds + 5) / 10, 0, 65535);
}

// A rectangle of the picture, in pixels.
struct Rect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// The smallest rectangle holding every pixel in which Next differs from
// Shown; an empty one when they are the same.
Rect ChangedRect(const Picture& shown, const Picture& next)
{
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(next.Width());
    int top = next.Height(), bottom = -1, left = next.Width(), right = -1;
    for (int y = 0; y < next.Height(); ++y) {
        const std::uint8_t* a = shown.Row(y);
        const std::uint8_t* b = next.Row(y);
        if (std::memcmp(a, b, rowBytes) == 0)
            continue;
        top = std::min(top, y);
        bottom = y;
        int x = 0;
        while (std::memcmp(a + 3 * x, b + 3 * x, 3) == 0)
            ++x;
        left = std::min(left, x);
        x = next.Width() - 1;
        while (std::memcmp(a + 3 * x, b + 3 * x, 3) == 0)
            --x;
        right = std::max(right, x);
    }
    if (bottom < 0)
        return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

// The pixels of a frame's rectangle: those that a viewer must be shown anew,
// and those it already shows (which stay transparent).
struct Changes {
    const Picture& Next;
    const Picture* Shown;  // nothing before the first frame: every pixel is new
    Rect Area;

    bool IsNew(int x, int y) const { return !Shown || !(Shown->Pixel(x, y) == Next.Pixel(x, y)); }

    template <class Visit>
    void ForEachPixel(Visit visit) const
    {
        for (int y = Area.Top; y < Area.Top + Area.Height; ++y)
            for (int x = Area.Left; x < Area.Left + Area.Width; ++x)
                visit(x, y);
    }
};

// The new pixels in their own colours, when they have at most Limit of
// them; the transparent index is Limit. This runs on every pixel of every
// frame's rectangle, so it reads the rows directly, and looks a colour up
// only where it differs from the pixel before (a face is one colour).
bool PaletteExactly(const Changes& pixels, int Limit, Frame& Out)
{
    std::unordered_map<std::uint32_t, std::uint8_t> index;
    const auto transparent = static_cast<std::uint8_t>(Limit);
    const Rect& area = pixels.Area;
    std::uint32_t lastKey = ~std::uint32_t{0};
    std::uint8_t lastIndex = 0;
    for (int y = area.Top; y < area.Top + area.Height; ++y) {
        // Three bytes a pixel, blue, green, red.
        const std::uint8_t* next = pixels.Next.Row(y) + 3 * area.Left;
        const std::uint8_t* shown = pixels.Shown ? pixels.Shown->Row(y) + 3 * area.Left : nullptr;
        for (int x = 0; x < area.Width; ++x, next += 3) {
            if (shown && std::memcmp(shown + 3 * x, next, 3) == 0) {
                Out.Indices.push_back(transparent);
                continue;
            }
            const std::uint32_t key = std::uint32_t{next[2]} << 16 |
                                      std::uint32_t{next[1]} << 8 | next[0];
            if (key != lastKey) {
                const auto [place, added] =
                    index.try_emplace(key, static_cast<std::uint8_t>(Out.Palette.size()));
                if (added) {
                    if (static_cast<int>(Out.Palette.size()) == Limit)
                        return false;
                    Out.Palette.push_back({next[2], next[1], next[0]});
                }
                lastKey = key;
                lastIndex = place->second;
            }
            Out.Indices.push_back(lastIndex);
        }
    }
    return true;
}

// Each palette entry as the mean of the colours given its index. giflib's
// quantiser works on 5 bits a channel and gives each box the mean of those,
// which darkens every colour by up to 7 (a background of 255, 255, 230
// comes out 248, 248, 224); the mean of the full colours keeps a colour
// that has a box to itself exact.
std::vector<Colour> MeanColours(const ColourSamples& samples, const QuantisedColours& quantised)
{
    struct Sum {
        long Red = 0, Green = 0, Blue = 0, Count = 0;
    };
    std::vector<Sum> sums(static_cast<std::size_t>(quantised.Size));
    for (std::size_t i = 0; i < quantised.Index.size(); ++i) {
        Sum& sum = sums[quantised.Index[i]];
        sum.Red += samples.Red[i];
        sum.Green += samples.Green[i];
        sum.Blue += samples.Blue[i];
        ++sum.Count;
    }
    std::vector<Colour> palette;
    for (const Sum& sum : sums) {
        const long n = std::max(sum.Count, 1L);
        palette.push_back({static_cast<std::uint8_t>((sum.Red + n / 2) / n),
                           static_cast<std::uint8_t>((sum.Green + n / 2) / n),
                           static_cast<std::uint8_t>((sum.Blue + n / 2) / n)});
    }
    return palette;
}

// The new pixels through giflib's median-cut quantiser, into Limit colours
// at most; the transparent index is Limit.
void PaletteQuantised(const Changes& pixels, int Limit, Frame& Out)
{
    ColourSamples samples;
    pixels.ForEachPixel([&](int x, int y) {
        if (pixels.IsNew(x, y)) {
            const Colour colour = pixels.Next.Pixel(x, y);
            samples.Red.push_back(colour.Red);
            samples.Green.push_back(colour.Green);
            samples.Blue.push_back(colour.Blue);
        }
    });
    const QuantisedColours quantised = Quantise(samples, Limit);
    Out.Palette = MeanColours(samples, quantised);
    std::size_t next = 0;
    pixels.ForEachPixel([&](int x, int y) {
        Out.Indices.push_back(pixels.IsNew(x, y) ? quantised.Index[next++]
                                                 : static_cast<std::uint8_t>(Limit));
    });
}

}  // namespace

GifAnimation::GifAnimation(int frameDelay) : delay_(Hundredths(frameDelay))
{
}

void GifAnimation::AddFrame(const Picture& next)
{
    const bool first = frames_.empty();
    if (first)
        shown_ = Picture(next.Width(), next.Height());
    else if (next.Width() != shown_.Width() || next.Height() != shown_.Height())
        throw std::invalid_argument("every frame of a GIF has the size of the first");

    Rect area = first ? Rect{0, 0, next.Width(), next.Height()} : ChangedRect(shown_, next);
    if (area.Width == 0)
        area = {0, 0, 1, 1};  // nothing new: one transparent pixel
    const Changes pixels{next, first ? nullptr : &shown_, area};

    // Without a transparent pixel the first frame has all 256 indices.
    const int limit = first ? 256 : 255;
    Frame frame{area.Left, area.Top, area.Width, area.Height, {}, {}, first ? -1 : limit, delay_};
    frame.Indices.reserve(static_cast<std::size_t>(area.Width) * area.Height);
    MapPagesForWriting(frame.Indices.data(), frame.Indices.capacity());
    if (!PaletteExactly(pixels, limit, frame)) {
        frame.Palette.clear();
        frame.Indices.clear();
        PaletteQuantised(pixels, limit, frame);
        ++quantised_;
    }

    // The transparent pixels were given index Limit while the palette grew;
    // the next free index keeps the palette, and so every code, small.
    if (frame.Transparent >= 0) {
        const auto free = static_cast<std::uint8_t>(frame.Palette.size());
        std::replace(frame.Indices.begin(), frame.Indices.end(),
                     static_cast<std::uint8_t>(frame.Transparent), free);
        frame.Transparent = free;
    }

    // What a viewer shows from now on, quantised colours included, so that
    // the next frame also mends what quantising changed.
    const std::uint8_t* indices = frame.Indices.data();
    for (int y = 0; y < area.Height; ++y) {
        std::uint8_t* row = shown_.Row(area.Top + y) + 3 * area.Left;
        for (int x = 0; x < area.Width; ++x, ++indices, row += 3) {
            if (*indices == frame.Transparent)
                continue;
            const Colour colour = frame.Palette[*indices];
            row[0] = colour.Blue;
            row[1] = colour.Green;
            row[2] = colour.Red;
        }
    }
    frames_.push_back(std::move(frame));
}

void GifAnimation::HoldLastFrame(int milliseconds)
{
    if (!frames_.empty())
        frames_.back().Delay = Hundredths(milliseconds);
}

void GifAnimation::HoldLastFrameAtLeast(int milliseconds)
{
    if (!frames_.empty())
        frames_.back().Delay = std::max(frames_.back().Delay, Hundredths(milliseconds));
}

std::vector<std::uint8_t> GifAnimation::Encode() const
{
    if (frames_.empty())
        throw std::invalid_argument("an animation without frames");
    // Each frame as the module takes it, its palette copied.
    std::vector<std::vector<HelicoidColour>> palettes;
    std::vector<HelicoidGifFrame> frames;
    palettes.reserve(frames_.size());
    frames.reserve(frames_.size());
    for (const Frame& frame : frames_) {
        std::vector<HelicoidColour>& palette = palettes.emplace_back();
        for (const Colour c : frame.Palette)
            palette.push_back({c.Red, c.Green, c.Blue});
        frames.push_back({frame.Left, frame.Top, frame.Width, frame.Height, palette.data(),
                          palette.size(), frame.Indices.data(), frame.Transparent, frame.Delay});
    }
    ModuleBytes bytes;
    HelicoidMessage message{};
    ThrowOnFailure(LoadGifMedia().EncodeGif(shown_.Width(), shown_.Height(), frames.data(),
                                            frames.size(), bytes.Sink(), &message),
                   message);
    return std::move(bytes.Bytes);
}
