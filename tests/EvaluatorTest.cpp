/*
 * Table-driven checks of the formula evaluator. Each FormulaCase row gives a formula, r, s, and
 * either an exact expected value or the message expected together with the 1e20 result. Check runs
 * each row on a fresh Evaluator. The tables pin down reading rules that are easy to miss: the
 * order operators bind in, letters that absorb the characters after them, refused bytes, and
 * thresholds near zero. Floating-point faults are tested apart from the tables: FaultText catches
 * the thrown FloatFault, and the caller's value must stay unchanged.
 */
#include "Evaluator.h"

#include "FloatFault.h"

#include "FaultText.h"
#include "MessagePrinting.h"
#include "SameDouble.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>

namespace {

using enum MessageKind;

// One row of a table; Reason names the rule the row pins down and appears in the failure trace.
struct FormulaCase {
    const char* Formula;
    double R;
    double S;
    double Expected;                     // when Message is empty
    std::optional<MessageKind> Message;  // the message expected, or none for success
    const char* Reason;
};

// Fixture whose Check runs one row and compares its outcome.
class EvaluatorTest : public ::testing::Test {
protected:
    void Check(const FormulaCase& c)
    {
        SCOPED_TRACE(std::string("\"") + c.Formula + "\": " + c.Reason);
        Evaluator evaluator;
        evaluator.R = c.R;
        evaluator.S = c.S;
        double value = 0;
        // The message starts as a kind no evaluation reports, so a success that left the message
        // untouched would fail the nullopt check.
        std::optional<MessageKind> message = FaultInvalidOperation;  // no evaluation gives it
        evaluator.Evaluate(c.Formula, value, message);
        if (c.Message) {
            EXPECT_EQ(c.Message, message);
            // Any message must come with the value 1e20.
            EXPECT_EQ(1e20, value);
        } else {
            EXPECT_EQ(std::nullopt, message);
            ExpectSameDouble(c.Expected, value);
        }
    }

