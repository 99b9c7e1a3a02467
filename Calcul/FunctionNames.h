#pragma once

#include "FormulaCoding.h"

// The name each function code is written with: the spelling whose letters
// CodeFunctions recognises as that code. The factorial has no spelling of
// its own (f and any one character); "fa" is the usual one.
inline const char* FunctionName(unsigned char code)
{
    switch (code) {
    case CodeSin: return "sin";
    case CodeCos: return "cos";
    case CodeExp: return "exp";
    case CodeLn: return "ln";
    case CodeArcTan: return "arctan";
    case CodeTan: return "tan";
    case CodeSqr: return "sqr";
    case CodeSqrt: return "sqrt";
    case CodeAbs: return "abs";
    case CodeArcSin: return "arcsin";
    case CodeArcCos: return "arccos";
    case CodeFactorial: return "fa";
    default: return "";
    }
}
