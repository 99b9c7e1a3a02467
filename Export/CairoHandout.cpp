/*
 * Writes the handout as one PDF page through cairo and measures texts the way that page sets them.
 * CairoHandoutPdf opens a PDF stream surface on the program's sink and paints the picture, scaled
 * and clipped into its box. It then paints the caption's rules and texts and finishes the surface.
 * CairoMeasure keeps its own PDF surface and context on a sink that discards everything, so Width
 * reports the advance cairo gives a text in the same font.
 */
#include "CairoHandout.h"

#include "CairoPicture.h"

#include <cairo-pdf.h>

namespace {

void SelectFont(cairo_t* cr, const HelicoidFont& font)
{
    cairo_select_font_face(cr, font.Family, CAIRO_FONT_SLANT_NORMAL,
                           font.Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font.Size);
}

void SetInk(cairo_t* cr, HelicoidColour ink)
{
    cairo_set_source_rgb(cr, ink.Red / 255.0, ink.Green / 255.0, ink.Blue / 255.0);
}

void PaintPicture(cairo_t* cr, const HelicoidPage& page, const PictureDrawing& drawing)
{
    cairo_save(cr);
    // Translating before scaling puts the picture's corner at PictureLeft, PictureTop in page
    // points and makes one picture pixel PictureScale points. The clip keeps faces drawn past the
    // border off the page, and restore undoes all of this, and PaintDrawing's changed state,
    // before the caption.
    cairo_translate(cr, page.PictureLeft, page.PictureTop);
    cairo_scale(cr, page.PictureScale, page.PictureScale);
    cairo_rectangle(cr, 0, 0, drawing.Width, drawing.Height);
    cairo_clip(cr);
    PaintDrawing(cr, drawing);
    cairo_restore(cr);
}

void PaintCaption(cairo_t* cr, const HelicoidPage& page)
{
    cairo_set_line_width(cr, page.RuleWidth);
    SetInk(cr, page.RuleInk);
    // All rules go into one path and are stroked once, in the one width and ink.
    for (std::size_t i = 0; i < page.RuleCount; ++i) {
        const HelicoidRule& rule = page.Rules[i];
        cairo_move_to(cr, rule.X1, rule.Y);
        cairo_line_to(cr, rule.X2, rule.Y);
    }
    cairo_stroke(cr);
    for (std::size_t i = 0; i < page.TextCount; ++i) {
        const HelicoidText& text = page.Texts[i];
        SelectFont(cr, text.Font);
        SetInk(cr, text.Font.Ink);
        cairo_move_to(cr, text.X, text.Baseline);
        cairo_show_text(cr, text.Text);
    }
}

}  // namespace

void CairoHandoutPdf(const PictureDrawing& drawing, const HelicoidPage& page,
                     const HelicoidSink& sink)
{
    // AppendCairoBytes only reads the sink through a const pointer; the cast just fits cairo's
    // void* closure.
    CairoSurface target(cairo_pdf_surface_create_for_stream(
        AppendCairoBytes, const_cast<HelicoidSink*>(&sink), page.Width, page.Height));
    cairo_surface_t* surface = target.get();
    CheckCairo(cairo_surface_status(surface));
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Helicoid");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE,
                                   PdfCreationDate().c_str());
    // A null or empty title sets no title metadata.
    if (page.Title && *page.Title != '\0')
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, page.Title);
    {
        // The context is destroyed at the end of this block, before the surface is finished.
        const CairoContext context(cairo_create(surface));
        cairo_t* cr = context.get();
        PaintPicture(cr, page, drawing);
        PaintCaption(cr, page);
        CheckCairo(cairo_status(cr));
    }
    // Finishing writes the remaining bytes; a sink that refuses them makes AppendCairoBytes report
    // no memory, which the check below throws.
    cairo_surface_finish(surface);
    CheckCairo(cairo_surface_status(surface));
}

// A PDF page whose bytes go nowhere: texts are measured as the handout's
// page sets them.
struct CairoMeasure::Page {
    CairoSurface Surface;
    CairoContext Context;
};

CairoMeasure::CairoMeasure(double width, double height) : page_(new Page)
{
    page_->Surface.reset(cairo_pdf_surface_create_for_stream(
        AppendCairoBytes, const_cast<HelicoidSink*>(&DiscardingSink()), width, height));
    CheckCairo(cairo_surface_status(page_->Surface.get()));
    page_->Context.reset(cairo_create(page_->Surface.get()));
}

CairoMeasure::~CairoMeasure()
{
    delete page_;
}

double CairoMeasure::Width(const HelicoidFont& font, const char* text) const
{
    cairo_t* cr = page_->Context.get();
    SelectFont(cr, font);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    // The advance, the distance the pen moves, rather than the ink's extent.
    return extents.x_advance;
}
