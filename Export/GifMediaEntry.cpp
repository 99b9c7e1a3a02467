#include "ExportMedia.h"
#include "GiflibEncoder.h"
#include "HelicoidVersion.h"
#include "ModuleEntries.h"

namespace {

int QuantiseColours(std::uint8_t* red, std::uint8_t* green, std::uint8_t* blue, std::size_t count,
                    std::uint8_t* index, int* size, HelicoidMessage* message)
{
    return Guarded(message, [&] { GiflibQuantise(red, green, blue, count, index, *size); });
}

int EncodeGif(int width, int height, const HelicoidGifFrame* frames, std::size_t count,
              const HelicoidSink* sink, HelicoidMessage* message)
{
    return Guarded(message, [&] { GiflibEncode(width, height, std::span(frames, count), *sink); });
}

}  // namespace

// The one symbol the giflib module exports (it is built with hidden
// visibility): the program finds its entries through it.
extern "C" __attribute__((visibility("default"))) const HelicoidGifEntries* HelicoidGifMedia()
{
    static constexpr HelicoidGifEntries Entries{
        .Stamp = {HELICOID_EXPORT_MEDIA_REVISION, HelicoidVersion},
        .QuantiseColours = &QuantiseColours,
        .EncodeGif = &EncodeGif,
    };
    return &Entries;
}
