#include "GroupReduction.h"

#include "Operators.h"
#include "SlotArithmetic.h"

namespace {

bool Malformed(Evaluation& state)
{
    state.Message = MessageKind::RefusedMalformed;
    return false;
}

// Applies the operator at b. A binary one stores op([b-1], [b+1]) at b-1,
// and its three characters become one mark there; the others store
// op([b+1]) at b, and their two characters become one mark there. Close
// loses the characters removed. Returns false when the reduction has to stop.
bool ApplyAt(Evaluation& state, int b, int& close)
{
    const unsigned char code = state.At(b);
    const Operator& op = *OperatorOf(code);
    const int target = op.Binary ? b - 1 : b;
    if (!state.Holds(target) || !state.Holds(b + 1))
        return Malformed(state);
    double result = 0;
    if (!ApplyOperation(op.Operation, code, state.Slot(target), state.Slot(b + 1), result,
                        state.Message))
        return false;
    state.Slot(target) = result;
    const int removed = op.Binary ? 2 : 1;
    state.Collapse(target, removed + 1);
    close -= removed;
    return true;
}

// One pass over the group for the operators of the pass. After each, the
// position examined is examined again, as it now holds what followed the
// operator's operand.
bool ScanPass(Evaluation& state, int open, int& close, Pass pass)
{
    int b = open + 1;
    while (b < close) {
        if (!AppliedIn(pass, state.At(b)))
            ++b;
        else if (!ApplyAt(state, b, close))
            return false;
    }
    return true;
}

// A group-opening minus can stand only right behind the "(", so this is a
// single test, not a scan.
bool LeadingMinus(Evaluation& state, int open, int& close)
{
    if (!AppliedIn(Pass::LeadingMinus, state.At(open + 1)))
        return true;
    return ApplyAt(state, open + 1, close);
}

// [open] := [open+1] and the three characters from open become one mark: in
// a well-formed group, (h) loses its parentheses. Only an empty group, "()"
// at the end of Work, may come up short of its third character.
void RemoveParentheses(Evaluation& state, int open, bool wasEmpty)
{
    if (!state.Holds(open + 1) || (!state.Holds(open + 2) && !wasEmpty)) {
        Malformed(state);
        return;
    }
    state.Slot(open) = state.Slot(open + 1);
    state.Collapse(open, 3);
}

bool RunPasses(Evaluation& state, int open, int& close)
{
    for (const Pass pass : PassOrder) {
        const bool passed = pass == Pass::LeadingMinus ? LeadingMinus(state, open, close)
                                                       : ScanPass(state, open, close, pass);
        if (!passed)
            return false;
    }
    return true;
}

}  // namespace

void ReduceGroup(Evaluation& state, int openPos, int closePos)
{
    const bool empty = openPos + 1 >= closePos;
    int close = closePos;
    if (!empty && !RunPasses(state, openPos, close))
        return;
    RemoveParentheses(state, openPos, empty);
}
