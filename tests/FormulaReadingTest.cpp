/*
 * Tests ExplainFormula, which gives a formula's reading and its warnings. The reading is either
 * the text in ordinary notation, as the evaluator computes it, or the reason there is none; each
 * warning is a trap with the positions it covers. ReadingLine words a reading in English or Czech,
 * and FormulaWarningText words a warning. The EvaluatedBack fixture evaluates a reading as a
 * formula and compares its value bits with the original's at fixed points, over generated and
 * hand-picked texts.
 */
#include "FormulaWarnings.h"

#include "CompiledFormula.h"
#include "Evaluator.h"
#include "FormulaWarningText.h"
#include "Presets.h"

#include "FaultText.h"
#include "FormulaCorpus.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// The text's length goes with the reading, so a fault past its last character can be worded as at
// the end.
std::string Line(const std::string& formula)
{
    return ReadingLine(ExplainFormula(formula).Reading, static_cast<int>(formula.size()));
}

// Each trap once, with the places a newcomer falls into it, and formulas
// whose reading must show the evaluator's order.
TEST(FormulaReadingTest, ReadingsInOrdinaryNotation)
{
    // The cases follow the evaluator rather than the usual notation. A power binds before a
    // function, so sin(r)^2 reads sin(r^2), and powers group from the left, so 2^3^2 is (2^3)^2. A
    // digit run takes a following letter, so 2.5r reads 25. Letters such as x or n read 0, and a
    // stray character or an empty text stands for 1e-20.
    const struct {
        std::string Formula;
        const char* Reading;
        const char* Reason;
    } cases[] = {
        {"sin(r)^2", "sin(r^2)", "the power is taken before the function"},
        {"(sin(r))^2", "(sin(r))^2", "a function as a power's base keeps its parentheses"},
        {"sinr^2", "sin(r^2)", "a function without parentheses"},
        {"2r", "2", "the number takes the letter"},
        {"2.5r", "25", "and then its digits make a whole number"},
        {"r*x", "r*0", "x is never given a value"},
        {"t+c+n+j+y+z", "0+0+0+0+0+0", "nor are the other letters"},
        {"s*r", "malformed at position 3", "read as sqr, which takes the end"},
        {"s+r", "malformed at position 3", "read as sqr as well"},
        {"r*s+r", "malformed at position 5", "the s of a product too"},
        {"fact(3)", "malformed at position 4", "f and a, then c and t"},
        {"r s", "malformed at position 2", "two operands side by side"},
        {"1e3", "malformed at position 2", "no exponent"},
        {"3,14", "malformed at position 2", "no decimal comma"},
        {"(r", "malformed at position 1", "the ( is never closed"},
        {"r)", "malformed at position 2", "the ) opens nothing"},
        {"r+", "malformed at position 2", "the + takes the end"},
        {"a", "malformed at the end", "abs without an argument"},
        {"2^3^2", "(2^3)^2", "powers from left to right"},
        {"2^(3^2)", "2^(3^2)", "an exponent in parentheses stays so"},
        {"-r^2+s", "-r^2+s", "the leading minus after the power"},
        {"r*(-s)", "r*(-s)", "a minus inside keeps its group"},
        {"(-r)*s", "(-r)*s", "and so does one before a product"},
        {"r-(s-1)", "r-(s-1)", "a difference subtracted"},
        {"r/(s*2)", "r/(s*2)", "a product divided by"},
        {"r*(s*2)", "r*(s*2)", "a product multiplied by"},
        {"(r*s)*r", "r*(s)*r", "products from left to right; an s before *r alone"},
        {"fa(3)", "fa(3)", "the factorial in the evaluator's spelling"},
        {"fa(r+1)^2", "fa((r+1)^2)", "the factorial of a power"},
        {"2*p*r/", "read as written", "r/ divides by the ) and fails, though dropped"},
        {"px", "pi", "p and any character"},
        {"r+,", "r+0.00000000000000000001", "a stray character stands for 1e-20"},
        {"", "0.00000000000000000001", "so does an empty formula"},
        {"s*sin(r)", "s*sin(r)", "the first preset as typed"},
        {"r\xC4\x9B", "refused: the character at position 2 is not ASCII", "UTF-8 letter"},
        {std::string(400, '9'), "faults as it is read: Floating point overflow",
         "a number beyond the double range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Formula).substr(0, 20) + ": " + c.Reason);
        EXPECT_EQ(Line(c.Formula), c.Reading);
    }
}

// The command line's readings in Czech, where they are worded otherwise
// than the panel's ("odmítnut", a malformed end without "Nelze přečíst").
TEST(FormulaReadingTest, ReadingsInCzech)
{
    const struct {
        std::string Formula;
        const char* Reading;
    } cases[] = {
        {"2*p*r/", "čte se tak, jak je napsán"},
        {"s*r", "chybný zápis na pozici 3"},
        {"a", "chybný zápis na konci"},
        {"r\xC4\x9B", "odmítnut: znak na pozici 2 není ASCII"},
        {std::string(400, '9'), "chyba už při čtení: Přetečení v pohyblivé řádové čárce"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Formula.substr(0, 20));
        // The same readings asked for in Czech; Line keeps the default language, which gives the
        // English of the previous test.
        EXPECT_EQ(ReadingLine(ExplainFormula(c.Formula).Reading, static_cast<int>(c.Formula.size()),
                              MessageLanguage::Czech),
                  c.Reading);
    }
}

// Only the trap and its first and last 1-based positions are compared, through the defaulted ==.
struct ExpectedWarning {
    FormulaTrap Trap;
    int First;
    int Last;
    bool operator==(const ExpectedWarning&) const = default;
};

// Lets gtest print a mismatched warning readably.
std::ostream& operator<<(std::ostream& out, const ExpectedWarning& w)
{
    return out << "{trap " << static_cast<int>(w.Trap) << ", " << w.First << "-" << w.Last << "}";
}

std::vector<ExpectedWarning> Warnings(const std::string& formula)
{
    std::vector<ExpectedWarning> found;
    for (const FormulaWarning& w : ExplainFormula(formula).Warnings)
        found.push_back({w.Trap, w.First, w.Last});
    return found;
}

TEST(FormulaReadingTest, WarningsWithTheirPlaces)
{
    using T = FormulaTrap;
    // Where a text is malformed, its Malformed warning comes first, at the position where reading
    // stopped, followed by the traps that explain it. sqrt(r)+Sin(s) shows that capitals and a
    // name spelled in full raise nothing.
    const struct {
        std::string Formula;
        std::vector<ExpectedWarning> Expected;
    } cases[] = {
        {"sin(r)^2", {{T::FunctionPower, 1, 8}}},
        {"2r", {{T::DigitsBeforeName, 1, 2}}},
        {"r*x", {{T::LetterReadAsZero, 3, 3}}},
        {"s*r", {{T::Malformed, 3, 3}, {T::NameByPosition, 1, 3}}},
        {"fa(r)", {{T::Factorial, 1, 2}}},
        {"f(3)", {{T::Malformed, 4, 4}, {T::Factorial, 1, 2}, {T::UnmatchedParenthesis, 4, 4}}},
        {"r  +s", {{T::Malformed, 2, 2}, {T::Space, 2, 3}}},
        {"2.5e-3*r", {{T::Malformed, 4, 4}, {T::ExponentForm, 1, 6}}},
        {"(r+s", {{T::Malformed, 1, 1}, {T::UnmatchedParenthesis, 1, 1}}},
        {"r+s)*2", {{T::Malformed, 4, 4}, {T::UnmatchedParenthesis, 4, 4}}},
        {"3,14", {{T::Malformed, 2, 2}, {T::UnknownCharacter, 2, 2}}},
        {"e^r", {{T::NoOperand, 1, 1}}},
        {"pq", {{T::NameByPosition, 1, 2}}},
        {"sqrt(r)+Sin(s)", {}},
        {"r\xC4\x9B", {{T::Refused, 2, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Formula);
        EXPECT_EQ(Warnings(c.Formula), c.Expected);
    }
}

TEST(FormulaReadingTest, WarningTextsSayWhatIsReadAndWhatToType)
{
    const auto text = [](const std::string& formula) {
        // at(0) throws if no warning was found, failing the test instead of reading past the list.
        return FormulaWarningText(ExplainFormula(formula).Warnings.at(0));
    };
    EXPECT_EQ(text("sin(r)^2"), "'sin(r)^2' at positions 1-8 is read as sin(r^2): the power goes "
                                "to the argument; write (sin(r))^2 or sqr(sin(r))");
    EXPECT_EQ(text("2r"), "'2r' at positions 1-2 is read as the number 2; write 2*r");
    EXPECT_EQ(text("r*x"), "'x' at position 3 is read as 0: only r and s have values");
    // s*r warns twice with Malformed first, so its name warning is the second.
    EXPECT_EQ(ExplainFormula("s*r").Warnings.size(), 2u);
    EXPECT_EQ(FormulaWarningText(ExplainFormula("s*r").Warnings[1]),
              "'s*r' at positions 1-3 is read as the name sqr: names are known by the places of "
              "their letters");
    // A malformed text's warning says every point gets 1e20 instead of naming a trap.
    EXPECT_EQ(text("1e3"), "the formula cannot be read past position 2: every point gets 1e20");
    EXPECT_EQ(text("a"), "the formula cannot be read past its end: every point gets 1e20");
}

// Each power of a function says what its own call is read as, however
// many there are.
TEST(FormulaReadingTest, EachFunctionPowerIsReadAsItsOwnCall)
{
    const FormulaExplanation two = ExplainFormula("sin(r)^2+cos(s)^3");
    ASSERT_EQ(two.Warnings.size(), 2u);
    EXPECT_EQ(two.Warnings[0].ReadAs, "sin(r^2)");
    EXPECT_EQ(two.Warnings[1].ReadAs, "cos(s^3)");

    std::string many;
    // 2000 alternating terms give 2000 warnings, each with the reading of its own call, told apart
    // by the parity of the index.
    for (int i = 0; i < 2000; ++i)
        many += (i % 2 == 0 ? "sin(r)^2+" : "cos(s)^3+");
    const FormulaExplanation explanation = ExplainFormula(many + "r");
    ASSERT_EQ(explanation.Warnings.size(), 2000u);
    for (std::size_t i = 0; i < explanation.Warnings.size(); ++i)
        ASSERT_EQ(explanation.Warnings[i].ReadAs, i % 2 == 0 ? "sin(r^2)" : "cos(s^3)") << i;
}

TEST(FormulaReadingTest, ThePresetsReadAsTypedWithoutWarnings)
{
    // Every preset formula must read back exactly as typed and raise no warning.
    for (const Preset& preset : Presets) {
        for (const std::string_view formula : {preset.FormulaX, preset.FormulaY, preset.FormulaZ}) {
            SCOPED_TRACE(std::string(formula));
            const FormulaExplanation explanation = ExplainFormula(std::string(formula));
            EXPECT_EQ(explanation.Reading.Text, formula);
            EXPECT_TRUE(explanation.Warnings.empty());
        }
    }
}

// --- The reading evaluated back ---------------------------------------------

// A value's bits, or the fault; the message may differ where two failing
// steps are met in another order.
std::string Outcome(const std::string& formula, double r, double s)
{
    // The value's bit pattern is given as a decimal number, so values compare bit for bit, with -0
    // apart from 0; if evaluation throws, the fault's message is given instead.
    Evaluator evaluator;
    evaluator.R = r;
    evaluator.S = s;
    double value = 0;
    std::optional<MessageKind> message;
    const std::string fault = FaultText([&] { evaluator.Evaluate(formula, value, message); });
    return fault.empty() ? std::to_string(std::bit_cast<std::uint64_t>(value)) : fault;
}

// A thrown FloatFault counts as readable. Otherwise only a RefusedMalformed message makes the text
// unreadable, and an empty message compares unequal to it.
bool Readable(const std::string& formula)
{
    double value = 0;
    std::optional<MessageKind> message;
    try {
        Compile(formula).Run(Evaluator{}, value, message);
    } catch (const FloatFault&) {
        return true;
    }
    return message != MessageKind::RefusedMalformed;
}

// The points take r and s to zero, -0, tiny and huge sizes, negatives, and 171, where a factorial
// exceeds the double range.
const std::vector<std::pair<double, double>> Points = {
    {0, 0},  {2, 0.5}, {-7, 6.28}, {1e300, -1},  {0.5, -0.0}, {3, 1e-300},
    {-1, 1}, {171, 2}, {1e-20, 7}, {-2.5, 1e20}, {12, -12},   {0.25, 3.141592653589793}};

class EvaluatedBack : public ::testing::Test {
protected:
    // Where the formula has a reading, the reading is a formula and gives
    // the formula's value bits at every point where neither faults. The two
    // compute the same steps, but may meet them in another order: where one
    // faults, the other faults too or meets a failing step first (1e20).
    void Check(const std::string& formula)
    {
        const FormulaReading reading = ExplainFormula(formula).Reading;
        // Texts without a reading, such as malformed ones, are skipped.
        if (reading.Kind != ReadingKind::Reading)
            return;
        // Counted so each test can demand that enough texts had a reading.
        ++readings_;
        ASSERT_TRUE(Readable(reading.Text)) << reading.Text;
        // Outcome makes a fresh Evaluator for each call, so neither text's run affects the other.
        for (const auto& [r, s] : Points) {
            const std::string original = Outcome(formula, r, s);
            const std::string back = Outcome(reading.Text, r, s);
            // When either side faults, each must fault or give the failure value 1e20, and the
            // values are not compared.
            if (IsFault(original) || IsFault(back)) {
                ++faults_;
                EXPECT_TRUE((IsFault(original) || original == FailureBits) &&
                            (IsFault(back) || back == FailureBits))
                    << "formula [" << formula << "] read as [" << reading.Text << "]";
                continue;
            }
            ASSERT_EQ(original, back) << "formula [" << formula << "] read as [" << reading.Text
                                      << "] at r = " << r << ", s = " << s;
        }
    }

    static bool IsFault(const std::string& outcome)
    {
        // Fault messages contain spaces and decimal bit strings never do, so a space tells them
        // apart.
        return outcome.find(' ') != std::string::npos;
    }

    const std::string FailureBits = std::to_string(std::bit_cast<std::uint64_t>(1e20));
    int faults_ = 0;

    std::mt19937 random_{20240613};
    int readings_ = 0;
};

TEST_F(EvaluatedBack, OverTheDifferentialCorpus)
{
    // 1500 rounds of the four generators give 6000 texts; RandomBytes alternates between
    // ASCII-only and full-range bytes.
    for (int i = 0; i < 1500; ++i) {
        Check(TokenSoup(random_));
        Check(RandomBytes(random_, i % 2 == 0));
        Check(MutatedFormula(random_));
        Check(WellFormedFormula(random_, 5));
    }
    // Most generated formulas are malformed; enough are not.
    EXPECT_GT(readings_, 1500);
}

TEST_F(EvaluatedBack, HandPickedTexts)
{
    // The last text is a 302-digit number, within the double range, followed by x*r, so the digits
    // take the x.
    for (const std::string& formula :
         std::vector<std::string>{"",
                                  "-r",
                                  "2^3^2",
                                  "-2^2",
                                  "-6/3+1",
                                  "exp(1)^2",
                                  "sinr",
                                  "r+q",
                                  "2*e",
                                  "x+y+z+t+j+c+n",
                                  "s(r)",
                                  "abss",
                                  "l(r)",
                                  "p",
                                  "px",
                                  "()r",
                                  "2*-3",
                                  "sincos(r)",
                                  "(2*)+3",
                                  "((2*)(-3))",
                                  "(-)",
                                  "1/0+(ln(0))",
                                  "fa(r)",
                                  "fa(fa(3))",
                                  "fa(171)",
                                  "10^400",
                                  "0^(-1)",
                                  "r^(-s)",
                                  "2.5r",
                                  "1.2.3",
                                  ".",
                                  "(r+s)*(r-s)/(1+sqr(s))",
                                  "sin(r)+sin(r)",
                                  "2^3^2*r",
                                  "-r*s-r",
                                  "-(r*s)",
                                  "r-(-s)",
                                  "(r^s)^r",
                                  "r^(s^r)",
                                  "fa(r)^2",
                                  "(fa(r))^2",
                                  "-fa(r)",
                                  "1" + std::string(300, '0') + "9x*r"})
        Check(formula);
    // Some hand-picked texts are malformed, so fewer than all of them have readings.
    EXPECT_GT(readings_, 30);
}

// A setup file may carry a megabyte of formula: tens of thousands of
// operations deep, left (a long sum) or right (nested functions).
TEST(FormulaReadingTest, DeepFormulasAreReadWithoutExhaustingTheStack)
{
    // A sum of 90001 terms; only the start of its reading is checked.
    std::string sum = "s*sin(r)";
    for (int i = 0; i < 90000; ++i)
        sum += "+0*sin(r+s)";
    const FormulaReading sumReading = ReadFormula(sum);
    EXPECT_EQ(sumReading.Kind, ReadingKind::Reading);
    EXPECT_EQ(sumReading.Text.substr(0, 21), "s*sin(r)+0*sin(r+s)+0");

    // 200000 nested sines must read back as the very same text.
    const int depth = 200000;
    std::string nested;
    for (int i = 0; i < depth; ++i)
        nested += "sin(";
    nested += "r" + std::string(depth, ')');
    const FormulaExplanation explained = ExplainFormula(nested);
    EXPECT_EQ(explained.Reading.Kind, ReadingKind::Reading);
    EXPECT_EQ(explained.Reading.Text, nested);
}

TEST_F(EvaluatedBack, LongFormulas)
{
    // A chain of 1999 alternating *s and +r terms, then 1500 nested groups, then deeper generated
    // formulas.
    std::string sum = "1";
    for (int i = 1; i < 2000; ++i)
        sum += i % 2 == 0 ? "+r" : "*s";
    Check(sum);
    Check(std::string(1500, '(') + "r" + std::string(1500, ')'));
    for (int i = 0; i < 20; ++i)
        Check(WellFormedFormula(random_, 12));
    EXPECT_GT(readings_, 2);
}

}  // namespace
