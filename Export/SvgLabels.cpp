/*
 * Turns labels into SVG text elements and inserts them just before the closing tag of cairo's SVG
 * output, so the text stays selectable and is painted above the faces.
 */
#include "SvgLabels.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace {

// A coordinate with two decimals, whatever the C locale says of the point.
std::string Number(double value)
{
    char text[64];
    // to_chars ignores the locale, so the decimal separator is always a point, for example 3.5
    // gives "3.50".
    const std::to_chars_result written =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, 2);
    return std::string(text, written.ptr);
}

std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        // Escaping &, < and > keeps the label as character data. Quotes stay as they are, since
        // the text is element content rather than an attribute.
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace

std::string SvgTextElements(const std::vector<ColouredLabel>& labels)
{
    std::string elements;
    for (const ColouredLabel& coloured : labels) {
        const PictureLabel& label = coloured.Label;
        // The page lies half a pixel from pixel space (PaintDrawing); the
        // baseline is the lower edge of the baseline row.
        elements += "<text x=\"" + Number(label.Spot.X) + "\" y=\"" + Number(label.Spot.Y + 1) +
                    "\" font-family=\"" + LabelFamily + ", sans-serif\" font-size=\"" +
                    Number(LabelSize) + "\" fill=\"rgb(" + std::to_string(coloured.Ink.Red) + "," +
                    std::to_string(coloured.Ink.Green) + "," + std::to_string(coloured.Ink.Blue) +
                    ")\">" + Escaped(label.Text) + "</text>\n";
    }
    return elements;
}

void InsertBeforeSvgEnd(std::vector<std::uint8_t>& svg, const std::string& elements)
{
    constexpr std::string_view End = "</svg>";
    // find_end takes the last "</svg>", the document's own closing tag, even if the text appears
    // earlier.
    const auto at = std::find_end(svg.begin(), svg.end(), End.begin(), End.end());
    if (at == svg.end())
        throw std::runtime_error("the SVG surface wrote no closing tag");
    svg.insert(at, elements.begin(), elements.end());
}
