/*
 * Checks NumberWarnings, which looks at the panel's number fields and returns a warning for each
 * text that is not a number, or not an integer where one is needed, naming its option and what the
 * pass reads it as. A table sets one field per row and compares the whole list of warnings. A last
 * test sets three fields and checks the order the warnings come in.
 */
#include "NumberWarnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Warnings = std::vector<std::string>;

TEST(NumberWarningsTest, ThePanelDefaultsNeedNoWarning)
{
    EXPECT_EQ(NumberWarnings(PanelTexts{}), Warnings{});
}

// Each row sets one field; the warning says what the pass reads the text as.
TEST(NumberWarningsTest, EachFieldWarnsWithWhatItIsReadAs)
{
    const std::string manyNines(400, '9');
    const struct {
        // A pointer to member lets each row name the field it sets; the loop assigns through it.
        std::string PanelTexts::*Field;
        std::string Text;
        std::string Warning;  // empty: none
        const char* Reason;
    } cases[] = {
        {&PanelTexts::EyeDistance, "4O", "--distance '4O' is not a number; read as 4",
         "letter O typed for zero"},
        {&PanelTexts::S2, "6,28", "--s2 '6,28' is not a number; read as 6",
         "comma for the point"},
        {&PanelTexts::R1, "-7x", "--r1 '-7x' is not a number; read as 7",
         "the sign is dropped, which the warning reveals"},
        {&PanelTexts::X1, "2.50 ", "--x1 '2.50 ' is not a number; read as 250",
         "the fraction digits join the whole number"},
        {&PanelTexts::LightAlpha, "", "--light-alpha '' is not a number; read as 0",
         "empty field"},
        {&PanelTexts::X2, manyNines + "x",
         "--x2 '" + manyNines.substr(0, 80) + "\u2026' is not a number, and its digits overflow",
         "no value to tell; the pass faults there; the text is cut after 80 characters"},
        {&PanelTexts::Alpha, "30.5", "--alpha '30.5' is not an integer; read as 0",
         "the view angles are integers"},
        {&PanelTexts::Beta, "4294967296",
         "--beta '4294967296' is not an integer; read as 0", "beyond 32 bits"},
        {&PanelTexts::Alpha, "120", "", "out of the spin edit's range, yet an integer"},
        {&PanelTexts::LightBeta, " 1e3", "", "leading blanks and an exponent are a number"},
        {&PanelTexts::Y2, manyNines, "", "a number, though it overflows when read"},
        {&PanelTexts::FormulaX, "4O", "", "formulas are not numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.substr(0, 20) + ": " + c.Reason);
        PanelTexts panel;
        panel.*(c.Field) = c.Text;
        // An empty expected text stands for no warning at all, so a field that passes must add
        // nothing to the list.
        EXPECT_EQ(NumberWarnings(panel), c.Warning.empty() ? Warnings{} : Warnings{c.Warning});
    }
}

TEST(NumberWarningsTest, WarningsFollowThePanelsReadingOrder)
{
    PanelTexts panel;
    panel.EyeDistance = "x";
    panel.Alpha = "y";
    panel.X1 = "z";
    // The fields are set as distance, alpha, x1 yet warned as x1, alpha, distance, so the order
    // comes from the panel, not from the order of setting.
    const Warnings warnings = NumberWarnings(panel);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0].substr(0, 4), "--x1");
    EXPECT_EQ(warnings[1].substr(0, 7), "--alpha");
    EXPECT_EQ(warnings[2].substr(0, 10), "--distance");
}

}  // namespace
