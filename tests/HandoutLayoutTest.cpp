#include "HandoutLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Every code point is Advance points wide, whatever the style.
class FixedMeasure : public TextMeasure {
public:
    explicit FixedMeasure(double advance = 5) : advance_(advance) {}

    double Width(const std::string& text, TextStyle) const override
    {
        const auto codePoints = std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        });
        return advance_ * static_cast<double>(codePoints);
    }

private:
    double advance_;
};

HandoutCaption ShortCaption()
{
    HandoutCaption caption;
    caption.Title = "Lesson 7";
    caption.Wide = {{"x(r, s)", "s*sin(r)", true}, {"y(r, s)", "s*cos(r)", true}};
    caption.Left = {{"r", "from -7 to 7"}, {"s", "from 0 to 6.28"}};
    caption.Right = {{"Eye distance", "40"}};
    return caption;
}

constexpr double Margin = 15 * 72 / 25.4;

TEST(HandoutLayoutTest, PapersInPoints)
{
    EXPECT_NEAR(PageOf(PaperSize::A4).Width, 595.276, 1e-3);
    EXPECT_NEAR(PageOf(PaperSize::A4).Height, 841.890, 1e-3);
    EXPECT_EQ(PageOf(PaperSize::Letter).Width, 612);
    EXPECT_EQ(PageOf(PaperSize::Letter).Height, 792);
}

// The picture keeps its proportions, lies within the margins, takes the
// printable width when the caption leaves room and sits on whole pixels of
// its own scale; the caption follows it and stays on the page.
TEST(HandoutLayoutTest, ThePictureTakesTheWidthItsCaptionLeaves)
{
    for (const PaperSize paper : {PaperSize::A4, PaperSize::Letter}) {
        const PageSize page = PageOf(paper);
        const HandoutLayout layout = LayOutHandout(page, 500, 600, ShortCaption(), FixedMeasure());
        SCOPED_TRACE(page.Width);
        const double scale = layout.PictureScale;
        const double right = layout.PictureLeft + 500 * scale;
        const double bottom = layout.PictureTop + 600 * scale;
        EXPECT_GE(layout.PictureLeft, Margin - scale);
        EXPECT_LE(right, page.Width - Margin + scale);
        EXPECT_GE(layout.PictureTop, Margin);
        EXPECT_NEAR(layout.PictureLeft + right, page.Width, scale) << "centred";
        EXPECT_NEAR(layout.PictureLeft / scale, std::round(layout.PictureLeft / scale), 1e-9);
        EXPECT_NEAR(layout.PictureTop / scale, std::round(layout.PictureTop / scale), 1e-9);
        ASSERT_FALSE(layout.Texts.empty());
        EXPECT_EQ(layout.Texts.front().Text, "Lesson 7");
        EXPECT_GT(layout.Texts.front().Baseline, bottom);
        EXPECT_LE(layout.Rules.back().Y, page.Height - Margin + scale);
        if (paper == PaperSize::A4)
            EXPECT_NEAR(500 * scale, page.Width - 2 * Margin, 1) << "the printable width";
        else
            EXPECT_NEAR(layout.Rules.back().Y, page.Height - Margin, scale)
                << "Letter is too short for that: the caption fills the height";
    }
}

// A longer caption leaves less height, and the picture shrinks in
// proportion instead of the caption running off the page.
TEST(HandoutLayoutTest, ALongCaptionShrinksThePicture)
{
    const PageSize page = PageOf(PaperSize::A4);
    const HandoutLayout short_ = LayOutHandout(page, 500, 600, ShortCaption(), FixedMeasure());
    HandoutCaption caption = ShortCaption();
    caption.Wide[0].Value = std::string(1000, 'r');
    const HandoutLayout long_ = LayOutHandout(page, 500, 600, caption, FixedMeasure());
    EXPECT_LT(long_.PictureScale, short_.PictureScale);
    EXPECT_LE(long_.Rules.back().Y, page.Height - Margin + long_.PictureScale);
}

// The caption as a table: the formulas across it, the rest in two columns,
// each label with its value on one baseline and a rule under every row.
TEST(HandoutLayoutTest, TheCaptionIsATable)
{
    const HandoutLayout layout =
        LayOutHandout(PageOf(PaperSize::A4), 500, 600, ShortCaption(), FixedMeasure());
    const auto find = [&](const std::string& text) {
        const auto at = std::find_if(layout.Texts.begin(), layout.Texts.end(),
                                     [&](const PlacedText& placed) { return placed.Text == text; });
        EXPECT_NE(at, layout.Texts.end()) << text;
        return at == layout.Texts.end() ? PlacedText{} : *at;
    };
    EXPECT_EQ(find("s*sin(r)").Style, TextStyle::Formula);
    EXPECT_EQ(find("x(r, s)").Style, TextStyle::Label);
    EXPECT_EQ(find("x(r, s)").Baseline, find("s*sin(r)").Baseline);
    EXPECT_LT(find("s*sin(r)").Baseline, find("s*cos(r)").Baseline);
    EXPECT_EQ(find("from -7 to 7").Baseline, find("40").Baseline) << "side by side";
    EXPECT_EQ(find("r").X, Margin);
    EXPECT_GT(find("Eye distance").X, PageOf(PaperSize::A4).Width / 2 - 10);
    EXPECT_EQ(find("from -7 to 7").Style, TextStyle::Value);
    // Under the title: a rule above the table and one under each of its
    // four rows (two formulas, two of the columns).
    EXPECT_EQ(layout.Rules.size(), 5u);
}

struct WrapCase {
    const char* text;
    double width;  // in code points of 1 point
    int maxLines;
    std::vector<std::string> lines;
    const char* reason;
};

TEST(HandoutLayoutTest, WrapBreaksAtBlanksAndOperatorsAndCutsWithAnEllipsis)
{
    const WrapCase cases[] = {
        {"", 10, 6, {""}, "empty: one empty line"},
        {"s*sin(r)", 10, 6, {"s*sin(r)"}, "fits"},
        {"s*sin(r)+cos(r)", 10, 6, {"s*sin(r)+", "cos(r)"}, "after an operator"},
        {"from -7 to 77", 10, 6, {"from -7 ", "to 77"}, "after a blank, kept at the line's end"},
        {"abcdefghijklmnopqrstuvwxy",
         10,
         6,
         {"abcdefghij", "klmnopqrst", "uvwxy"},
         "no break: anywhere"},
        {"a+bcdefghijklm", 10, 6, {"a+bcdefghi", "jklm"}, "a break too early is not taken"},
        {"abcdefghijklmnopqrstuvwxyz",
         10,
         2,
         {"abcdefghij", "klmnopqrs\xE2\x80\xA6"},
         "cut after the last line"},
        {"\xC5\xA1\xC5\xA1\xC5\xA1\xC5\xA1",
         3,
         6,
         {"\xC5\xA1\xC5\xA1\xC5\xA1", "\xC5\xA1"},
         "letters of two bytes stay whole"},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(WrapText(c.text, c.width, TextStyle::Formula, FixedMeasure(1), c.maxLines),
                  c.lines);
    }
}

}  // namespace
