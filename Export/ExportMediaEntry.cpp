#include "CairoHandout.h"
#include "CairoVector.h"
#include "ExportMedia.h"
#include "GiflibEncoder.h"
#include "HelicoidVersion.h"

// The one symbol the module exports (it is built with hidden visibility):
// the program finds its entries through it.
extern "C" __attribute__((visibility("default"))) const ExportMedia* HelicoidExportMedia()
{
    static constexpr ExportMedia Entries{
        .Revision = ExportMediaRevision,
        .Version = HelicoidVersion,
        .EncodeSvg = &CairoSvg,
        .EncodePdf = &CairoPdf,
        .RenderDrawing = &CairoRender,
        .EncodeHandoutPdf = &CairoHandoutPdf,
        .HandoutPdfLayout = &CairoHandoutLayout,
        .QuantiseColours = &GiflibQuantise,
        .EncodeGif = &GiflibEncode,
    };
    return &Entries;
}
