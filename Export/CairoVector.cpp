#include "CairoVector.h"

#include "CairoPicture.h"
#include "SvgLabels.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

// Background and faces on the surface, Scale surface units to a pixel;
// the labels set as text, or kept in LabelsAside.
void Draw(cairo_surface_t* target, const PictureDrawing& drawing, int scale,
          std::vector<ColouredLabel>* labelsAside = nullptr)
{
    const CairoContext context(cairo_create(target));
    cairo_t* cr = context.get();
    cairo_scale(cr, scale, scale);
    PaintDrawing(cr, drawing, labelsAside);
    CheckCairo(cairo_status(cr));
}

// Draws on a stream surface and finishes it, which writes the last bytes.
void DrawAndFinish(cairo_surface_t* target, const PictureDrawing& drawing,
                   std::vector<ColouredLabel>* labelsAside = nullptr)
{
    CheckCairo(cairo_surface_status(target));
    Draw(target, drawing, 1, labelsAside);
    cairo_surface_finish(target);
    CheckCairo(cairo_surface_status(target));
}

// A cairo write function that collects the bytes in the vector Closure
// points to.
cairo_status_t CollectCairoBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(closure);
    try {
        bytes.insert(bytes.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_NO_MEMORY;
    }
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// The labels go in as SVG text once cairo has written the rest.
void CairoSvg(const PictureDrawing& drawing, const HelicoidSink& sink)
{
    std::vector<std::uint8_t> svg;
    std::vector<ColouredLabel> labels;
    {
        CairoSurface target(cairo_svg_surface_create_for_stream(CollectCairoBytes, &svg,
                                                                drawing.Width, drawing.Height));
        // Pixels, so that a viewer shows the page at the picture's size.
        cairo_svg_surface_set_document_unit(target.get(), CAIRO_SVG_UNIT_PX);
        DrawAndFinish(target.get(), drawing, &labels);
    }
    if (!labels.empty())
        InsertBeforeSvgEnd(svg, SvgTextElements(labels));
    if (sink.Append(sink.Context, svg.data(), svg.size()) != 0)
        throw std::bad_alloc();
}

void CairoPdf(const PictureDrawing& drawing, const HelicoidSink& sink)
{
    CairoSurface target(cairo_pdf_surface_create_for_stream(
        AppendCairoBytes, const_cast<HelicoidSink*>(&sink), drawing.Width, drawing.Height));
    cairo_pdf_surface_set_metadata(target.get(), CAIRO_PDF_METADATA_CREATOR, "Helicoid");
    cairo_pdf_surface_set_metadata(target.get(), CAIRO_PDF_METADATA_CREATE_DATE,
                                   PdfCreationDate().c_str());
    DrawAndFinish(target.get(), drawing);
}

void CairoRender(const PictureDrawing& drawing, int scale, std::uint8_t* pixels, std::size_t stride)
{
    if (scale < 1 || scale > 8)
        throw std::invalid_argument("the scale must be from 1 to 8");
    const int width = drawing.Width * scale;
    const int height = drawing.Height * scale;
    CairoSurface target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    CheckCairo(cairo_surface_status(target.get()));
    Draw(target.get(), drawing, scale);
    cairo_surface_flush(target.get());
    // Each pixel is a 32-bit word 0x00RRGGBB in the machine's byte order;
    // the program's picture keeps blue, green and red bytes.
    const unsigned char* data = cairo_image_surface_get_data(target.get());
    const int cairoStride = cairo_image_surface_get_stride(target.get());
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{cairoStride} * y);
        std::uint8_t* out = pixels + stride * static_cast<std::size_t>(y);
        for (int x = 0; x < width; ++x) {
            out[3 * x] = static_cast<std::uint8_t>(row[x]);
            out[3 * x + 1] = static_cast<std::uint8_t>(row[x] >> 8);
            out[3 * x + 2] = static_cast<std::uint8_t>(row[x] >> 16);
        }
    }
}
