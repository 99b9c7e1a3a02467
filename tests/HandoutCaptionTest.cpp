/*
 * Tests CaptionOf, which turns a PictureSetup (panel texts and view options) and a title into a
 * HandoutCaption: Wide holds the formula entries, and Left and Right hold labelled entries. The
 * tests check that values keep the panel's text exactly as typed, and which labels appear for each
 * projection, axis kind and set of marked points. They also check that CaptionWords from the
 * caller replace the English patterns without typed texts being filled in twice, and that
 * ShowableText replaces what a page cannot show. ValueOf and LabelsOf read entries by label and in
 * order.
 */
#include "HandoutCaption.h"

#include "FillPattern.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Returns the first entry with the label. A missing label records a failure but returns an empty
// string, so the remaining expectations still run.
std::string ValueOf(const std::vector<CaptionEntry>& entries, const std::string& label)
{
    for (const CaptionEntry& entry : entries)
        if (entry.Label == label)
            return entry.Value;
    ADD_FAILURE() << "no entry " << label;
    return {};
}

// The caption holds the panel's texts exactly as typed, where they belong.
TEST(HandoutCaptionTest, TheTextsThatDrewThePictureAsTyped)
{
    PictureSetup setup;
    // The texts are odd on purpose: padded blanks, a decimal comma and a letter O in "4O". The
    // caption must copy them and never parse or tidy them.
    setup.Panel.FormulaX = "sin(r)*(4+2*cos(s))";
    setup.Panel.FormulaY = " cos(r) ";
    setup.Panel.R1 = "-7";
    setup.Panel.R2 = "7.5";
    setup.Panel.S2 = "6,28";
    setup.Panel.Alpha = "30";
    setup.Panel.Beta = "40";
    setup.Panel.EyeDistance = "4O";
    setup.Panel.LightAlpha = "60";
    setup.Panel.LightBeta = "-30";
    setup.View.Projection = ProjectionKind::Parallel;
    const HandoutCaption caption = CaptionOf(setup, "Lesson 7: the axial cyclic helicoid");

    EXPECT_EQ(caption.Title, "Lesson 7: the axial cyclic helicoid");
    ASSERT_EQ(caption.Wide.size(), 3u);
    EXPECT_EQ(ValueOf(caption.Wide, "x(r, s)"), "sin(r)*(4+2*cos(s))");
    EXPECT_EQ(ValueOf(caption.Wide, "y(r, s)"), " cos(r) ");
    // FormulaZ is never set here, so the entry shows the default panel's z formula.
    EXPECT_EQ(ValueOf(caption.Wide, "z(r, s)"), "r");
    EXPECT_TRUE(caption.Wide[0].Formula);
    EXPECT_EQ(ValueOf(caption.Left, "r"), "from -7 to 7.5");
    // S1 is never set, so the lower limit 0 comes from the default panel.
    EXPECT_EQ(ValueOf(caption.Left, "s"), "from 0 to 6,28");
    EXPECT_EQ(ValueOf(caption.Left, "Projection"), "parallel");
    EXPECT_EQ(ValueOf(caption.Left, "Style"), "shaded");
    EXPECT_EQ(ValueOf(caption.Right, "View angles"), "horizontal 30°, vertical 40°");
    EXPECT_EQ(ValueOf(caption.Right, "Eye distance"), "4O");
    EXPECT_EQ(ValueOf(caption.Right, "Light"), "horizontal 60°, vertical -30°");
    // An empty title gives an empty Title, not a placeholder.
    EXPECT_TRUE(CaptionOf(setup, "").Title.empty());
}

std::vector<std::string> LabelsOf(const std::vector<CaptionEntry>& entries)
{
    std::vector<std::string> labels;
    for (const CaptionEntry& entry : entries)
        labels.push_back(entry.Label);
    return labels;
}

