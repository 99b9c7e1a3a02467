#include "Functions.h"

#include "MessageKind.h"
#include "ExtendedMath.h"
#include "FloatChecks.h"
#include "FunctionValues.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr Extended PiL = std::numbers::pi_v<long double>;

// The results for the arguments 1 and -1, fixed as doubles.
constexpr double HalfPi = 1.5707963267948966;
constexpr double Pi = 3.141592653589793;

// Below or at this the logarithm is refused, though the argument is positive.
constexpr Extended LogarithmFloor = 1e-10L;

std::optional<double> Refuse(std::optional<MessageKind>& message, MessageKind kind)
{
    message = kind;
    return std::nullopt;
}

std::optional<double> Sine(double x, std::optional<MessageKind>&)
{
    return StoreDouble(std::sin(static_cast<Extended>(x)));
}

std::optional<double> Cosine(double x, std::optional<MessageKind>&)
{
    return StoreDouble(std::cos(static_cast<Extended>(x)));
}

std::optional<double> Exponential(double x, std::optional<MessageKind>&)
{
    return StoreDouble(ExtendedExp(x));
}

std::optional<double> Logarithm(double x, std::optional<MessageKind>& message)
{
    if (x > LogarithmFloor)
        return StoreDouble(ExtendedLog(x));
    return Refuse(message, MessageKind::DomainLogarithm);
}

std::optional<double> ArcTangent(double x, std::optional<MessageKind>&)
{
    return StoreDouble(std::atan(static_cast<Extended>(x)));
}

// Only an extended cosine of exactly 0 is refused; near it the quotient is
// merely large.
std::optional<double> Tangent(double x, std::optional<MessageKind>& message)
{
    const Extended cosine = std::cos(static_cast<Extended>(x));
    if (cosine == 0)
        return Refuse(message, MessageKind::DomainTangent);
    return StoreDouble(std::sin(static_cast<Extended>(x)) / cosine);
}

std::optional<double> Square(double x, std::optional<MessageKind>&)
{
    return StoreDouble(static_cast<Extended>(x) * x);
}

std::optional<double> SquareRoot(double x, std::optional<MessageKind>& message)
{
    if (x >= 0)
        return StoreDouble(std::sqrt(static_cast<Extended>(x)));
    return Refuse(message, MessageKind::DomainSquareRoot);
}

std::optional<double> Magnitude(double x, std::optional<MessageKind>&)
{
    return std::fabs(x);
}

// arctan(x / sqrt(1 - x x)), the arc sine for -1 < x < 1, in extended precision.
Extended ArcSinInside(double x)
{
    const Extended e = x;
    return std::atan(e / std::sqrt(1 - e * e));
}

std::optional<double> ArcSin(double x, std::optional<MessageKind>& message)
{
    if (x > -1 && x < 1)
        return StoreDouble(ArcSinInside(x));
    if (x == 1)
        return HalfPi;
    if (x == -1)
        return -HalfPi;
    return Refuse(message, MessageKind::DomainArcSin);
}

// The arc tangent is rounded to double before it is taken from the extended pi/2.
std::optional<double> ArcCos(double x, std::optional<MessageKind>& message)
{
    if (x > -1 && x < 1) {
        const Extended arcTan = StoreDouble(ArcSinInside(x));
        return StoreDouble(PiL / 2 - arcTan);
    }
    if (x == 1)
        return 0.0;
    if (x == -1)
        return Pi;
    return Refuse(message, MessageKind::DomainArcCos);
}

std::optional<double> FactorialOf(double x, std::optional<MessageKind>& message)
{
    // The whole-number test truncates to 32 bits and faults beyond that range.
    if (x > 0 && TruncToInt32(x) == x)
        return Factorial(x);
    return Refuse(message, MessageKind::DomainFactorial);
}

constexpr int FixedLetters(std::string_view pattern)
{
    int fixed = 0;
    for (const char c : pattern)
        fixed += c != '?';
    return fixed;
}

}  // namespace

constexpr std::array<Function, FunctionCount> Functions = {{
    {CodeSin, "S?N", "sin", Sine, true},
    {CodeCos, "CO?", "cos", Cosine, true},
    {CodeExp, "EX?", "exp", Exponential, true},
    {CodeLn, "L?", "ln", Logarithm, true},
    {CodeArcTan, "A??T??", "arctan", ArcTangent, true},
    {CodeTan, "TA?", "tan", Tangent, true},
    {CodeSqr, "S?R", "sqr", Square, false},
    {CodeSqrt, "S?RT", "sqrt", SquareRoot, false},
    {CodeAbs, "A??", "abs", Magnitude, false},
    {CodeArcSin, "A??S??", "arcsin", ArcSin, true},
    {CodeArcCos, "A??C??", "arccos", ArcCos, true},
    {CodeFactorial, "F?", "fa", FactorialOf, true},
}};

