#include "CairoPicture.h"

#include "SpotPolygon.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <stdexcept>

namespace {

double Unit(std::uint8_t value)
{
    return value / 255.0;
}

// The faces as cairo paths. Pixel (c, r) of the raster is the unit square
// centred on the point (c, r) of pixel space, so pixel space is moved by
// half a unit to put that square at [c, c + 1] x [r, r + 1] of the page.
class CairoMedium : public TriangleMedium {
public:
    CairoMedium(cairo_t* target, int width, int height, std::vector<ColouredLabel>* labelsAside)
        : context_(target), cut_(CutBox(width, height)), labelsAside_(labelsAside)
    {
    }

    void FillFace(std::span<const PictureTriangle> triangles, Colour c) override
    {
        cairo_new_path(context_);
        for (const PictureTriangle& triangle : triangles) {
            const std::array<PixelSpot, 3> spots = TurningOneWay(triangle);
            if (cut_.Holds(spots[0]) && cut_.Holds(spots[1]) && cut_.Holds(spots[2])) {
                cairo_move_to(context_, spots[0].X, spots[0].Y);
                cairo_line_to(context_, spots[1].X, spots[1].Y);
                cairo_line_to(context_, spots[2].X, spots[2].Y);
                cairo_close_path(context_);
                continue;
            }
            // A face crossing the border, cut a little beyond the picture.
            const SpotPolygon polygon = CutTriangle(spots, cut_);
            for (int i = 0; i < polygon.Count; ++i) {
                const PixelSpot& p = polygon.Corner[static_cast<std::size_t>(i)];
                (i == 0 ? cairo_move_to : cairo_line_to)(context_, p.X, p.Y);
            }
            if (polygon.Count > 0)
                cairo_close_path(context_);
        }
        cairo_set_source_rgb(context_, Unit(c.Red), Unit(c.Green), Unit(c.Blue));
        cairo_fill_preserve(context_);
        // The edge, half a pixel wide on either side, in the same colour:
        // the raster's own edge pixels lie up to half a pixel outside the
        // exact triangle, and neighbouring faces close without a seam.
        cairo_stroke(context_);
    }

    void DrawLines(std::span<const PictureSegment> lines, Colour c) override
    {
        cairo_new_path(context_);
        for (const PictureSegment& line : lines) {
            const std::optional<std::array<PixelSpot, 2>> cut = CutSegment(line.Spot, cut_);
            if (!cut)
                continue;
            cairo_move_to(context_, (*cut)[0].X, (*cut)[0].Y);
            cairo_line_to(context_, (*cut)[1].X, (*cut)[1].Y);
        }
        cairo_set_source_rgb(context_, Unit(c.Red), Unit(c.Green), Unit(c.Blue));
        cairo_set_line_width(context_, LineWidth);
        cairo_set_line_cap(context_, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(context_);
        // The faces' own edges stay a pixel wide.
        cairo_set_line_width(context_, 1.0);
    }

    // The baseline lies along the lower edge of the raster's baseline
    // row, and the text starts at the left edge of its first pixel, where
    // the pixel font sets them.
    void DrawLabel(const PictureLabel& label, Colour c) override
    {
        if (!cut_.Holds(label.Spot))
            return;
        if (labelsAside_) {
            labelsAside_->push_back({label, c});
            return;
        }
        cairo_select_font_face(context_, LabelFamily, CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(context_, LabelSize);
        cairo_set_source_rgb(context_, Unit(c.Red), Unit(c.Green), Unit(c.Blue));
        cairo_move_to(context_, label.Spot.X - 0.5, label.Spot.Y + 0.5);
        cairo_show_text(context_, label.Text.c_str());
        cairo_new_path(context_);
    }

private:
    cairo_t* context_;
    SpotBox cut_;
    std::vector<ColouredLabel>* labelsAside_;
};

}  // namespace

void CheckCairo(cairo_status_t status)
{
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(status));
}

cairo_status_t AppendCairoBytes(void* closure, const unsigned char* data, unsigned int length)
{
    const auto& sink = *static_cast<const HelicoidSink*>(closure);
    if (sink.Append(sink.Context, data, length) != 0)
        return CAIRO_STATUS_NO_MEMORY;
    return CAIRO_STATUS_SUCCESS;
}

const HelicoidSink& DiscardingSink()
{
    static const HelicoidSink Discard{nullptr,
                                      [](void*, const std::uint8_t*, std::size_t) { return 0; }};
    return Discard;
}

std::string PdfCreationDate()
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

void PaintDrawing(cairo_t* cr, const PictureDrawing& drawing,
                  std::vector<ColouredLabel>* labelsAside)
{
    const Colour background = drawing.Background;
    cairo_set_source_rgb(cr, Unit(background.Red), Unit(background.Green), Unit(background.Blue));
    cairo_rectangle(cr, 0, 0, drawing.Width, drawing.Height);
    cairo_fill(cr);
    cairo_translate(cr, 0.5, 0.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_width(cr, 1.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    CairoMedium medium(cr, drawing.Width, drawing.Height, labelsAside);
    drawing.Draw(medium);
}
