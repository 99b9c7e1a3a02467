#include "SymbolicReduction.h"

#include "FormulaProgram.h"
#include "Operators.h"

namespace {

// One group, from an "(" to the first ")" after it, reduced as ReduceGroup
// reduces it. ReduceGroup bounds each pass by the position of the ")",
// lowered by every character removed. Nodes keep their indices, so here the
// bound is the index of the ")" throughout: characters before it leave
// without moving it, and when an operator or code takes the ")" itself as
// its operand, no live node is left between the new mark and that index,
// just as the lowered position then points at the new mark.
class GroupReducer {
public:
    GroupReducer(SymbolicText& text, ReductionSink& sink, int open, int close)
        : text_(text), sink_(sink), open_(open), close_(close)
    {
    }

    // False when the group turns out malformed.
    bool Reduce()
    {
        const bool empty = text_.Next(open_) == close_;
        if (!empty && !RunPasses())
            return false;
        return RemoveParentheses(empty);
    }

private:
    bool RunPasses()
    {
        for (const Pass pass : PassOrder) {
            const bool passed = pass == Pass::LeadingMinus ? LeadingMinus() : ScanPass(pass);
            if (!passed)
                return false;
        }
        return true;
    }

    // At each operator of the pass, from left to right. The next one is then
    // the first one behind b, as the reduction looks at b again.
    bool ScanPass(Pass pass)
    {
        for (int b = text_.FirstAfter(pass, open_); b >= 0 && b < close_;
             b = text_.FirstAfter(pass, b)) {
            if (!ApplyAt(b))
                return false;
        }
        return true;
    }

    // Only the character right behind the "(" can be a group-opening minus,
    // and it is looked at even when the group has lost its ")".
    bool LeadingMinus()
    {
        const int minus = text_.Next(open_);
        return minus < 0 || !AppliedIn(Pass::LeadingMinus, text_.Char(minus)) || ApplyAt(minus);
    }

    // The operator at b as ReduceGroup applies it: a binary one makes
    // [b-1] := op([b-1], [b+1]) and its three characters one mark at b-1;
    // the others make [b] := op([b+1]) and their two characters one mark at
    // b. False when the operand behind b is missing.
    bool ApplyAt(int b)
    {
        const unsigned char code = text_.Char(b);
        const Operator& op = *OperatorOf(code);
        const int target = op.Binary ? text_.Prev(b) : b;
        const int right = text_.Next(b);
        if (right < 0) {
            sink_.Stopped(b);
            return false;
        }
        const int left = op.Binary ? text_.Register(target) : EmptySlotRegister;
        text_.SetRegister(target, sink_.Emit(op.Operation, code, left, text_.Register(right), b));
        text_.Collapse(target, op.Binary ? 3 : 2);
        return true;
    }

    // [open] := [open+1], and the three characters from the "(" become one
    // mark, whatever they are. Only an empty group at the end of the text
    // may come up short of its third character.
    bool RemoveParentheses(bool wasEmpty)
    {
        const int first = text_.Next(open_);
        const int second = first < 0 ? -1 : text_.Next(first);
        if (first < 0 || (second < 0 && !wasEmpty)) {
            sink_.Stopped(open_);
            return false;
        }
        if (second >= 0 && second != close_)
            sink_.Crowded(open_, second);
        text_.SetRegister(open_, text_.Register(first));
        text_.Collapse(open_, 3);
        return true;
    }

    SymbolicText& text_;
    ReductionSink& sink_;
    const int open_;
    const int close_;
};

}  // namespace

std::optional<int> ReduceSymbolically(SymbolicText& text, ReductionSink& sink)
{
    while (text.Length() > 1) {
        const int close = text.FirstClose();
        const int open = close < 0 ? -1 : text.OpenBefore(close);
        if (open < 0) {
            sink.Stopped(close);
            return std::nullopt;
        }
        if (!GroupReducer(text, sink, open, close).Reduce())
            return std::nullopt;
    }
    return text.Register(0);  // the first character is never removed
}
