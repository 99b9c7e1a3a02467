#include "ExportMedia.h"
#include "GiflibEncoder.h"
#include "HelicoidVersion.h"

// The one symbol the giflib module exports (it is built with hidden
// visibility): the program finds its entries through it.
extern "C" __attribute__((visibility("default"))) const GifMedia* HelicoidGifMedia()
{
    static constexpr GifMedia Entries{
        .Stamp = {ExportMediaRevision, HelicoidVersion},
        .QuantiseColours = &GiflibQuantise,
        .EncodeGif = &GiflibEncode,
    };
    return &Entries;
}
