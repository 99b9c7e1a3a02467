#include "NumberWarnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Warnings = std::vector<std::string>;

TEST(NumberWarningsTest, ThePanelDefaultsNeedNoWarning)
{
    EXPECT_EQ(NumberWarnings(TPanelTexts{}), Warnings{});
}

// Each row sets one field; the warning says what the pass reads the text as.
TEST(NumberWarningsTest, EachFieldWarnsWithWhatItIsReadAs)
{
    const std::string manyNines(400, '9');
    const struct {
        std::string TPanelTexts::*Field;
        std::string Text;
        std::string Warning;  // empty: none
        const char* Reason;
    } cases[] = {
        {&TPanelTexts::EditD, "4O", "--distance '4O' is not a number; read as 4",
         "letter O typed for zero"},
        {&TPanelTexts::EditS2, "6,28", "--s2 '6,28' is not a number; read as 6",
         "comma for the point"},
        {&TPanelTexts::EditR1, "-7x", "--r1 '-7x' is not a number; read as 7",
         "the sign is dropped, which the warning reveals"},
        {&TPanelTexts::EditX1, "2.50 ", "--x1 '2.50 ' is not a number; read as 250",
         "the fraction digits join the whole number"},
        {&TPanelTexts::EditAlfaLight, "", "--light-alpha '' is not a number; read as 0",
         "empty field"},
        {&TPanelTexts::EditX2, manyNines + "x",
         "--x2 '" + manyNines + "x' is not a number, and its digits overflow",
         "no value to tell; the pass faults there"},
        {&TPanelTexts::SpinEditAlfa, "30.5", "--alpha '30.5' is not an integer; read as 0",
         "the view angles are integers"},
        {&TPanelTexts::SpinEditBeta, "4294967296",
         "--beta '4294967296' is not an integer; read as 0", "beyond 32 bits"},
        {&TPanelTexts::SpinEditAlfa, "120", "", "out of the spin edit's range, yet an integer"},
        {&TPanelTexts::EditBetaLight, " 1e3", "", "leading blanks and an exponent are a number"},
        {&TPanelTexts::EditY2, manyNines, "", "a number, though it overflows when read"},
        {&TPanelTexts::EditRovX, "4O", "", "formulas are not numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.substr(0, 20) + ": " + c.Reason);
        TPanelTexts panel;
        panel.*(c.Field) = c.Text;
        EXPECT_EQ(NumberWarnings(panel), c.Warning.empty() ? Warnings{} : Warnings{c.Warning});
    }
}

TEST(NumberWarningsTest, WarningsFollowThePanelsReadingOrder)
{
    TPanelTexts panel;
    panel.EditD = "x";
    panel.SpinEditAlfa = "y";
    panel.EditX1 = "z";
    const Warnings warnings = NumberWarnings(panel);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0].substr(0, 4), "--x1");
    EXPECT_EQ(warnings[1].substr(0, 7), "--alpha");
    EXPECT_EQ(warnings[2].substr(0, 10), "--distance");
}

}  // namespace
