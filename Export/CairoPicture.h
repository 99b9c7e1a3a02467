#pragma once

#include "ExportMedia.h"
#include "TriangleMedium.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What the cairo writers share: owning handles, the check of cairo's
// status, a stream that collects bytes, the creation date a PDF records,
// and the one way a drawing is painted through cairo.

struct CairoSurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceRelease>;
using CairoContext = std::unique_ptr<cairo_t, CairoContextRelease>;

// Throws std::runtime_error with cairo's reason unless Status is success.
void CheckCairo(cairo_status_t status);

// A cairo write function that hands the bytes to the program's sink
// (a const HelicoidSink*) that Closure points to.
cairo_status_t AppendCairoBytes(void* closure, const unsigned char* data, unsigned int length);

// A sink that keeps nothing, for a page only measured.
const HelicoidSink& DiscardingSink();

// The creation date a PDF records: the time SOURCE_DATE_EPOCH names (whole
// seconds since 1970, UTC), as cairo takes it ("2024-05-06T07:08:09Z"), or
// an empty text, with which cairo writes no date at all. Without it cairo
// stamps the time of writing, and no two files of the same picture would
// be alike.
std::string PdfCreationDate();

// A label the drawing handed over, and its colour.
struct ColouredLabel {
    PictureLabel Label;
    Colour Ink;
};

// The family labels are set in, as the handout's texts.
inline constexpr const char* LabelFamily = "DejaVu Sans";

// Paints the drawing's background and faces in the context's user space,
// one unit to a pixel of the picture, its top left corner at the origin.
// Leaves the context's state changed (translated, line settings). Labels
// are set as text, or, when LabelsAside is given, kept there instead (an
// SVG surface would write text as the outlines of its glyphs, which no
// reader can select or search).
void PaintDrawing(cairo_t* context, const PictureDrawing& drawing,
                  std::vector<ColouredLabel>* labelsAside = nullptr);
