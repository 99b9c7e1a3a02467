/*
 * Checks ReadParameters, which reads the text fields of a PanelTexts into a Scene and returns a
 * PassInputs holding the formula texts and the two spin-edit angles. The window limits and the r
 * and s limits go through ReadNumber and then through the 48-bit real, so they are stored rounded
 * to 40 bits. The light angles and the eye distance keep ReadNumber's double unchanged. The tests
 * cover the defaults, each field's route through a pointer-to-member table, tiny and huge limits,
 * and how spin-edit texts become angles. They also cover what stays in the scene when a limit
 * overflows partway through the reading.
 */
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
    // A default PanelTexts carries the panel's starting texts, so this reads exactly what the
    // panel shows before any edit.
    const PassInputs inputs = ReadParameters(PanelTexts{}, scene);
    EXPECT_EQ(scene.Window.X1, -10);
    EXPECT_EQ(scene.Window.X2, 10);
    EXPECT_EQ(scene.Window.Y1, -12);
    EXPECT_EQ(scene.Window.Y2, 10);
    EXPECT_EQ(scene.Grid.R1, -7);
    EXPECT_EQ(scene.Grid.R2, 7);
    EXPECT_EQ(scene.Grid.S1, 0);
    // The default s2 text "6.28" is a limit, so it passes the 48-bit real and is stored as its
    // 40-bit rounding, not as the double nearest 6.28.
    EXPECT_EQ(scene.Grid.S2, S2Through48);
    EXPECT_EQ(scene.Lighting.Alpha, 60);
    EXPECT_EQ(scene.Lighting.Beta, 30);
    EXPECT_EQ(scene.EyeDistance, 40);
    EXPECT_EQ(inputs.FormulaX, "s*sin(r)");
    EXPECT_EQ(inputs.FormulaY, "s*cos(r)");
    EXPECT_EQ(inputs.FormulaZ, "r");
    // The view angles in PassInputs (30, 25) are separate from the light angles in the scene (60,
    // 30), and each pair has its own default.
    EXPECT_EQ(inputs.Alpha, 30);
    EXPECT_EQ(inputs.Beta, 25);
}

TEST(ReadParametersTest, FormulaTextsAreCopiedUnchanged)
{
    PanelTexts panel;
    // An empty formula and one with blanks and a capital S both come back as typed: nothing here
    // trims them, lowers their case or refuses them.
    panel.FormulaX = "";
    panel.FormulaY = " S * cos( r ) ";
    panel.FormulaZ = "r+0.8*s-2";
    Scene scene;
    const PassInputs inputs = ReadParameters(panel, scene);
    EXPECT_EQ(inputs.FormulaX, "");
    EXPECT_EQ(inputs.FormulaY, " S * cos( r ) ");
    EXPECT_EQ(inputs.FormulaZ, "r+0.8*s-2");
}

// One routing row: a label for the trace, the PanelTexts member to fill with "6.28", a function
// that reads the stored value back from the scene, and the value expected there.
struct FieldCase {
    const char* field;
    std::string PanelTexts::*text;
    double (*stored)(const Scene&);
    double expected;  // of "6.28"
};

// Each numeric field goes through its reader: ReadNumber (whose rows are in
// ReadNumberTest), and for the window and parameter limits then the 48-bit
// real, which "6.28" does not pass unchanged.
TEST(ReadParametersTest, EachFieldGoesThroughItsReader)
{
    const FieldCase cases[] = {
        {"x1: a limit", &PanelTexts::X1, [](const Scene& s) { return s.Window.X1; }, S2Through48},
        {"x2: a limit", &PanelTexts::X2, [](const Scene& s) { return s.Window.X2; }, S2Through48},
        {"y1: a limit", &PanelTexts::Y1, [](const Scene& s) { return s.Window.Y1; }, S2Through48},
        {"y2: a limit", &PanelTexts::Y2, [](const Scene& s) { return s.Window.Y2; }, S2Through48},
        {"r1: a limit", &PanelTexts::R1, [](const Scene& s) { return s.Grid.R1; }, S2Through48},
        {"r2: a limit", &PanelTexts::R2, [](const Scene& s) { return s.Grid.R2; }, S2Through48},
        {"s1: a limit", &PanelTexts::S1, [](const Scene& s) { return s.Grid.S1; }, S2Through48},
        {"s2: a limit", &PanelTexts::S2, [](const Scene& s) { return s.Grid.S2; }, S2Through48},
        {"light alpha: ReadNumber alone", &PanelTexts::LightAlpha,
         [](const Scene& s) { return s.Lighting.Alpha; }, 6.28},
        {"light beta: ReadNumber alone", &PanelTexts::LightBeta,
         [](const Scene& s) { return s.Lighting.Beta; }, 6.28},
        {"eye distance: ReadNumber alone", &PanelTexts::EyeDistance,
         [](const Scene& s) { return s.EyeDistance; }, 6.28},
    };
    for (const FieldCase& row : cases) {
        SCOPED_TRACE(row.field);
        PanelTexts panel;
        // Only the one field is changed and every other field keeps its default, so each pass
        // checks a single route from text to scene.
        panel.*row.text = "6.28";
        Scene scene;
        ReadParameters(panel, scene);
        EXPECT_EQ(row.stored(scene), row.expected);
    }
}

