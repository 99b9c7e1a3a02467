#pragma once

#include "ExportMedia.h"
#include "TriangleMedium.h"

// The handout through cairo, inside the cairo module; the program lays the
// page out (HandoutLayout.h), measuring its texts through a CairoMeasure,
// and reaches these as EncodeHandoutPdf and HandoutPdfLayout (HandoutPdf.h).

// The page of the handout, as laid out, as one PDF page into the sink.
void CairoHandoutPdf(const PictureDrawing& drawing, const HelicoidPage& page,
                     const HelicoidSink& sink);

// Texts as cairo sets them on a PDF page of Width x Height points.
class CairoMeasure {
public:
    CairoMeasure(double width, double height);
    ~CairoMeasure();
    CairoMeasure(const CairoMeasure&) = delete;
    CairoMeasure& operator=(const CairoMeasure&) = delete;

    double Width(const HelicoidFont& font, const char* text) const;

private:
    struct Page;
    Page* page_;
};