// A Monge sheet's views depend on neither the view angles nor the eye, so
// its caption leaves them out; the axis is named where it is not drawn as
// the projection draws it by default, and the marked points by their
// labels.
TEST(HandoutCaptionTest, TheCaptionNamesWhatDrewThePictureAndNothingElse)
{
    using Labels = std::vector<std::string>;
    struct Case {
        const char* reason;
        ViewOptions view;
        Labels left;
        Labels right;
    };
    // Builds ViewOptions with only the fields the cases vary. Marks defaults to none.
    const auto options = [](ProjectionKind projection, AxisKind axis, bool side,
                            std::vector<MarkedPoint> marks = {}) {
        ViewOptions view;
        view.Projection = projection;
        view.Axis = axis;
        view.SideView = side;
        view.Marks = std::move(marks);
        return view;
    };
    // Right-column labels when the view angles and the eye matter; a Monge sheet keeps only
    // "Light".
    const Labels all = {"View angles", "Eye distance", "Light"};
    // Left-column labels without "Axis"; the second set adds it for views whose axis is named.
    const Labels plain = {"r", "s", "Projection", "Style"};
    const Labels axis = {"r", "s", "Projection", "Style", "Axis"};
    // With Monge, the Strip and Line axes are not named but None is. With Central, Line is named.
    // Parallel with Strip is not named, and marked points add a "Points (r, s)" entry.
    const Case cases[] = {
        {"the defaults", {}, plain, all},
        {"a Monge sheet", options(ProjectionKind::Monge, AxisKind::Strip, false), plain, {"Light"}},
        {"the course's axis",
         options(ProjectionKind::Monge, AxisKind::Line, false),
         plain,
         {"Light"}},
        {"no axis on the sheet",
         options(ProjectionKind::Monge, AxisKind::None, true),
         axis,
         {"Light"}},
        {"the axis a line", options(ProjectionKind::Central, AxisKind::Line, false), axis, all},
        {"marked points",
         options(ProjectionKind::Parallel, AxisKind::Strip, false, {{"1", "2"}}),
         {"r", "s", "Projection", "Style", "Points (r, s)"},
         all},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.reason);
        PictureSetup setup;
        setup.View = row.view;
        const HandoutCaption caption = CaptionOf(setup, "");
        EXPECT_EQ(LabelsOf(caption.Left), row.left);
        EXPECT_EQ(LabelsOf(caption.Right), row.right);
    }

    PictureSetup setup;
    // The points are lettered in order, A then B. The values are kept as typed, for example "1.5".
    setup.View = options(ProjectionKind::Monge, AxisKind::None, true, {{"-3", "2"}, {"1.5", "4"}});
    const HandoutCaption caption = CaptionOf(setup, "");
    EXPECT_EQ(ValueOf(caption.Left, "Projection"), "Monge sheet with side view");
    EXPECT_EQ(ValueOf(caption.Left, "Axis"), "not drawn");
    EXPECT_EQ(ValueOf(caption.Left, "Points (r, s)"), "A (-3, 2), B (1.5, 4)");
    setup.View = options(ProjectionKind::Central, AxisKind::Line, false);
    EXPECT_EQ(ValueOf(CaptionOf(setup, "").Left, "Axis"), "dash-dot line");
}

// The words come from the caller, translated; a typed text that looks like
// a placeholder is not filled in again.
TEST(HandoutCaptionTest, TheWordsAreTheCallersAndTextsAreNotFilledTwice)
{
    // Limits and Angles are patterns with %1 and %2 slots that the panel's texts fill in.
    CaptionWords words;
    words.Limits = "od %1 do %2";
    words.ViewAngles = "Úhly pohledu";
    words.Angles = "vodorovný %1°, svislý %2°";
    PictureSetup setup;
    // The typed "%2" must stay literal after filling, so the result is "od %2 do 7" and not the
    // upper limit twice.
    setup.Panel.R1 = "%2";
    const HandoutCaption caption = CaptionOf(setup, "Šroubová plocha", words);
    EXPECT_EQ(caption.Title, "Šroubová plocha");
    EXPECT_EQ(ValueOf(caption.Left, "r"), "od %2 do 7");
    // The angles 30 and 25 come from the default panel.
    EXPECT_EQ(ValueOf(caption.Right, "Úhly pohledu"), "vodorovný 30°, svislý 25°");
    // With only two texts, %3 has nothing to fill it and stays. "%x" and a trailing % are not
    // placeholders.
    EXPECT_EQ(FillPattern("%1-%3-%x%", {"a", "b"}), "a-%3-%x%") << "no such text: kept";
}

// What a page cannot show becomes U+FFFD: bytes that are not UTF-8 (which
// the command line can pass) and control characters; letters stay.
TEST(HandoutCaptionTest, WhatAPageCannotShowBecomesAReplacementCharacter)
{
    struct Case {
        std::string typed;
        std::string shown;
    };
    // Tab and DEL are control characters, and C2 85 encodes the C1 control U+0085. E8 before 'r'
    // lacks its continuation bytes, and a lone C5 is cut short; each becomes one EF BF BD. C2 A0,
    // a no-break space, stays.
    const Case cases[] = {
        {"šroub", "šroub"},         {"a\tb", std::string("a\xEF\xBF\xBD") + "b"},
        {"\x7F", "\xEF\xBF\xBD"},   {"\xC2\x85", "\xEF\xBF\xBD"},
        {"\xE8r", "\xEF\xBF\xBDr"}, {"\xC5", "\xEF\xBF\xBD"},
        {"\xC2\xA0", "\xC2\xA0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.typed));
        EXPECT_EQ(ShowableText(c.typed), c.shown);
        PictureSetup setup;
        setup.Panel.FormulaZ = c.typed;
        // Wide[2] is the z formula's entry, so formulas and the title go through the same
        // replacement.
        EXPECT_EQ(CaptionOf(setup, c.typed).Wide[2].Value, c.shown);
        EXPECT_EQ(CaptionOf(setup, c.typed).Title, c.shown);
    }
}

}  // namespace
