#pragma once

#include "FloatFault.h"
#include "FormulaCoding.h"

#include <string>
#include <vector>

// The front end of every reader of a formula: the rewriting evaluator, the
// compiler and the formula's structure all read its text through
// MarkFormula, so they refuse the same formulas, code the same names and
// read the same numbers, and differ only in how they reduce the result.

// How reading the text ends, and so what a run of the formula does before
// any operation.
enum class ProgramStart {
    Reduce,         // the marked text is there to reduce
    ForbiddenChar,  // the formula is refused for a byte above 127
    NumberFault,    // a number of the formula faults as it is read
};

// Whether MarkFormula keeps where each coded character came from.
enum class SourceSpans { Skipped, Kept };

struct MarkedFormula {
    ProgramStart Start = ProgramStart::Reduce;
    // The fault a number raised as it was read, for NumberFault. The text
    // alone decides it, so every evaluation raises it at once.
    FloatFault::Kind Fault = FloatFault::Kind::Overflow;
    // The formula wrapped in parentheses, as its reduction needs it, with
    // its names coded; when kept, each coded character's span of the
    // wrapped formula.
    std::string Coded;
    std::vector<SourceSpan> CodedSpans;
    // The coded text with its operands marked, and the operands.
    std::string Marked;
    std::vector<Operand> Operands;
};

// Refuses a formula with a byte above 127; otherwise wraps it in
// parentheses, codes its names (CodeFunctions) and marks its operands
// (MarkOperands). A number that faults ends the reading there: Coded is
// then set, Marked empty, and Operands holds the operands read before it.
MarkedFormula MarkFormula(const std::string& formula, SourceSpans spans = SourceSpans::Skipped);