    // Taking the array by reference lets N be deduced, so each table can be written as a plain
    // local array.
    template <std::size_t N>
    void CheckAll(const FormulaCase (&cases)[N])
    {
        for (const FormulaCase& c : cases)
            Check(c);
    }
};

// An empty optional, named so that rows read as Ok where no message is expected.
constexpr std::optional<MessageKind> Ok;

TEST_F(EvaluatorTest, BasicsAndWorkedExample)
{
    // Worked example: with r = 0.5 and s = 2, sin(0.5) = 0.479425538604203, and doubling it gives
    // 0.958851077208406.
    const FormulaCase cases[] = {
        {"s*sin(r)", 0.5, 2, 0.95885107720840601, Ok, "worked example"},
        {"", 0, 0, 1e-20, Ok, "empty formula: the enclosing pair keeps its initial slot"},
        {"r", 3, 0, 3, Ok, "variable"},
        {"2.5", 0, 0, 2.5, Ok, "number"},
        {"-r", 3, 0, -3, Ok, "leading minus"},
        {"x+y+z+t+j+c+n", 0, 0, 0, Ok, "unassigned variables read 0"},
        {"2*(3+4)", 0, 0, 14, Ok, "group"},
        {"2*3+4*5", 0, 0, 26, Ok, "products before sums"},
        {"(1+2)*(3+4)", 0, 0, 21, Ok, "two groups, then the enclosing pair"},
        {"2*pi", 0, 0, 2 * std::numbers::pi, Ok, "PI is the double pi"},
        {"R*S", 4, 0.5, 2, Ok, "capitals"},
        {"2R", 5, 0, 2, Ok, "a run with a letter reads its digits"},
        {"1.2.3", 0, 0, 12, Ok, "second point: digits as a whole number"},
        {".", 0, 0, 0, Ok, "a point alone is 0"},
    };
    CheckAll(cases);
}

TEST_F(EvaluatorTest, Precedence)
{
    // The powers row is read left to right: 2^3^2 is (2^3)^2 = 8^2 = 64, not 2^9. Likewise -2^2
    // applies the minus after the power, giving -4.
    const FormulaCase cases[] = {
        {"2^3^2", 0, 0, 64, Ok, "powers left to right"},
        {"8/4/2", 0, 0, 1, Ok, "quotients left to right"},
        {"8-3-2", 0, 0, 3, Ok, "differences left to right"},
        {"-2^2", 0, 0, -4, Ok, "the leading minus after the power"},
        {"-6/3+1", 0, 0, -1, Ok, "leading minus after quotients, before sums"},
        {"2+3*4^2", 0, 0, 50, Ok, "power, product, sum"},
        {"exp(1)^2", 0, 0, 2.718281828459045, Ok, "a function takes its operand with its power"},
        {"sin(r)^2", 0.5, 0, 0.24740395925452294, Ok, "sine of r squared"},
        {"sinr", 0.5, 0, 0.47942553860420301, Ok, "function without parentheses"},
        {"SIN2", 0, 0, 0.90929742682568171, Ok, "function of a number"},
        {"2*(-3)", 0, 0, -6, Ok, "negated group as an operand"},
        {"1/0+(ln(0))", 0, 0, 0, DomainLogarithm, "inner group reduced before the outer division"},
        {"sqrt(-4)+1/0", 0, 0, 0, DomainSquareRoot, "functions before divisions in a group"},
    };
    CheckAll(cases);
}

TEST_F(EvaluatorTest, PowersAndFunctions)
{
    // The fa(13) row checks a result of 6227020800, which is above the 32-bit limit of 4294967295.
    // The exact value shows that no wrap-around occurs.
    const FormulaCase cases[] = {
        {"2^(-2)", 0, 0, 0.25, Ok, "negative whole exponent"},
        {"0^0", 0, 0, 1, Ok, "zero exponent"},
        {"(-2)^3", 0, 0, -8, Ok, "negative base"},
        {"2^0.5", 0, 0, 1.4142135623730951, Ok, "fractional exponent"},
        {"(-8)^(1/3)", 0, 0, 1, Ok, "negative base with a fraction: 1, no message"},
        {"arcsin(1)", 0, 0, 1.5707963267948966, Ok, "fixed pi/2"},
        {"arccos(-1)", 0, 0, 3.141592653589793, Ok, "fixed pi"},
        {"arccos(1)", 0, 0, 0, Ok, "fixed 0"},
        {"arccos(0.08)", 0, 0, 1.4907107467612377, Ok,
         "arc tangent rounded before the extended pi/2"},
        {"sqrt(0)", 0, 0, 0, Ok, "root of zero"},
        {"fa(4)", 0, 0, 24, Ok, "factorial"},
        {"fa(1)", 0, 0, 1, Ok, "factorial of 1"},
        {"fa(13)", 0, 0, 6227020800, Ok, "above 12: no 32-bit wrap-around"},
        {"ln(0.0000000001)", 0, 0, -23.025850929940457, Ok, "the double nearest 1e-10 passes"},
        {"5/0.00000000001", 0, 0, 500000000000, Ok, "divisor above the threshold"},
        {"1.0000001^2000000000", 0, 0, 7.2259023525474902e+86, Ok,
         "a long whole power finishes in the closed form"},
        {"r^(-2147483648)", 1.0000001, 0, 5.4447103178522951e-94, Ok,
         "so does the longest run of quotients"},
    };
    CheckAll(cases);
}

TEST_F(EvaluatorTest, EveryDomainMessage)
{
    // "Nedefinovaný tangens" needs an extended cosine of exactly 0, which no
    // double argument has; TAN near its pole is checked in FunctionValuesTest.
    const FormulaCase cases[] = {
        {"ln(0)", 0, 0, 0, DomainLogarithm, "zero"},
        {"ln(0.00000000001)", 0, 0, 0, DomainLogarithm, "positive but not above 1e-10"},
        {"sqrt(-0.5)", 0, 0, 0, DomainSquareRoot, "negative root"},
        {"arcsin(1.5)", 0, 0, 0, DomainArcSin, "outside -1 to 1"},
        {"arccos(-1.5)", 0, 0, 0, DomainArcCos, "outside -1 to 1"},
        {"fa(0)", 0, 0, 0, DomainFactorial, "zero"},
        {"fa(2.5)", 0, 0, 0, DomainFactorial, "not whole"},
        {"fa(-3)", 0, 0, 0, DomainFactorial, "negative"},
        {"1/0", 0, 0, 0, DomainDivision, "zero divisor"},
        {"5/0.000000000001", 0, 0, 0, DomainDivision,
         "the double nearest 1e-12 is at the threshold"},
        {"1/(-0.000000000001)", 0, 0, 0, DomainDivision, "magnitude counts"},
    };
    CheckAll(cases);
}

TEST_F(EvaluatorTest, PositionalTraps)
{
    // These rows show the evaluator matching letters by position regardless of what they were
    // meant as: adjacent letters can form a function name and swallow the characters after them.
    const FormulaCase cases[] = {
        {"s*r", 2, 3, 0, RefusedMalformed,
         "S*R read as SQR, which swallows *R and the parenthesis"},
        {"r*s", 2, 3, 6, Ok, "the safe order"},
        {"s*(r)", 2, 3, 6, Ok, "the safe parentheses"},
        {"s+n", 0, 3, 0, RefusedMalformed, "S+N read as SIN"},
        {"abs(s)", 0, -2, 2, Ok, "ABS with parentheses"},
        {"abss", 0, -2, 0, RefusedMalformed, "ABS followed by S read as ARCSIN"},
        {"f(4)", 0, 0, 0, RefusedMalformed, "F swallows the opening parenthesis"},
        {"l(r)", 1, 0, 0, RefusedMalformed, "L swallows the opening parenthesis"},
        {"pi", 0, 0, std::numbers::pi, Ok, "P swallows the I"},
        {"px", 0, 0, std::numbers::pi, Ok, "P swallows whatever follows"},
        {"p", 0, 0, 0, RefusedMalformed, "P swallows the closing parenthesis"},
        {"r+q", 0, 0, 1e-20, Ok, "Q contributes its slot 1e-20"},
        {"2*e", 0, 0, 2 * 1e-20, Ok, "E without X contributes 1e-20"},
    };
    CheckAll(cases);
}

// Formulas whose parentheses stop pairing up, or whose groups run out of
// characters, are refused with the program's own message.
TEST_F(EvaluatorTest, MalformedFormulas)
{
    // Every row here ends in RefusedMalformed with the value 1e20.
    const FormulaCase cases[] = {
        {"(2", 0, 0, 0, RefusedMalformed, "unclosed parenthesis"},
        {"2)", 0, 0, 0, RefusedMalformed, "closing parenthesis without opening"},
        {")(", 0, 0, 0, RefusedMalformed, "reversed pair"},
        {"2^", 0, 0, 0, RefusedMalformed, "operator at the end"},
        {"-", 0, 0, 0, RefusedMalformed, "lone minus"},
        {"^", 0, 0, 0, RefusedMalformed, "lone power"},
        {"2 3", 0, 0, 0, RefusedMalformed, "two operands side by side"},
        {"2*-3", 0, 0, 0, RefusedMalformed, "minus after an operator"},
        {"+2", 0, 0, 0, RefusedMalformed, "unary plus"},
        {"sincos(r)", 0, 0, 0, RefusedMalformed, "function directly after a function"},
        {"()", 0, 0, 0, RefusedMalformed, "empty inner group eats the enclosing parenthesis"},
    };
    CheckAll(cases);
}

TEST_F(EvaluatorTest, BytesAbove127AreRefused)
{
    // Any byte above 127 is refused, including a byte that is otherwise used for a function code.
    const FormulaCase cases[] = {
        {"r+\xC4\x9B", 0, 0, 0, RefusedCharacter, "UTF-8 letter"},
        {"\xC8(r)", 0, 0, 0, RefusedCharacter, "the byte of the sine code"},
        {"\xFF", 0, 0, 0, RefusedCharacter, "byte 255"},
    };
    CheckAll(cases);
}

TEST_F(EvaluatorTest, LongFormulasHaveNoCapacityLimit)
{
    std::string sum = "1";
    // One "1" plus 1999 copies of "+1" gives 1 + 3998 = 3999 characters, which sum to 2000.
    for (int i = 1; i < 2000; ++i)
        sum += "+1";  // 3999 characters
    // 1500 opening parentheses, r and 1500 closing ones make 3001 characters, and the result is r
    // itself.
    std::string nested = std::string(1500, '(') + "r" + std::string(1500, ')');
    const FormulaCase cases[] = {
        {sum.c_str(), 0, 0, 2000, Ok, "one group of 2000 operands"},
        {nested.c_str(), 7, 0, 7, Ok, "1500 nested groups"},
    };
    CheckAll(cases);
}

TEST_F(EvaluatorTest, SuccessAfterFailureEmptiesTheMessage)
{
    // One evaluator and one message are reused across two calls, so the success must clear the
    // message left by the failed division.
    Evaluator evaluator;
    double value = 0;
    std::optional<MessageKind> message;
    evaluator.Evaluate("1/0", value, message);
    EXPECT_EQ(DomainDivision, message);
    evaluator.Evaluate("1+1", value, message);
    EXPECT_EQ(std::nullopt, message);
    EXPECT_EQ(2, value);
}

struct FaultCase {
    std::string Formula;
    std::string Fault;
    const char* Reason;
};

TEST_F(EvaluatorTest, FaultsLeaveValueUnset)
{
    // The fault texts come from FaultText.h, so a mismatch shows which fault was raised instead of
    // the expected one.
    const FaultCase cases[] = {
        {"exp(1000)", Overflow, "result beyond the double range"},
        {std::string(400, '9'), Overflow, "number beyond the double range"},
        {"10^400", Overflow, "power beyond the double range"},
        {"fa(171)", Overflow, "factorial beyond the double range"},
        {"0^(-1)", DivisionByZero, "zero base, negative whole exponent"},
        {"2^3000000000", InvalidOperation, "exponent beyond 32 bits"},
        {"fa(3000000000)", InvalidOperation, "factorial argument beyond 32 bits"},
    };
    for (const FaultCase& c : cases) {
        // The formula is cut to 20 characters because one of them is 400 digits long.
        SCOPED_TRACE(c.Formula.substr(0, 20) + ": " + c.Reason);
        Evaluator evaluator;
        // 123 is a sentinel: a fault must leave the caller's value as it was.
        double value = 123;
        std::optional<MessageKind> message;
        EXPECT_EQ(FaultText([&] { evaluator.Evaluate(c.Formula, value, message); }), c.Fault);
        EXPECT_EQ(123, value);
    }
}

}  // namespace
