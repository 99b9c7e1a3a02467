#include "VectorPicture.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

void Check(cairo_status_t status)
{
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(status));
}

double Unit(std::uint8_t value)
{
    return value / 255.0;
}

// The faces as cairo paths. Pixel (c, r) of the raster is the unit square
// centred on the point (c, r) of pixel space, so pixel space is moved by
// half a unit to put that square at [c, c + 1] x [r, r + 1] of the page.
class CairoMedium : public TriangleMedium {
public:
    explicit CairoMedium(cairo_t* target) : context_(target) {}

    void FillFace(std::span<const PictureTriangle> triangles, Colour c) override
    {
        cairo_new_path(context_);
        for (const PictureTriangle& triangle : triangles)
            AddTriangle(triangle);
        cairo_set_source_rgb(context_, Unit(c.Red), Unit(c.Green), Unit(c.Blue));
        cairo_fill_preserve(context_);
        // The edge, half a pixel wide on either side, in the same colour:
        // the raster's own edge pixels lie up to half a pixel outside the
        // exact triangle, and neighbouring faces close without a seam.
        cairo_stroke(context_);
    }

private:
    // Each triangle turning the same way, so that with the winding rule two
    // halves that overlap fill their union.
    void AddTriangle(const PictureTriangle& triangle)
    {
        const PixelSpot& a = triangle.Spot[0];
        PixelSpot b = triangle.Spot[1];
        PixelSpot c = triangle.Spot[2];
        if ((b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X) < 0)
            std::swap(b, c);
        cairo_move_to(context_, a.X, a.Y);
        cairo_line_to(context_, b.X, b.Y);
        cairo_line_to(context_, c.X, c.Y);
        cairo_close_path(context_);
    }

    cairo_t* context_;
};

// Background and faces on the surface, Scale surface units to a pixel.
void Draw(cairo_surface_t* target, const PictureDrawing& drawing, int scale)
{
    const Context context(cairo_create(target));
    cairo_t* cr = context.get();
    cairo_scale(cr, scale, scale);
    const Colour background = drawing.Background;
    cairo_set_source_rgb(cr, Unit(background.Red), Unit(background.Green), Unit(background.Blue));
    cairo_rectangle(cr, 0, 0, drawing.Width, drawing.Height);
    cairo_fill(cr);
    cairo_translate(cr, 0.5, 0.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_width(cr, 1.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    CairoMedium medium(cr);
    drawing.Draw(medium);
    Check(cairo_status(cr));
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto& bytes = *static_cast<Bytes*>(closure);
    try {
        bytes.insert(bytes.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_NO_MEMORY;
    }
    return CAIRO_STATUS_SUCCESS;
}

// The creation date a PDF records: the time SOURCE_DATE_EPOCH names (whole
// seconds since 1970, UTC), as cairo takes it ("2024-05-06T07:08:09Z"), or
// an empty text, with which cairo writes no date at all. Without it cairo
// stamps the time of writing, and no two files of the same picture would
// be alike.
std::string CreationDate()
{
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (!epoch || *epoch == '\0' || std::strspn(epoch, "0123456789") != std::strlen(epoch))
        return {};
    errno = 0;
    char* end = nullptr;
    const unsigned long long seconds = std::strtoull(epoch, &end, 10);
    const auto time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    if (errno != 0 || static_cast<unsigned long long>(time) != seconds ||
        !::gmtime_r(&time, &utc) || utc.tm_year > 9999 - 1900)
        return {};
    char text[32];
    if (std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc) == 0)
        return {};
    return text;
}

// Draws on a stream surface and finishes it, which writes the last bytes.
void DrawAndFinish(cairo_surface_t* target, const PictureDrawing& drawing)
{
    Check(cairo_surface_status(target));
    Draw(target, drawing, 1);
    cairo_surface_finish(target);
    Check(cairo_surface_status(target));
}

}  // namespace

std::vector<std::uint8_t> EncodeSvg(const PictureDrawing& drawing)
{
    Bytes bytes;
    Surface target(
        cairo_svg_surface_create_for_stream(AppendBytes, &bytes, drawing.Width, drawing.Height));
    // Pixels, so that a viewer shows the page at the picture's size.
    cairo_svg_surface_set_document_unit(target.get(), CAIRO_SVG_UNIT_PX);
    DrawAndFinish(target.get(), drawing);
    return bytes;
}

std::vector<std::uint8_t> EncodePdf(const PictureDrawing& drawing)
{
    Bytes bytes;
    Surface target(
        cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, drawing.Width, drawing.Height));
    cairo_pdf_surface_set_metadata(target.get(), CAIRO_PDF_METADATA_CREATOR, "Helicoid");
    cairo_pdf_surface_set_metadata(target.get(), CAIRO_PDF_METADATA_CREATE_DATE,
                                   CreationDate().c_str());
    DrawAndFinish(target.get(), drawing);
    return bytes;
}

Picture RenderDrawing(const PictureDrawing& drawing, int scale)
{
    if (scale < 1 || scale > 8)
        throw std::invalid_argument("the scale must be from 1 to 8");
    const int width = drawing.Width * scale;
    const int height = drawing.Height * scale;
    Surface target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    Check(cairo_surface_status(target.get()));
    Draw(target.get(), drawing, scale);
    cairo_surface_flush(target.get());
    // Each pixel is a 32-bit word 0x00RRGGBB in the machine's byte order.
    Picture picture(width, height);
    const unsigned char* data = cairo_image_surface_get_data(target.get());
    const int stride = cairo_image_surface_get_stride(target.get());
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{stride} * y);
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y,
                             {static_cast<std::uint8_t>(row[x] >> 16),
                              static_cast<std::uint8_t>(row[x] >> 8),
                              static_cast<std::uint8_t>(row[x])});
    }
    return picture;
}