namespace {

// FunctionOf finds a row by its code.
constexpr bool InCodeOrder()
{
    for (std::size_t row = 0; row < Functions.size(); ++row)
        if (Functions[row].Code != CodeSin + row)
            return false;
    return true;
}
static_assert(InCodeOrder(), "the rows of Functions follow their codes");

// Two patterns that fix as many letters could both stand at one place,
// with neither taken before the other, unless one place behind their first
// letter holds a different letter in each.
constexpr bool Exclusive(std::string_view a, std::string_view b)
{
    for (std::size_t d = 0; d < a.size() && d < b.size(); ++d)
        if (a[d] != '?' && b[d] != '?' && a[d] != b[d])
            return true;
    return false;
}

constexpr bool OneWinnerAnywhere()
{
    for (std::size_t i = 0; i < Functions.size(); ++i)
        for (std::size_t j = i + 1; j < Functions.size(); ++j)
            if (FixedLetters(Functions[i].Pattern) == FixedLetters(Functions[j].Pattern) &&
                !Exclusive(Functions[i].Pattern, Functions[j].Pattern))
                return false;
    return true;
}
static_assert(OneWinnerAnywhere(), "two function patterns can match in one place");

constexpr bool BeginWithCapitals()
{
    for (const Function& function : Functions)
        if (function.Pattern.empty() || function.Pattern[0] < 'A' || function.Pattern[0] > 'Z')
            return false;
    return true;
}
static_assert(BeginWithCapitals(), "FunctionAt looks up patterns by their first letter");

// The rows in the order FunctionAt tries them: by their first letter, and
// for one letter the patterns that fix the most letters first, so that the
// first one that matches is the one taken.
constexpr std::array<std::size_t, FunctionCount> TryOrder = [] {
    std::array<std::size_t, FunctionCount> order{};
    for (std::size_t row = 0; row < order.size(); ++row)
        order[row] = row;
    std::sort(order.begin(), order.end(), [](std::size_t a, std::size_t b) {
        const std::string_view x = Functions[a].Pattern;
        const std::string_view y = Functions[b].Pattern;
        return x[0] != y[0] ? x[0] < y[0] : FixedLetters(x) > FixedLetters(y);
    });
    return order;
}();

// Where the rows of each letter, A to Z, begin in TryOrder; they end where
// the next letter's begin.
constexpr std::array<std::size_t, 27> LetterStart = [] {
    std::array<std::size_t, 27> start{};
    for (std::size_t letter = 0; letter < start.size(); ++letter)
        for (const Function& function : Functions)
            start[letter] += static_cast<std::size_t>(function.Pattern[0] - 'A') < letter;
    return start;
}();

char Capital(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether Pattern stands at index At of Text: a '?' takes any character, and
// the end of the text too; a letter only itself, in either case.
bool PatternAt(std::string_view pattern, std::string_view text, std::size_t at)
{
    for (std::size_t d = 0; d < pattern.size(); ++d) {
        if (pattern[d] == '?')
            continue;
        if (at + d >= text.size() || Capital(text[at + d]) != pattern[d])
            return false;
    }
    return true;
}

}  // namespace

const Function* FunctionOf(unsigned char code)
{
    if (code < CodeSin || code > CodeFactorial)
        return nullptr;
    return &Functions[code - CodeSin];
}

const Function* FunctionAt(std::string_view text, std::size_t at)
{
    const char first = Capital(text[at]);
    if (first < 'A' || first > 'Z')
        return nullptr;
    const std::size_t letter = static_cast<std::size_t>(first - 'A');
    for (std::size_t i = LetterStart[letter]; i < LetterStart[letter + 1]; ++i) {
        const Function& function = Functions[TryOrder[i]];
        if (PatternAt(function.Pattern, text, at))
            return &function;
    }
    return nullptr;
}

const char* FunctionName(unsigned char code)
{
    const Function* function = FunctionOf(code);
    return function == nullptr ? "" : function->Name;
}

std::optional<double> FunctionValue(unsigned char code, double x,
                                    std::optional<MessageKind>& message)
{
    const Function* function = FunctionOf(code);
    if (function == nullptr)
        return x;
    return function->Compute(x, message);
}
