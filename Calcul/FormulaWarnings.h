#pragma once

#include "FormulaReading.h"
#include "FormulaStructure.h"

#include <string>
#include <vector>

// The places where a formula is read otherwise than a newcomer would expect,
// found in its structure (FormulaStructure.h). FormulaWarningText.h words
// them for the command line and the window.

enum class FormulaTrap {
    Refused,               // a byte above 127: the formula is refused
    NumberTooLarge,        // a number faults as it is read
    Malformed,             // the formula cannot be read past First
    LetterReadAsZero,      // x, y, z, t, j, c or n: never given a value
    DigitsBeforeName,      // "2r": the number takes the letters, read as ReadAs
    FunctionPower,         // "sin(r)^2": the power goes to the argument
    NameByPosition,        // "s*r": letters at the places of a name
    Factorial,             // f and whatever character follows it
    Space,                 // spaces are not skipped
    ExponentForm,          // "1e3": no exponents
    UnmatchedParenthesis,  // after the names took what they take
    UnknownCharacter,      // no part of the formula language
    NoOperand,             // a character or the end taken as an operand: 1e-20
};

struct FormulaWarning {
    FormulaTrap Trap;
    // Positions from 1; Size + 1 stands for the end of the formula.
    int First = 0;
    int Last = 0;
    std::string Typed;                 // what was typed there
    std::string ReadAs;                // what it is read as, where that says more
    std::vector<std::string> Instead;  // what to type instead, if anything
};

// A formula's reading and its warnings: the most serious first (refused,
// faulting, malformed), the others from left to right.
struct FormulaExplanation {
    FormulaReading Reading;
    std::vector<FormulaWarning> Warnings;
};

FormulaExplanation ExplainFormula(const std::string& formula);
