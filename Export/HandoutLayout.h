#pragma once

#include "Colour.h"

#include <string>
#include <string_view>
#include <vector>

// A handout: one page with the picture at the top, as large as the
// printable width allows in its own proportions, and under it a caption
// that says what drew it. The layout is computed once here, in points, and
// every medium (a PDF through cairo, a printer through Qt) sets the same
// page from it; each medium measures its own text.

enum class PaperSize { A4, Letter };

// A page's size in points (1/72 inch).
struct PageSize {
    double Width = 0;
    double Height = 0;
};

// A4 (210 x 297 mm) or Letter (8.5 x 11 in).
PageSize PageOf(PaperSize paper);

// One entry of the caption: what a value is, and the value. A formula is
// set in a fixed-width font, so that it reads exactly as typed.
struct CaptionEntry {
    std::string Label;
    std::string Value;
    bool Formula = false;
};

// What the caption says, in UTF-8 without control characters: the title
// (empty for none), the entries that take the whole width (the formulas),
// and the rest in two columns side by side.
struct HandoutCaption {
    std::string Title;
    std::vector<CaptionEntry> Wide;
    std::vector<CaptionEntry> Left;
    std::vector<CaptionEntry> Right;
};

// The kinds of text on the page.
enum class TextStyle { Title, Label, Value, Formula };

// How a kind of text is set, the same on every medium: a family of the
// DejaVu fonts, bold or not, its size in points and its colour.
struct TextFont {
    const char* Family;
    bool Bold;
    double Size;
    Colour Ink;
};
TextFont FontOf(TextStyle style);

// What the layout needs of a medium: the advance of a text, in points, as
// the medium will set it.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double Width(const std::string& text, TextStyle style) const = 0;
};

// One line of text: its start on the baseline, in points from the page's
// top left corner.
struct PlacedText {
    double X = 0;
    double Baseline = 0;
    std::string Text;
    TextStyle Style = TextStyle::Value;
};

// A thin horizontal line of the caption's table, from X1 to X2 at Y.
struct PlacedRule {
    double X1 = 0;
    double X2 = 0;
    double Y = 0;
};

// The width of the table's lines in points, and their colour.
inline constexpr double RuleWidth = 0.5;
inline constexpr Colour RuleInk{170, 170, 170};

// The page as laid out: the picture's top left corner and its scale (points
// to a pixel of the picture), then every line of text and every rule.
struct HandoutLayout {
    PageSize Page;
    double PictureLeft = 0;
    double PictureTop = 0;
    double PictureScale = 1;
    std::vector<PlacedText> Texts;
    std::vector<PlacedRule> Rules;
};

// Lays out a page with margins of 15 mm. The caption spans the printable
// width; a value that does not fit its column is wrapped (at a blank, after
// an operator, or else anywhere), and one longer than six lines is cut
// after the sixth with an ellipsis. The picture takes the printable width,
// or less when the caption needs the height, in the picture's proportions.
// Its corner lies a whole number of the picture's pixels from the page's
// corner, so that a medium that puts one dot on each pixel needs no
// resampling. Texts are UTF-8.
HandoutLayout LayOutHandout(PageSize page, int pictureWidth, int pictureHeight,
                            const HandoutCaption& caption, const TextMeasure& measure);

// Text broken into lines no wider than Width, as LayOutHandout breaks the
// caption's values: at most MaxLines, the last cut with "…" when the text
// goes on. An empty text is one empty line.
std::vector<std::string> WrapText(std::string_view text, double width, TextStyle style,
                                  const TextMeasure& measure, int maxLines);
