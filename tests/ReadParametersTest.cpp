#include "ReadParameters.h"

#include "FaultText.h"

#include "Draw3DCore.h"
#include "FloatFault.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The exact 40-bit value that "6.28" becomes through the 48-bit real.
constexpr double S2Through48 = 6.27999999999883584678173065185546875;

TEST(ReadParametersTest, PanelDefaults)
{
    TDraw3DCore draw3D;
    const TPassInputs inputs = ReadParameters(TPanelTexts{}, draw3D);
    EXPECT_EQ(draw3D.X1, -10);
    EXPECT_EQ(draw3D.X2, 10);
    EXPECT_EQ(draw3D.Y1, -12);
    EXPECT_EQ(draw3D.Y2, 10);
    EXPECT_EQ(draw3D.R1, -7);
    EXPECT_EQ(draw3D.R2, 7);
    EXPECT_EQ(draw3D.S1, 0);
    EXPECT_EQ(draw3D.S2, S2Through48);
    EXPECT_EQ(draw3D.AlfaLight, 60);
    EXPECT_EQ(draw3D.BetaLight, 30);
    EXPECT_EQ(draw3D.CenterDist, 40);
    EXPECT_EQ(inputs.FormulaX, "s*sin(r)");
    EXPECT_EQ(inputs.FormulaY, "s*cos(r)");
    EXPECT_EQ(inputs.FormulaZ, "r");
    EXPECT_EQ(inputs.AlfaView, 30);
    EXPECT_EQ(inputs.BetaView, 25);
}

TEST(ReadParametersTest, LimitsPassTheFortyBitRealButTheDistanceDoesNot)
{
    TPanelTexts panel;
    panel.EditS2 = "6.28";
    panel.EditD = "6.28";
    TDraw3DCore draw3D;
    ReadParameters(panel, draw3D);
    EXPECT_EQ(draw3D.S2, S2Through48);
    EXPECT_EQ(draw3D.CenterDist, 6.28);
    EXPECT_NE(draw3D.S2, draw3D.CenterDist);
}

TEST(ReadParametersTest, FormulaTextsAreCopiedUnchanged)
{
    TPanelTexts panel;
    panel.EditRovX = "";
    panel.EditRovY = " S * cos( r ) ";
    panel.EditRovZ = "r+0.8*s-2";
    TDraw3DCore draw3D;
    const TPassInputs inputs = ReadParameters(panel, draw3D);
    EXPECT_EQ(inputs.FormulaX, "");
    EXPECT_EQ(inputs.FormulaY, " S * cos( r ) ");
    EXPECT_EQ(inputs.FormulaZ, "r+0.8*s-2");
}

struct NumberCase {
    const char* text;
    double expected;
    const char* reason;
};

// Field texts as a user types them; read through EditD (ReadNumber only) and
// EditR1 (ReadNumber, then the 48-bit real: all these values have at most 40
// significant bits, so both give the same number).
TEST(ReadParametersTest, FieldTextsBecomeNumbersWithoutComplaint)
{
    const NumberCase cases[] = {
        {"1e3", 1000, "an exponent"},
        {".5", 0.5, "no digit before the point"},
        {"5.", 5, "no digit after the point"},
        {"+7", 7, "a plus sign"},
        {"-7", -7, "a minus sign"},
        {"   2.5", 2.5, "leading blanks are skipped"},
        {"12abc", 12, "not a number: the digits before the letter"},
        {"1,5", 1, "a comma is not a decimal point"},
        {"2.50 ", 250, "not a number: a trailing blank; digits without point or sign"},
        {"-3x", 3, "not a number: the sign is dropped"},
        {"2e5x", 2, "not a number: the exponent is dropped"},
        {"", 0, "an empty field"},
        {"   ", 0, "a field of blanks"},
        {"-", 0, "a lone minus sign"},
        {"x1", 0, "a letter first"},
    };
    for (const NumberCase& row : cases) {
        SCOPED_TRACE(std::string(row.reason) + ": \"" + row.text + "\"");
        TPanelTexts panel;
        panel.EditD = row.text;
        panel.EditR1 = row.text;
        TDraw3DCore draw3D;
        ReadParameters(panel, draw3D);
        EXPECT_EQ(draw3D.CenterDist, row.expected);
        EXPECT_EQ(draw3D.R1, row.expected);
    }
}

TEST(ReadParametersTest, TinyAndHugeLimits)
{
    TPanelTexts panel;
    panel.EditR1 = "3e-39";
    panel.EditR2 = "1e-39";
    panel.EditS1 = "1e38";
    panel.EditS2 = "-1e38";
    TDraw3DCore draw3D;
    ReadParameters(panel, draw3D);
    EXPECT_EQ(draw3D.R1, 2.9999999999996433e-39);
    EXPECT_EQ(draw3D.R2, 0);
    EXPECT_EQ(draw3D.S1, 9.999999999999182e37);
    EXPECT_EQ(draw3D.S2, -9.999999999999182e37);
}

TEST(ReadParametersTest, SpinEditTextsReachTheInputs)
{
    TPanelTexts panel;
    panel.SpinEditAlfa = "0";
    panel.SpinEditBeta = "90";
    TDraw3DCore draw3D;
    TPassInputs inputs = ReadParameters(panel, draw3D);
    EXPECT_EQ(inputs.AlfaView, 0.05);
    EXPECT_EQ(inputs.BetaView, 89.95);

    panel.SpinEditAlfa = "4.5";  // not an integer: the minimum, 0
    panel.SpinEditBeta = "120";  // typed beyond the range: as it is
    inputs = ReadParameters(panel, draw3D);
    EXPECT_EQ(inputs.AlfaView, 0.05);
    EXPECT_EQ(inputs.BetaView, 120);
}

// An overflow at a limit ends the reading there: the fields before it hold
// their new values, that field and the later ones their old values.
TEST(ReadParametersTest, OverflowAtALimitKeepsWhatWasStoredBeforeIt)
{
    TDraw3DCore draw3D;
    draw3D.R1 = 111;
    draw3D.R2 = 222;
    draw3D.S1 = 333;
    draw3D.S2 = 444;
    draw3D.AlfaLight = 555;
    draw3D.BetaLight = 666;
    draw3D.CenterDist = 777;
    TPanelTexts panel;
    panel.EditR1 = "2e38";
    EXPECT_EQ(FaultText([&] { ReadParameters(panel, draw3D); }), Overflow)
        << "2e38 cannot be held by the 48-bit real";
    EXPECT_EQ(draw3D.X1, -10);
    EXPECT_EQ(draw3D.X2, 10);
    EXPECT_EQ(draw3D.Y1, -12);
    EXPECT_EQ(draw3D.Y2, 10);
    EXPECT_EQ(draw3D.R1, 111);
    EXPECT_EQ(draw3D.R2, 222);
    EXPECT_EQ(draw3D.S1, 333);
    EXPECT_EQ(draw3D.S2, 444);
    EXPECT_EQ(draw3D.AlfaLight, 555);
    EXPECT_EQ(draw3D.BetaLight, 666);
    EXPECT_EQ(draw3D.CenterDist, 777);
}

}  // namespace
