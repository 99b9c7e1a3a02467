#include "CompiledFormula.h"

#include "Evaluator.h"
#include "EvaluatorMessages.h"

#include "FaultText.h"
#include "FormulaCorpus.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Everything a caller can observe of one evaluation. Value and Message
// start with values that no evaluation writes, so "left untouched" shows.
struct Outcome {
    std::string Fault;
    std::uint64_t ValueBits;
    std::optional<MessageKind> Message;

    bool operator==(const Outcome&) const = default;
};

constexpr double Untouched = -12345.678;

template <class Evaluation>
Outcome Observe(Evaluation evaluation)
{
    double value = Untouched;
    std::optional<MessageKind> message = MessageKind::FaultInvalidOperation;
    const std::string fault = FaultText([&] { evaluation(value, message); });
    return {fault, std::bit_cast<std::uint64_t>(value), message};
}

std::string Printable(const std::string& formula)
{
    std::string text;
    for (const char c : formula) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127) {
            text.push_back(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        }
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const Outcome& outcome)
{
    return out << "{fault \"" << outcome.Fault << "\", value "
               << std::bit_cast<double>(outcome.ValueBits) << ", message \""
               << (outcome.Message ? UntranslatedText(*outcome.Message) : "") << "\"}";
}

// Values of R and S: the edges of the double range, zeros of both signs,
// the infinities and NaN, which only a caller can set, and ordinary ones.
const std::vector<double> EdgeValues = {0.0,
                                        -0.0,
                                        1,
                                        -1,
                                        0.5,
                                        -7,
                                        3.5,
                                        1e300,
                                        -1e300,
                                        1e-300,
                                        -1e-300,
                                        4.9406564584124654e-324,
                                        -1e-310,
                                        std::numeric_limits<double>::max(),
                                        -std::numeric_limits<double>::max(),
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(),
                                        std::numeric_limits<double>::quiet_NaN(),
                                        1.0000001,
                                        2147483648.0,
                                        -2147483648.0,
                                        1025};

// Runs the rewriting Evaluate and the compiled formula side by side on the
// same variables and requires the same outcome. One compiled formula serves
// every pair of values, in the order a drawing pass would use them.
class CompiledFormulaTest : public ::testing::Test {
protected:
    void Compare(const std::string& formula, const std::vector<std::pair<double, double>>& points,
                 Evaluator evaluator = {})
    {
        SCOPED_TRACE("formula \"" + Printable(formula) + "\"");
        const CompiledFormula compiled = Compile(formula);
        for (const auto& [r, s] : points) {
            evaluator.R = r;
            evaluator.S = s;
            const Outcome expected = Observe(
                [&](double& v, std::optional<MessageKind>& e) { evaluator.Evaluate(formula, v, e); });
            const Outcome actual = Observe(
                [&](double& v, std::optional<MessageKind>& e) { compiled.Run(evaluator, v, e); });
            ASSERT_EQ(expected, actual) << "R = " << r << ", S = " << s;
            Count(expected);
        }
    }

    // Random and edge values, visited as a pass visits the corners of grid
    // cells: (r, s), (r, s2), (r2, s2), (r2, s), so that each R and each S
    // comes back with the other variable changed, and now and then a whole
    // cell is visited twice.
    std::vector<std::pair<double, double>> Points(int cells)
    {
        std::uniform_int_distribution<std::size_t> edge(0, EdgeValues.size() - 1);
        std::uniform_real_distribution<double> plain(-7, 7);
        const auto draw = [&](int i) {
            return i % 3 == 0 ? EdgeValues[edge(random_)] : plain(random_);
        };
        std::vector<std::pair<double, double>> points;
        for (int i = 0; i < cells; ++i) {
            const double r = draw(i), s = draw(i + 1), r2 = draw(i + 2), s2 = draw(i);
            for (int visit = i % 5 == 0 ? 2 : 1; visit > 0; --visit) {
                points.insert(points.end(), {{r, s}, {r, s2}, {r2, s2}, {r2, s}});
            }
        }
        return points;
    }

    void Count(const Outcome& outcome)
    {
        if (!outcome.Fault.empty())
            ++faults_;
        else if (outcome.Message)
            ++messages_;
        else
            ++values_;
    }

    std::mt19937 random_{20240612};
    int values_ = 0;
    int messages_ = 0;
    int faults_ = 0;
};

TEST_F(CompiledFormulaTest, ThePresetsFormulas)
{
    // The formulas of the seven presets of the type list, each once.
    const std::vector<std::string> formulas = {"s*sin(r)",
                                               "s*cos(r)",
                                               "r",
                                               "r+0.8*s-2",
                                               "sin(r)+s*cos(r)",
                                               "cos(r)-s*sin(r)",
                                               "r+0.8*s-5",
                                               "3*sin(r)",
                                               "3*cos(r)",
                                               "sin(r)*(4+2*cos(s))",
                                               "cos(r)*(4+2*cos(s))",
                                               "0.75*r+2*sin(s)",
                                               "1.2*sin(r)+cos(s)",
                                               "1.2*cos(r)+sin(s)"};
    // A row of a pass: R fixed while S steps, then the next R.
    std::vector<std::pair<double, double>> grid;
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 20; ++j)
            grid.emplace_back(-7 + i * 0.175, -1 + j * 0.1);
    for (const std::string& formula : formulas) {
        Compare(formula, grid);
        Compare(formula, Points(5));
    }
}

