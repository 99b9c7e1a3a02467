#pragma once

#include "FloatFault.h"
#include "FormulaStructure.h"
#include "MessageTable.h"

#include <optional>
#include <string>

// How the evaluator reads a formula, said in ordinary notation: every
// operation it computes, with parentheses wherever its order is not the one
// a reader would assume ("sin(r)^2" reads "sin(r^2)", "2^3^2" reads
// "(2^3)^2", "r*x" reads "r*0"). The reading is printed from the formula's
// structure (FormulaStructure.h) and read back by the same code before it is
// shown: only a text whose structure is the original's, operation for
// operation and operand bit for operand bit, with no step computed besides,
// is given as a reading. It is itself a formula, and gives the original's
// value wherever no step faults; where steps fail or fault, the two may meet
// them in another order, so one may fault where the other gives 1e20.

enum class ReadingKind {
    Reading,      // Text holds the reading
    AsWritten,    // no text was found that reads back the same: read as written
    Malformed,    // the formula cannot be read; Position says where it stops
    Refused,      // a byte above 127, at Position
    NumberFault,  // a number of the formula faults as it is read
};

struct FormulaReading {
    ReadingKind Kind = ReadingKind::AsWritten;
    std::string Text;  // the reading, a formula the evaluator takes
    // From 1; Size + 1 stands for the end of the formula.
    int Position = 0;
    FloatFault::Kind Fault = FloatFault::Kind::Overflow;
};

FormulaReading ReadFormula(const std::string& formula);
FormulaReading ReadFormula(const FormulaStructure& structure);

// One node of the structure in ordinary notation, or nothing when a number
// in it has no text that reads back as its bits.
std::optional<std::string> NodeText(const FormulaStructure& structure, int node);

// True when the formula is read and every step it computes goes into its
// value.
bool ComputesOnlyItsValue(const FormulaStructure& structure);

// The reading in one line of Language, for the command line: the reading
// itself (shown safely, ShownText.h), "read as written", or what stops the
// formula.
std::string ReadingLine(const FormulaReading& reading, int formulaSize,
                        MessageLanguage language = MessageLanguage::English);

// Where a malformed formula stops, from 1 (Size + 1: at its end): the first
// operator that reached beyond its group or into another operator, the
// first group that took a further character, or else the parenthesis or
// operator at which the reduction stopped.
int MalformedPosition(const FormulaStructure& structure);

// The unmatched parentheses of the coded formula (names may have taken
// some), as positions; the ")" first, from left to right, then the "(".
std::vector<int> UnmatchedParentheses(const FormulaStructure& structure);
