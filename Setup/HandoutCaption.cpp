/*
 * Builds a handout's caption from a picture setup: every panel text passes through ShowableText,
 * the helpers turn view options into the given words, and CaptionOf puts them into the wide, left
 * and right rows. ShowableText walks the text one UTF-8 sequence at a time and keeps or replaces
 * each.
 */
#include "HandoutCaption.h"

#include "FillPattern.h"
#include "MarkedPoints.h"
#include "Utf8.h"

namespace {

const char* const Replacement = "\xEF\xBF\xBD";  // U+FFFD

// C0 controls and DEL are one byte; C1 controls (U+0080 to U+009F) are
// C2 80 to C2 9F.
bool IsControl(std::string_view sequence)
{
    // Needs a non-empty sequence; ShowableText only passes sequences of length 1 or more.
    const auto first = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1)
        return first < 0x20 || first == 0x7F;
    // The sequence is already well-formed, so a second byte below 0xA0 after 0xC2 can only be 0x80
    // to 0x9F.
    return sequence.size() == 2 && first == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
}

std::string ProjectionName(const ViewOptions& view, const CaptionWords& words)
{
    switch (view.Projection) {
    case ProjectionKind::Parallel: return words.Parallel;
    case ProjectionKind::Monge: return view.SideView ? words.MongeSide : words.Monge;
    case ProjectionKind::Central: break;
    }
    // Central, and any value the switch does not name, ends here.
    return words.Central;
}

// How the axis is drawn, when not as the projection draws it by default:
// nothing for the default.
std::string AxisName(const ViewOptions& view, const CaptionWords& words)
{
    if (view.Axis == AxisKind::None)
        return words.AxisNone;
    // A line axis on a Monge sheet gives no entry.
    if (view.Axis == AxisKind::Line && view.Projection != ProjectionKind::Monge)
        return words.AxisLine;
    return {};
}

// The marked points with their labels: "A (-3, 2), B (1.5, 4)".
std::string PointsText(const std::vector<MarkedPoint>& marks, const CaptionWords& words)
{
    std::string text;
    // Entries after the first are joined by ", "; MarkLabel(i) gives each mark's label, and R and
    // S are shown through ShowableText.
    for (std::size_t i = 0; i < marks.size(); ++i)
        text += (i == 0 ? "" : ", ") +
                FillPattern(words.Point,
                            {MarkLabel(i), ShowableText(marks[i].R), ShowableText(marks[i].S)});
    return text;
}

std::string StyleName(SurfaceStyle style, const CaptionWords& words)
{
    switch (style) {
    case SurfaceStyle::ShadedLines: return words.ShadedLines;
    case SurfaceStyle::Lines: return words.Lines;
    case SurfaceStyle::Shaded: break;
    }
    // Shaded, and any value the switch does not name, ends here.
    return words.Shaded;
}

}  // namespace

std::string ShowableText(std::string_view text)
{
    std::string shown;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = Utf8SequenceLength(text, at);
        // A length of 0 marks a byte that begins no well-formed sequence.
        if (length == 0 || IsControl(text.substr(at, length)))
            shown += Replacement;
        else
            shown += text.substr(at, length);
        // An invalid byte is skipped alone, so each such byte becomes its own U+FFFD: "a\xFFb"
        // becomes "a", U+FFFD, "b".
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
    const ViewOptions& view = setup.View;
    caption.Left = {{"r", FillPattern(words.Limits, {r1, r2})},
                    {"s", FillPattern(words.Limits, {s1, s2})},
                    {words.Projection, ProjectionName(view, words)},
                    {words.Style, StyleName(view.Style, words)}};
    // The axis row is added only when AxisName gives a name.
    if (const std::string axis = AxisName(view, words); !axis.empty())
        caption.Left.push_back({words.Axis, axis});
    if (!view.Marks.empty())
        caption.Left.push_back({words.Points, PointsText(view.Marks, words)});
    // A Monge caption leaves out the view angles and the eye distance; the light row below is
    // added for every projection.
    if (view.Projection != ProjectionKind::Monge) {
        caption.Right.push_back({words.ViewAngles, FillPattern(words.Angles, {alpha, beta})});
        caption.Right.push_back({words.EyeDistance, ShowableText(panel.EyeDistance)});
    }
    caption.Right.push_back({words.Light, FillPattern(words.Angles, {lightAlpha, lightBeta})});
    return caption;
}
