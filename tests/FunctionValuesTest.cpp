/*
 * Tests the numeric core of formula evaluation: FunctionValue, Power and Factorial. FunctionValue
 * takes a function code and an argument and either returns a value or, when the argument fails
 * that function's domain test, returns nothing and sets the message out parameter. Floating faults
 * are caught by FaultText and compared with named fault texts, and expected values are compared
 * with ExpectSameDouble. Power works whole exponents as repeated products or quotients that may
 * end early, and switches to a closed form past WholePowerSteps steps.
 */
#include "FunctionValues.h"

#include "FloatFault.h"
#include "Functions.h"
#include "WholePower.h"

#include "FaultText.h"
#include "MessagePrinting.h"
#include "SameDouble.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

namespace {

using enum MessageKind;

// One row of the FunctionValue table: Code picks the function, and Reason labels the row in the
// trace.
struct FunctionCase {
    unsigned char Code;
    double X;
    double Expected;                     // when Message is empty
    std::optional<MessageKind> Message;  // the domain test's message, if it fails
    const char* Reason;
};

TEST(FunctionValuesTest, ValuesAndDomainTests)
{
    const double halfPi = 1.5707963267948966;
    // The ln rows pin the domain test's lower bound between 1e-11 and 1e-10, so positive arguments
    // below it are refused; the last factorial row shows that the sign is tested before any 32-bit
    // limit.
    const FunctionCase cases[] = {
        {CodeSin, 0, 0, std::nullopt, "sine"},
        {CodeCos, 0, 1, std::nullopt, "cosine"},
        {CodeExp, 1, 2.718281828459045, std::nullopt, "e"},
        {CodeExp, -1e5, 0, std::nullopt, "exp underflows silently"},
        {CodeLn, 1, 0, std::nullopt, "ln 1"},
        {CodeLn, 1e-10, -23.025850929940457, std::nullopt,
         "the double nearest 1e-10 lies above the threshold"},
        {CodeLn, 1e-11, 0, DomainLogarithm, "positive but below the threshold"},
        {CodeLn, 0, 0, DomainLogarithm, "zero"},
        {CodeLn, -2, 0, DomainLogarithm, "negative"},
        {CodeArcTan, 1, std::numbers::pi / 4, std::nullopt, "arc tangent"},
        {CodeTan, 0, 0, std::nullopt, "tangent"},
        {CodeSqr, -3, 9, std::nullopt, "square"},
        {CodeSqrt, 0, 0, std::nullopt, "root of 0 is allowed"},
        {CodeSqrt, 2, 1.4142135623730951, std::nullopt, "root"},
        {CodeSqrt, -0.5, 0, DomainSquareRoot, "negative root"},
        {CodeAbs, -2.5, 2.5, std::nullopt, "magnitude"},
        {CodeArcSin, 1, halfPi, std::nullopt, "fixed pi/2"},
        {CodeArcSin, -1, -halfPi, std::nullopt, "fixed -pi/2"},
        {CodeArcSin, 0.5, 0.52359877559829893, std::nullopt,
         "arctan(x/sqrt(1-x x)): not the double nearest pi/6"},
        {CodeArcSin, 1.5, 0, DomainArcSin, "above 1"},
        {CodeArcSin, -1.0000000000000002, 0, DomainArcSin, "just below -1"},
        {CodeArcCos, 1, 0, std::nullopt, "fixed 0"},
        {CodeArcCos, -1, std::numbers::pi, std::nullopt, "fixed pi"},
        {CodeArcCos, 0, halfPi, std::nullopt, "extended pi/2 rounded"},
        {CodeArcCos, -0.99985990000000002, 3.1248532825468183, std::nullopt,
         "arc tangent rounded to double, then taken from the extended pi/2"},
        {CodeArcCos, -1.5, 0, DomainArcCos, "below -1"},
        {CodeFactorial, 4, 24, std::nullopt, "4!"},
        {CodeFactorial, 1, 1, std::nullopt, "1!"},
        {CodeFactorial, 0, 0, DomainFactorial, "zero"},
        {CodeFactorial, 2.5, 0, DomainFactorial, "not whole"},
        {CodeFactorial, -3, 0, DomainFactorial, "negative"},
        {CodeFactorial, -3e10, 0, DomainFactorial,
         "negative beyond 32 bits: the sign test comes first"},
    };
    for (const FunctionCase& c : cases) {
        SCOPED_TRACE(std::string(c.Reason) + ", code " + std::to_string(c.Code));
        std::optional<MessageKind> message;
        // Both halves of the result are checked: a refused argument must leave no value and set
        // exactly the expected message, and an accepted one must leave the message empty.
        const std::optional<double> value = FunctionValue(c.Code, c.X, message);
        if (c.Message) {
            EXPECT_FALSE(value.has_value());
            EXPECT_EQ(c.Message, message);
        } else {
            // ASSERT rather than EXPECT, so an empty value is never dereferenced; the printed
            // message tells which domain test refused the argument.
            ASSERT_TRUE(value.has_value()) << ::testing::PrintToString(message);
            ExpectSameDouble(c.Expected, *value);
            EXPECT_EQ(std::nullopt, message);
        }
    }
}

// The double nearest pi/2 is not the pole itself, so tan gives a large finite value and, having no
// domain test, sets no message.
TEST(FunctionValuesTest, TangentNearItsPoleIsLargeButNoError)
{
    std::optional<MessageKind> message;
    const std::optional<double> value = FunctionValue(CodeTan, std::numbers::pi / 2, message);
    ASSERT_TRUE(value.has_value());
    EXPECT_GT(*value, 1e16);
    EXPECT_EQ(std::nullopt, message);
}

// exp(710) and the square of 1e200 exceed the largest double; 2147483648 is one past the largest
// 32-bit signed integer, so its factorial is an invalid operation rather than an overflow.
TEST(FunctionValuesTest, FunctionFaults)
{
    std::optional<MessageKind> message;
    EXPECT_EQ(FaultText([&] { FunctionValue(CodeExp, 710, message); }), Overflow);
    EXPECT_EQ(FaultText([&] { FunctionValue(CodeSqr, 1e200, message); }), Overflow);
    EXPECT_EQ(FaultText([&] { FunctionValue(CodeFactorial, 2147483648.0, message); }),
              InvalidOperation);
}

struct PowerCase {
    double Base;
    double Exponent;
    double Expected;
    const char* Reason;
};

TEST(FunctionValuesTest, Power)
{
    // 2^-1074 is the smallest subnormal double, so one more halving rounds to zero; for -1 with
    // exponent -2^31, the 2^31 quotients alternate an even number of times and end at 1.
    const PowerCase cases[] = {
        {2, 3, 8, "whole exponent"},
        {2, -2, 0.25, "negative whole exponent divides"},
        {0, 0, 1, "0^0"},
        {-2, 3, -8, "negative base, odd exponent"},
        {2, 0.5, 1.4142135623730951, "fraction: e^(y ln x)"},
        {-8, 1.0 / 3, 1, "negative base with a fraction gives 1"},
        {0, 0.5, 1, "zero base with a fraction gives 1"},
        {2, -1074, 4.9406564584124654e-324, "quotients reach the smallest subnormal"},
        {2, -1075, 0, "and then round to zero"},
        {1.1, 2, 1.2100000000000002, "each product rounded to double"},
        // Long exponents end early at a fixed point or an alternation; the
        // results are those of all the steps.
        {1, 2147483647, 1, "fixed point at once"},
        {-1, 2147483647, -1, "alternation, odd count"},
        {-1, 2147483646, 1, "alternation, even count"},
        {-1, -2147483648.0, 1, "alternation, quotients, 2^31 steps"},
        {0.5, 2147483647, 0, "underflows to zero, then fixed"},
        {-0.5, 2147483647, -0.0, "zero keeps alternating its sign: odd count"},
        {-0.5, 2147483646, 0, "even count"},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(std::string(c.Reason));
        ExpectSameDouble(c.Expected, Power(c.Base, c.Exponent));
    }
}

// Past WholePowerSteps unsettled steps a whole power is |x|^n rounded once,
// its sign from the parity of n. The values below are the closed form's; the
// repeated products differ from them in the last digits.
TEST(FunctionValuesTest, LongWholePowersTakeTheClosedForm)
{
    // Ties the 1024 and 1025 rows to the constant, so a change to WholePowerSteps stops the build
    // instead of silently moving the boundary these rows test.
    static_assert(WholePowerSteps == 1024, "the boundary cases below assume 1,024 steps");
    const PowerCase cases[] = {
        {1.01, 1024, 26612.566117305239, "the last exponent that repeats products"},
        {1.01, 1025, 26878.691778478315, "the first that takes the closed form"},
        {1.01, -1024, 3.7576233557940722e-05, "the last that repeats quotients"},
        {1.01, -1025, 3.7204191641525387e-05, "closed form of a negative exponent"},
        {-1.01, 1025, -26878.691778478315, "negative base, odd exponent"},
        {-1.01, 1026, 27147.478696263097, "negative base, even exponent"},
        {1.0000001, 2000000000, 7.2259023525474902e+86, "took 30 s as repeated products"},
        {1.0000001, -2147483648.0, 5.4447103178522951e-94, "took 45 s as repeated quotients"},
        {2, -1074, 4.9406564584124654e-324, "the closed form reaches the smallest subnormal too"},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(std::string(c.Reason));
        ExpectSameDouble(c.Expected, Power(c.Base, c.Exponent));
    }
}

TEST(FunctionValuesTest, PowerFaults)
{
    // 0^-1 divides by zero and 2^1024 just passes the largest double; exponents outside the 32-bit
    // range are invalid operations whether whole, like 2^31, or not, like 3e9 + 0.5.
    EXPECT_EQ(FaultText([] { Power(0, -1); }), DivisionByZero);
    EXPECT_EQ(FaultText([] { Power(2, 1024); }), Overflow);
    EXPECT_EQ(FaultText([] { Power(-2, 2147483647); }), Overflow);
    EXPECT_EQ(FaultText([] { Power(0.5, -1025); }), Overflow);
    EXPECT_EQ(FaultText([] { Power(2, 2147483648.0); }), InvalidOperation);
    EXPECT_EQ(FaultText([] { Power(2, 3e9 + 0.5); }), InvalidOperation);
    // The same faults where the closed form stands in for the steps.
    EXPECT_EQ(FaultText([] { Power(1.5, 5000); }), Overflow);
    // 0.7 to the power 2^31 - 1, inverted, lies far above the largest double.
    EXPECT_EQ(FaultText([] { Power(-0.7, -2147483647); }), Overflow);
    // A negative zero raised to a negative whole power divides by zero in the closed form, just as
    // 0^-1 does in the steps.
    EXPECT_EQ(FaultText([] { Power(-0.0, -2147483648.0); }), DivisionByZero);
    EXPECT_EQ(FaultText([] { Power(std::numeric_limits<double>::quiet_NaN(), 5000); }),
              InvalidOperation);
}

TEST(FunctionValuesTest, FactorialIsAFloatingProductWithoutWrapAround)
{
    // 12! = 479001600 lies below 2^31 - 1 = 2147483647 while 13! = 6227020800 lies above it, so
    // these rows mark where a 32-bit product would wrap; 170! is the largest factorial below the
    // largest double.
    EXPECT_EQ(479001600, Factorial(12));     // the largest that fits 32 bits
    EXPECT_EQ(6227020800.0, Factorial(13));  // would wrap in 32 bits
    EXPECT_EQ(2432902008176640000.0, Factorial(20));
    const double largest = Factorial(170);
    EXPECT_LT(largest, std::numeric_limits<double>::max());
    EXPECT_GT(largest, 7.25e306);
    EXPECT_EQ(FaultText([] { Factorial(171); }), Overflow);
    EXPECT_EQ(FaultText([] { Factorial(2147483647); }), Overflow);  // stops at 171
}

}  // namespace
