/*
 * Tests the warnings the panel gives for its text fields. SpinEditWarning flags an integer angle
 * in the Alpha or Beta field that lies outside its spin edit's range. It leaves non-integer texts
 * and fields without a spin edit to NumberFieldWarning, which names the problem in a numeric
 * field's text and what a pass would read from it. Each case picks its field through a pointer to
 * a PanelTexts member, so one table serves several fields.
 */
#include "FieldWarnings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The window checks a field as it is typed; the command line checks them all
// (NumberWarningsTest). Here what the window adds: the spin edits' range.
TEST(FieldWarningsTest, SpinEditsWarnOfAnAngleOutsideTheirRange)
{
    const struct {
        std::string PanelTexts::*Field;
        std::string Text;
        std::optional<FieldProblem> Expected;
    } cases[] = {
        {&PanelTexts::Alpha, "120", FieldProblem::AngleOutsideRange},
        {&PanelTexts::Beta, "-5", FieldProblem::AngleOutsideRange},
        {&PanelTexts::Alpha, "90", std::nullopt},
        {&PanelTexts::Beta, "0", std::nullopt},
        {&PanelTexts::Alpha, "30.5", std::nullopt},       // not an integer: NumberFieldWarning's
        {&PanelTexts::EyeDistance, "120", std::nullopt},  // not a spin edit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const std::optional<FieldWarning> warning = SpinEditWarning(c.Field, c.Text);
        // Presence is asserted first, so Expected is dereferenced only when both sides hold a
        // warning.
        ASSERT_EQ(warning.has_value(), c.Expected.has_value());
        if (warning) {
            EXPECT_EQ(warning->Problem, *c.Expected);
            // An out-of-range angle is still read as typed, so ReadAs is the text itself.
            EXPECT_EQ(warning->ReadAs, c.Text);
        }
    }
}

TEST(FieldWarningsTest, EachFieldSaysWhatAPassReads)
{
    const struct {
        std::string PanelTexts::*Field;
        std::string Text;
        FieldProblem Problem;
        std::string ReadAs;
    } cases[] = {
        {&PanelTexts::S2, "3,14", FieldProblem::NotANumber, "3"},
        {&PanelTexts::EyeDistance, "4O", FieldProblem::NotANumber, "4"},
        {&PanelTexts::Alpha, "30.5", FieldProblem::NotAnInteger, "0"},
        {&PanelTexts::X1, std::string(400, '9') + "x", FieldProblem::DigitsOverflow, ""},
    };
    for (const auto& c : cases) {
        // Only ten characters are traced, since the overflow case is 401 characters long.
        SCOPED_TRACE(c.Text.substr(0, 10));
        const std::optional<FieldWarning> warning = NumberFieldWarning(c.Field, c.Text);
        ASSERT_TRUE(warning.has_value());
        EXPECT_EQ(warning->Problem, c.Problem);
        EXPECT_EQ(warning->ReadAs, c.ReadAs);
    }
    // A default PanelTexts holds every numeric field's start value, and none of them may warn.
    for (std::string PanelTexts::*field : NumericFields())
        EXPECT_FALSE(NumberFieldWarning(field, PanelTexts{}.*field).has_value());
}

}  // namespace
