#pragma once

#include "MessageKind.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The functions of a formula, said once: the code that stands for each in
// the working text, the pattern of letters the coding recognises it by, the
// name it is printed with, how it is computed, and whether a compiled
// formula keeps a memo of its results. The coding, the formula reading, the
// reductions and the compiler all read this table.

// One-byte codes that stand for the function names in the working text.
// All lie above the ASCII range, so no typed character can be one of them.
enum FunctionCode : unsigned char {
    CodeNegate = 199,  // a minus sign that opens a group; an operator, not a function
    CodeSin = 200,
    CodeCos = 201,
    CodeExp = 202,
    CodeLn = 203,
    CodeArcTan = 204,
    CodeTan = 205,
    CodeSqr = 206,
    CodeSqrt = 207,
    CodeAbs = 208,
    CodeArcSin = 209,
    CodeArcCos = 210,
    CodeFactorial = 211,
};

// The function's value at X, angles in radians, computed in extended
// precision and rounded to double as it is stored. When X fails the
// function's domain test, Message receives the test's kind and the result
// is empty. A floating-point fault throws FloatFault.
using FunctionComputation = std::optional<double> (*)(double x,
                                                      std::optional<MessageKind>& message);

struct Function {
    FunctionCode Code;
    // How the coding recognises the name in the upper-cased text: the first
    // letter, then one character for each place behind it, a letter that
    // must stand there or '?' for any character. Every character the
    // pattern covers goes into the code, whatever it is; past the end of the
    // text no letter matches. Where several patterns match, the one that
    // fixes the most letters is taken.
    std::string_view Pattern;
    // The name printed for the code: a spelling its pattern takes. The
    // factorial has no spelling of its own (f and any one character); "fa"
    // is the usual one.
    const char* Name;
    FunctionComputation Compute;
    // Worth a memo of recent results in a compiled formula. A square, a root
    // or a magnitude costs no more than looking it up.
    bool Costly;
};

inline constexpr std::size_t FunctionCount = CodeFactorial - CodeSin + 1;

// In the order of their codes, from CodeSin to CodeFactorial.
extern const std::array<Function, FunctionCount> Functions;

// The function the code stands for, or null for any other byte.
const Function* FunctionOf(unsigned char code);

// The function whose pattern stands at index At of Text (At < its size),
// letters compared without regard to case, or null when none does.
const Function* FunctionAt(std::string_view text, std::size_t at);

// The name of the function code, or "" for any other byte.
const char* FunctionName(unsigned char code);

// The value of the function with code Code at X (see FunctionComputation).
// A byte that is no function code gives X; reduction never passes one.
std::optional<double> FunctionValue(unsigned char code, double x,
                                    std::optional<MessageKind>& message);