TEST(ReadParametersTest, TinyAndHugeLimits)
{
    PanelTexts panel;
    // 3e-39 lies just above 2^-128, about 2.94e-39, and survives with its low bits rounded. 1e-39
    // lies below it and becomes 0. 1e38 and -1e38 keep their size but lose low bits to the 40-bit
    // rounding.
    panel.R1 = "3e-39";
    panel.R2 = "1e-39";
    panel.S1 = "1e38";
    panel.S2 = "-1e38";
    Scene scene;
    ReadParameters(panel, scene);
    EXPECT_EQ(scene.Grid.R1, 2.9999999999996433e-39);
    EXPECT_EQ(scene.Grid.R2, 0);
    EXPECT_EQ(scene.Grid.S1, 9.999999999999182e37);
    EXPECT_EQ(scene.Grid.S2, -9.999999999999182e37);
}

TEST(ReadParametersTest, SpinEditTextsReachTheInputs)
{
    PanelTexts panel;
    panel.Alpha = "0";
    panel.Beta = "90";
    Scene scene;
    PassInputs inputs = ReadParameters(panel, scene);
    // "0" and "90" come back as 0.05 and 89.95, just inside each end of the range, not as the
    // values typed.
    EXPECT_EQ(inputs.Alpha, 0.05);
    EXPECT_EQ(inputs.Beta, 89.95);

    panel.Alpha = "4.5";  // not an integer: the minimum, 0
    panel.Beta = "120";  // typed beyond the range: as it is
    // The same scene is read again; only the two spin-edit texts differ from the first call.
    inputs = ReadParameters(panel, scene);
    EXPECT_EQ(inputs.Alpha, 0.05);
    EXPECT_EQ(inputs.Beta, 120);
}

// An overflow at a limit ends the reading there: the fields before it hold
// their new values, that field and the later ones their old values.
TEST(ReadParametersTest, OverflowAtALimitKeepsWhatWasStoredBeforeIt)
{
    Scene scene;
    // Each field after the window gets a marker value unlike any default, so the checks below can
    // show which fields the reading reached before r1 faulted.
    scene.Grid.R1 = 111;
    scene.Grid.R2 = 222;
    scene.Grid.S1 = 333;
    scene.Grid.S2 = 444;
    scene.Lighting.Alpha = 555;
    scene.Lighting.Beta = 666;
    scene.EyeDistance = 777;
    PanelTexts panel;
    panel.R1 = "2e38";
    EXPECT_EQ(FaultText([&] { ReadParameters(panel, scene); }), Overflow)
        << "2e38 cannot be held by the 48-bit real";
    // The window limits are read before r1, so they hold the values of the default texts. r1 and
    // every field after it keep their markers, including the light angles and eye distance, which
    // ReadNumber alone would not have faulted on.
    EXPECT_EQ(scene.Window.X1, -10);
    EXPECT_EQ(scene.Window.X2, 10);
    EXPECT_EQ(scene.Window.Y1, -12);
    EXPECT_EQ(scene.Window.Y2, 10);
    EXPECT_EQ(scene.Grid.R1, 111);
    EXPECT_EQ(scene.Grid.R2, 222);
    EXPECT_EQ(scene.Grid.S1, 333);
    EXPECT_EQ(scene.Grid.S2, 444);
    EXPECT_EQ(scene.Lighting.Alpha, 555);
    EXPECT_EQ(scene.Lighting.Beta, 666);
    EXPECT_EQ(scene.EyeDistance, 777);
}

}  // namespace
