#include "CairoHandout.h"

#include "CairoPicture.h"

#include <cairo-pdf.h>

namespace {

void SelectFont(cairo_t* cr, TextStyle style)
{
    const TextFont font = FontOf(style);
    cairo_select_font_face(cr, font.Family, CAIRO_FONT_SLANT_NORMAL,
                           font.Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font.Size);
}

// Text as cairo sets it on the page being drawn.
class CairoMeasure : public TextMeasure {
public:
    explicit CairoMeasure(cairo_t* context) : context_(context) {}

    double Width(const std::string& text, TextStyle style) const override
    {
        SelectFont(context_, style);
        cairo_text_extents_t extents;
        cairo_text_extents(context_, text.c_str(), &extents);
        return extents.x_advance;
    }

private:
    cairo_t* context_;
};

void SetInk(cairo_t* cr, Colour ink)
{
    cairo_set_source_rgb(cr, ink.Red / 255.0, ink.Green / 255.0, ink.Blue / 255.0);
}

void PaintPicture(cairo_t* cr, const HandoutLayout& layout, const PictureDrawing& drawing)
{
    cairo_save(cr);
    cairo_translate(cr, layout.PictureLeft, layout.PictureTop);
    cairo_scale(cr, layout.PictureScale, layout.PictureScale);
    cairo_rectangle(cr, 0, 0, drawing.Width, drawing.Height);
    cairo_clip(cr);
    PaintDrawing(cr, drawing);
    cairo_restore(cr);
}

void PaintCaption(cairo_t* cr, const HandoutLayout& layout)
{
    cairo_set_line_width(cr, RuleWidth);
    SetInk(cr, RuleInk);
    for (const PlacedRule& rule : layout.Rules) {
        cairo_move_to(cr, rule.X1, rule.Y);
        cairo_line_to(cr, rule.X2, rule.Y);
    }
    cairo_stroke(cr);
    for (const PlacedText& text : layout.Texts) {
        SelectFont(cr, text.Style);
        SetInk(cr, FontOf(text.Style).Ink);
        cairo_move_to(cr, text.X, text.Baseline);
        cairo_show_text(cr, text.Text.c_str());
    }
}

}  // namespace

std::vector<std::uint8_t> CairoHandoutPdf(const PictureDrawing& drawing,
                                          const HandoutCaption& caption, PaperSize paper)
{
    const PageSize page = PageOf(paper);
    std::vector<std::uint8_t> bytes;
    CairoSurface target(
        cairo_pdf_surface_create_for_stream(AppendCairoBytes, &bytes, page.Width, page.Height));
    cairo_surface_t* surface = target.get();
    CheckCairo(cairo_surface_status(surface));
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Helicoid");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE,
                                   PdfCreationDate().c_str());
    if (!caption.Title.empty())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, caption.Title.c_str());
    {
        const CairoContext context(cairo_create(surface));
        cairo_t* cr = context.get();
        const HandoutLayout layout =
            LayOutHandout(page, drawing.Width, drawing.Height, caption, CairoMeasure(cr));
        PaintPicture(cr, layout, drawing);
        PaintCaption(cr, layout);
        CheckCairo(cairo_status(cr));
    }
    cairo_surface_finish(surface);
    CheckCairo(cairo_surface_status(surface));
    return bytes;
}

HandoutLayout CairoHandoutLayout(const PictureDrawing& drawing, const HandoutCaption& caption,
                                 PaperSize paper)
{
    const PageSize page = PageOf(paper);
    std::vector<std::uint8_t> discarded;
    CairoSurface target(
        cairo_pdf_surface_create_for_stream(AppendCairoBytes, &discarded, page.Width, page.Height));
    CheckCairo(cairo_surface_status(target.get()));
    const CairoContext context(cairo_create(target.get()));
    return LayOutHandout(page, drawing.Width, drawing.Height, caption, CairoMeasure(context.get()));
}
