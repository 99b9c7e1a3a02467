#include "CairoHandout.h"
#include "CairoVector.h"
#include "ExportMedia.h"
#include "HelicoidVersion.h"

// The one symbol the cairo module exports (it is built with hidden
// visibility): the program finds its entries through it.
extern "C" __attribute__((visibility("default"))) const CairoMedia* HelicoidCairoMedia()
{
    static constexpr CairoMedia Entries{
        .Stamp = {ExportMediaRevision, HelicoidVersion},
        .EncodeSvg = &CairoSvg,
        .EncodePdf = &CairoPdf,
        .RenderDrawing = &CairoRender,
        .EncodeHandoutPdf = &CairoHandoutPdf,
        .HandoutPdfLayout = &CairoHandoutLayout,
    };
    return &Entries;
}