// Texts that take each path of the reduction at least once: stray
// characters, operands eaten across group boundaries, groups that leave
// characters behind, and every way to fail or fault.
TEST_F(CompiledFormulaTest, HandPickedTexts)
{
    const std::vector<std::string> formulas = {"",
                                               "r",
                                               "-r",
                                               "2^3^2",
                                               "-2^2",
                                               "-6/3+1",
                                               "exp(1)^2",
                                               "sinr",
                                               "r+q",
                                               "2*e",
                                               "x+y+z+t+j+c+n",
                                               "s*r",
                                               "s+n",
                                               "abss",
                                               "f(4)",
                                               "l(r)",
                                               "p",
                                               "px",
                                               "pi",
                                               "()",
                                               "(2",
                                               "2)",
                                               ")(",
                                               "2^",
                                               "-",
                                               "^",
                                               "2 3",
                                               "2*-3",
                                               "+2",
                                               "sincos(r)",
                                               "(2*)+3",
                                               "((2*)(-3))",
                                               "((1 2))",
                                               "(((1 2 3)))",
                                               "((2*)*)",
                                               "(-)",
                                               "(^)",
                                               "(r^)+s",
                                               "1/0",
                                               "ln(0)",
                                               "sqrt(-4)+1/0",
                                               "1/0+(ln(0))",
                                               "arcsin(r)",
                                               "arccos(s)",
                                               "tan(r)",
                                               "fa(r)",
                                               "fa(171)",
                                               "fa(3000000000)",
                                               "exp(1000)",
                                               "10^400",
                                               "0^(-1)",
                                               "r^s",
                                               "s^r",
                                               "r^(-s)",
                                               "2^3000000000",
                                               std::string(400, '9'),
                                               "1" + std::string(400, '9') + "+r",
                                               "2.5r",
                                               "1.2.3",
                                               ".",
                                               "r\xC4\x9B",
                                               "\xC8(r)",
                                               "1.0000001^2000000000",
                                               "r^(-2147483648)",
                                               "(r+s)*(r-s)/(1+sqr(s))",
                                               "ln(r))",
                                               "sin(r)+sin(r)",
                                               "2^3^2*r",
                                               "1/0+r"};
    for (const std::string& formula : formulas)
        Compare(formula, Points(8));
}

TEST_F(CompiledFormulaTest, GeneratedFormulas)
{
    for (int i = 0; i < 1500; ++i) {
        Compare(TokenSoup(random_), Points(2));
        Compare(RandomBytes(random_, i % 2 == 0), Points(1));
        Compare(MutatedFormula(random_), Points(2));
        Compare(WellFormedFormula(random_, 5), Points(2));
    }
    // Each way an evaluation can end is met many times.
    EXPECT_GT(values_, 5000);
    EXPECT_GT(messages_, 10000);
    EXPECT_GT(faults_, 1000);
}

// Remembered results are keyed on operand bits: zeros of either sign and
// NaN are operands of their own, though -0 == 0 and NaN != NaN.
TEST_F(CompiledFormulaTest, ReusedResultsTellSignedZerosApart)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::pair<double, double>> points = {
        {-0.0, 3}, {0.0, 3}, {-0.0, 3}, {0.0, -0.0}, {-0.0, -0.0}, {nan, 3}, {nan, 3}, {0.0, 3}};
    for (const std::string formula : {"r^3", "r^s", "sin(r)", "arctan(r)*s", "s^r", "1/r", "-r"})
        Compare(formula, points);
}

// Only R and S ever change in the program, but every letter reads a field
// of its own; here each has its own value, so that a wrong binding shows.
TEST_F(CompiledFormulaTest, EveryLetterReadsItsOwnVariable)
{
    Evaluator evaluator;
    evaluator.X = 0.125;
    evaluator.Y = -0.25;
    evaluator.Z = 0.5;
    evaluator.T = 3;
    evaluator.J = -5;
    evaluator.C = 7.5;
    evaluator.N = -11;
    const std::vector<std::string> formulas = {
        "x", "y", "z", "t", "j", "r", "s", "c", "n", "x+2*y+4*z+8*t+16*j+32*r+64*s+128*c+256*n"};
    for (const std::string& formula : formulas)
        Compare(formula, {{0.0625, -9}, {1e300, 1}}, evaluator);
}

// Long texts: the compiler walks them once, and what it records must still
// match the rewriting step for step.
TEST_F(CompiledFormulaTest, LongFormulas)
{
    std::string sum = "1";
    for (int i = 1; i < 2000; ++i)
        sum += i % 2 == 0 ? "+r" : "*s";
    Compare(sum, Points(3));
    Compare(std::string(1500, '(') + "r" + std::string(1500, ')'), Points(1));
    Compare(std::string(700, '(') + "1 2 3 4 5" + std::string(700, ')'), Points(1));
    for (int i = 0; i < 20; ++i)
        Compare(WellFormedFormula(random_, 12), Points(3));
}

}  // namespace
