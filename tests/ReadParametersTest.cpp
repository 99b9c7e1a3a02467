#include "ReadParameters.h"

#include "FaultText.h"

#include "Scene.h"
#include "FloatFault.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The exact 40-bit value that "6.28" becomes through the 48-bit real.
constexpr double S2Through48 = 6.27999999999883584678173065185546875;

TEST(ReadParametersTest, PanelDefaults)
{
    Scene scene;
    const PassInputs inputs = ReadParameters(PanelTexts{}, scene);
    EXPECT_EQ(scene.X1, -10);
    EXPECT_EQ(scene.X2, 10);
    EXPECT_EQ(scene.Y1, -12);
    EXPECT_EQ(scene.Y2, 10);
    EXPECT_EQ(scene.R1, -7);
    EXPECT_EQ(scene.R2, 7);
    EXPECT_EQ(scene.S1, 0);
    EXPECT_EQ(scene.S2, S2Through48);
    EXPECT_EQ(scene.LightAlpha, 60);
    EXPECT_EQ(scene.LightBeta, 30);
    EXPECT_EQ(scene.EyeDistance, 40);
    EXPECT_EQ(inputs.FormulaX, "s*sin(r)");
    EXPECT_EQ(inputs.FormulaY, "s*cos(r)");
    EXPECT_EQ(inputs.FormulaZ, "r");
    EXPECT_EQ(inputs.Alpha, 30);
    EXPECT_EQ(inputs.Beta, 25);
}

TEST(ReadParametersTest, LimitsPassTheFortyBitRealButTheDistanceDoesNot)
{
    PanelTexts panel;
    panel.S2 = "6.28";
    panel.EyeDistance = "6.28";
    Scene scene;
    ReadParameters(panel, scene);
    EXPECT_EQ(scene.S2, S2Through48);
    EXPECT_EQ(scene.EyeDistance, 6.28);
    EXPECT_NE(scene.S2, scene.EyeDistance);
}

TEST(ReadParametersTest, FormulaTextsAreCopiedUnchanged)
{
    PanelTexts panel;
    panel.FormulaX = "";
    panel.FormulaY = " S * cos( r ) ";
    panel.FormulaZ = "r+0.8*s-2";
    Scene scene;
    const PassInputs inputs = ReadParameters(panel, scene);
    EXPECT_EQ(inputs.FormulaX, "");
    EXPECT_EQ(inputs.FormulaY, " S * cos( r ) ");
    EXPECT_EQ(inputs.FormulaZ, "r+0.8*s-2");
}

struct NumberCase {
    const char* text;
    double expected;
    const char* reason;
};

// Field texts as a user types them; read through EyeDistance (ReadNumber only) and
// R1 (ReadNumber, then the 48-bit real: all these values have at most 40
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
        PanelTexts panel;
        panel.EyeDistance = row.text;
        panel.R1 = row.text;
        Scene scene;
        ReadParameters(panel, scene);
        EXPECT_EQ(scene.EyeDistance, row.expected);
        EXPECT_EQ(scene.R1, row.expected);
    }
}

TEST(ReadParametersTest, TinyAndHugeLimits)
{
    PanelTexts panel;
    panel.R1 = "3e-39";
    panel.R2 = "1e-39";
    panel.S1 = "1e38";
    panel.S2 = "-1e38";
    Scene scene;
    ReadParameters(panel, scene);
    EXPECT_EQ(scene.R1, 2.9999999999996433e-39);
    EXPECT_EQ(scene.R2, 0);
    EXPECT_EQ(scene.S1, 9.999999999999182e37);
    EXPECT_EQ(scene.S2, -9.999999999999182e37);
}

TEST(ReadParametersTest, SpinEditTextsReachTheInputs)
{
    PanelTexts panel;
    panel.Alpha = "0";
    panel.Beta = "90";
    Scene scene;
    PassInputs inputs = ReadParameters(panel, scene);
    EXPECT_EQ(inputs.Alpha, 0.05);
    EXPECT_EQ(inputs.Beta, 89.95);

    panel.Alpha = "4.5";  // not an integer: the minimum, 0
    panel.Beta = "120";  // typed beyond the range: as it is
    inputs = ReadParameters(panel, scene);
    EXPECT_EQ(inputs.Alpha, 0.05);
    EXPECT_EQ(inputs.Beta, 120);
}

// An overflow at a limit ends the reading there: the fields before it hold
// their new values, that field and the later ones their old values.
TEST(ReadParametersTest, OverflowAtALimitKeepsWhatWasStoredBeforeIt)
{
    Scene scene;
    scene.R1 = 111;
    scene.R2 = 222;
    scene.S1 = 333;
    scene.S2 = 444;
    scene.LightAlpha = 555;
    scene.LightBeta = 666;
    scene.EyeDistance = 777;
    PanelTexts panel;
    panel.R1 = "2e38";
    EXPECT_EQ(FaultText([&] { ReadParameters(panel, scene); }), Overflow)
        << "2e38 cannot be held by the 48-bit real";
    EXPECT_EQ(scene.X1, -10);
    EXPECT_EQ(scene.X2, 10);
    EXPECT_EQ(scene.Y1, -12);
    EXPECT_EQ(scene.Y2, 10);
    EXPECT_EQ(scene.R1, 111);
    EXPECT_EQ(scene.R2, 222);
    EXPECT_EQ(scene.S1, 333);
    EXPECT_EQ(scene.S2, 444);
    EXPECT_EQ(scene.LightAlpha, 555);
    EXPECT_EQ(scene.LightBeta, 666);
    EXPECT_EQ(scene.EyeDistance, 777);
}

}  // namespace
