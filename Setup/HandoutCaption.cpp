#include "HandoutCaption.h"

#include "FillPattern.h"
#include "Utf8.h"

namespace {

const char* const Replacement = "\xEF\xBF\xBD";  // U+FFFD

// C0 controls and DEL are one byte; C1 controls (U+0080 to U+009F) are
// C2 80 to C2 9F.
bool IsControl(std::string_view sequence)
{
    const auto first = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1)
        return first < 0x20 || first == 0x7F;
    return sequence.size() == 2 && first == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
}

std::string ProjectionName(ProjectionKind kind, const CaptionWords& words)
{
    switch (kind) {
    case ProjectionKind::Parallel: return words.Parallel;
    case ProjectionKind::Monge: return words.Monge;
    case ProjectionKind::Central: break;
    }
    return words.Central;
}

std::string StyleName(SurfaceStyle style, const CaptionWords& words)
{
    switch (style) {
    case SurfaceStyle::ShadedLines: return words.ShadedLines;
    case SurfaceStyle::Lines: return words.Lines;
    case SurfaceStyle::Shaded: break;
    }
    return words.Shaded;
}

}  // namespace

std::string ShowableText(std::string_view text)
{
    std::string shown;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0 || IsControl(text.substr(at, length)))
            shown += Replacement;
        else
            shown += text.substr(at, length);
        at += length == 0 ? 1 : length;
    }
    return shown;
}

HandoutCaption CaptionOf(const PictureSetup& setup, std::string_view title,
                         const CaptionWords& words)
{
    const PanelTexts& panel = setup.Panel;
    const std::string r1 = ShowableText(panel.R1), r2 = ShowableText(panel.R2);
    const std::string s1 = ShowableText(panel.S1), s2 = ShowableText(panel.S2);
    const std::string alpha = ShowableText(panel.Alpha), beta = ShowableText(panel.Beta);
    const std::string lightAlpha = ShowableText(panel.LightAlpha),
                      lightBeta = ShowableText(panel.LightBeta);
    HandoutCaption caption;
    caption.Title = ShowableText(title);
    caption.Wide = {{"x(r, s)", ShowableText(panel.FormulaX), true},
                    {"y(r, s)", ShowableText(panel.FormulaY), true},
                    {"z(r, s)", ShowableText(panel.FormulaZ), true}};
    caption.Left = {{"r", FillPattern(words.Limits, {r1, r2})},
                    {"s", FillPattern(words.Limits, {s1, s2})},
                    {words.Projection, ProjectionName(setup.View.Projection, words)},
                    {words.Style, StyleName(setup.View.Style, words)}};
    caption.Right = {{words.ViewAngles, FillPattern(words.Angles, {alpha, beta})},
                     {words.EyeDistance, ShowableText(panel.EyeDistance)},
                     {words.Light, FillPattern(words.Angles, {lightAlpha, lightBeta})}};
    return caption;
}
