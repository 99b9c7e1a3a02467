/*
 * Makes the cairo writers reachable through one exported table of plain function pointers. Each
 * entry except MeasureText and CloseMeasure runs its work inside Guarded with the caller's
 * HelicoidMessage. A measure is opened, used for any number of MeasureText calls, then closed,
 * with the void* carrying a CairoMeasure between these calls.
 */
#include "CairoHandout.h"
#include "CairoVector.h"
#include "ExportMedia.h"
#include "HelicoidVersion.h"
#include "ModuleEntries.h"

#include <memory>

namespace {

int EncodeSvg(const HelicoidDrawing* drawing, const HelicoidSink* sink, HelicoidMessage* message)
{
    return Guarded(message, [&] { CairoSvg(DrawingOf(*drawing), *sink); });
}

int EncodePdf(const HelicoidDrawing* drawing, const HelicoidSink* sink, HelicoidMessage* message)
{
    return Guarded(message, [&] { CairoPdf(DrawingOf(*drawing), *sink); });
}

int RenderDrawing(const HelicoidDrawing* drawing, int scale, std::uint8_t* pixels,
                  std::size_t stride, HelicoidMessage* message)
{
    return Guarded(message, [&] { CairoRender(DrawingOf(*drawing), scale, pixels, stride); });
}

int OpenMeasure(double width, double height, void** measure, HelicoidMessage* message)
{
    *measure = nullptr;
    return Guarded(message, [&] { *measure = new CairoMeasure(width, height); });
}

double MeasureText(void* measure, const HelicoidFont* font, const char* text)
{
    // Unguarded: Measure must come from a successful OpenMeasure and not yet be closed.
    return static_cast<const CairoMeasure*>(measure)->Width(*font, text);
}

void CloseMeasure(void* measure)
{
    delete static_cast<CairoMeasure*>(measure);
}

int EncodeHandoutPdf(const HelicoidDrawing* drawing, const HelicoidPage* page,
                     const HelicoidSink* sink, HelicoidMessage* message)
{
    return Guarded(message, [&] { CairoHandoutPdf(DrawingOf(*drawing), *page, *sink); });
}

}  // namespace

// The one symbol the cairo module exports (it is built with hidden
// visibility): the program finds its entries through it.
extern "C" __attribute__((visibility("default"))) const HelicoidCairoEntries* HelicoidCairoMedia()
{
    // A static table, so every call returns the same pointer, and it stays valid while the module
    // is loaded.
    static constexpr HelicoidCairoEntries Entries{
        .Stamp = {HELICOID_EXPORT_MEDIA_REVISION, HelicoidVersion},
        .EncodeSvg = &EncodeSvg,
        .EncodePdf = &EncodePdf,
        .RenderDrawing = &RenderDrawing,
        .OpenMeasure = &OpenMeasure,
        .MeasureText = &MeasureText,
        .CloseMeasure = &CloseMeasure,
        .EncodeHandoutPdf = &EncodeHandoutPdf,
    };
    return &Entries;
}
