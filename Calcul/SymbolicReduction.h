#pragma once

#include "Operators.h"
#include "SymbolicText.h"

#include <optional>

// Receives what a symbolic reduction does, in the order it does it. The
// compiler's ProgramBuilder turns it into a program; the formula reading
// turns it into the tree of what the formula computes.
class ReductionSink {
public:
    // Operation(Left, Right) of the operator or function code at the node
    // At, on the registers Left and Right; returns the register of its result.
    virtual int Emit(Opcode operation, unsigned char code, int left, int right, int at) = 0;

    // A group's parentheses went while the node Second, not the group's ")",
    // stood behind its first operand: Second goes with them. For an empty
    // group, "()" takes the character behind it.
    virtual void Crowded(int /*open*/, int /*second*/) {}

    // The reduction stops, the formula malformed, at the node Node: an
    // operator without its operand, a group that lost its ")", or a ")"
    // without its "("; -1 when no ")" is left for the "(" still open.
    virtual void Stopped(int /*node*/) {}

protected:
    ~ReductionSink() = default;
};

// Reduces the text as Evaluate's groups are reduced, innermost group by
// innermost group, with the same five passes in each and the same choice of
// operands beside each operator; but instead of computing, every operation
// goes to Sink in the order the reduction meets it. Returns the register
// of the formula's value, or nothing when the formula is malformed, at the
// point of the operations where Evaluate would say so.
std::optional<int> ReduceSymbolically(SymbolicText& text, ReductionSink& sink);
