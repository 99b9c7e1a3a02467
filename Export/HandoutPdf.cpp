/*
 * Produces the handout PDF through the cairo module. First the page is laid out, with text
 * measured by that same module so the widths match what it will set. The layout is then turned
 * into the module's plain structs: texts, rules and a page record. The texts and the title point
 * into strings owned here, so those strings must outlive the module call. ModuleMeasure owns a
 * measure handle opened and closed through the module's entries.
 */
#include "HandoutPdf.h"

#include "MediaModule.h"

#include <utility>

namespace {

HelicoidFont FontFor(TextStyle style)
{
    const TextFont font = FontOf(style);
    // The module takes bold as an int, 0 or 1.
    return {font.Family, font.Bold ? 1 : 0, font.Size, {font.Ink.Red, font.Ink.Green, font.Ink.Blue}};
}

// Text as cairo sets it on a page of the paper's size, in the module.
class ModuleMeasure : public TextMeasure {
public:
    ModuleMeasure(const HelicoidCairoEntries& cairo, PageSize page) : cairo_(cairo)
    {
        HelicoidMessage message{};
        // If this throws, the object never exists and the destructor does not close a handle.
        ThrowOnFailure(cairo.OpenMeasure(page.Width, page.Height, &measure_, &message), message);
    }
    ~ModuleMeasure() override { cairo_.CloseMeasure(measure_); }
    // Copies are deleted so that each handle is closed exactly once.
    ModuleMeasure(const ModuleMeasure&) = delete;
    ModuleMeasure& operator=(const ModuleMeasure&) = delete;

    double Width(const std::string& text, TextStyle style) const override
    {
        const HelicoidFont font = FontFor(style);
        return cairo_.MeasureText(measure_, &font, text.c_str());
    }

private:
    // This refers to the entries from LoadCairoMedia, so they must outlive the measure.
    const HelicoidCairoEntries& cairo_;
    void* measure_ = nullptr;
};

}  // namespace

std::vector<std::uint8_t> EncodeHandoutPdf(const PictureDrawing& drawing,
                                           const HandoutCaption& caption, PaperSize paper)
{
    const HelicoidCairoEntries& cairo = LoadCairoMedia();
    const HandoutLayout layout = HandoutPdfLayout(drawing, caption, paper);
    // Each entry keeps c_str pointers into layout's strings; layout stays alive until the encode
    // call returns.
    std::vector<HelicoidText> texts;
    for (const PlacedText& text : layout.Texts)
        texts.push_back({text.X, text.Baseline, text.Text.c_str(), FontFor(text.Style)});
    std::vector<HelicoidRule> rules;
    for (const PlacedRule& rule : layout.Rules)
        rules.push_back({rule.X1, rule.X2, rule.Y});
    const HelicoidPage page{layout.Page.Width,
                            layout.Page.Height,
                            layout.PictureLeft,
                            layout.PictureTop,
                            layout.PictureScale,
                            caption.Title.c_str(),
                            texts.data(),
                            texts.size(),
                            rules.data(),
                            rules.size(),
                            RuleWidth,
                            {RuleInk.Red, RuleInk.Green, RuleInk.Blue}};
    const ModuleDrawing handed(drawing);
    ModuleBytes bytes;
    HelicoidMessage message{};
    const int status = cairo.EncodeHandoutPdf(handed.Get(), &page, bytes.Sink(), &message);
    // handed.Failure() is passed along with the status and message.
    ThrowOnFailure(status, message, handed.Failure());
    return std::move(bytes.Bytes);
}

HandoutLayout HandoutPdfLayout(const PictureDrawing& drawing, const HandoutCaption& caption,
                               PaperSize paper)
{
    const PageSize page = PageOf(paper);
    // The measure lives only while the layout is computed, and its handle closes on return.
    const ModuleMeasure measure(LoadCairoMedia(), page);
    return LayOutHandout(page, drawing.Width, drawing.Height, caption, measure);
}
