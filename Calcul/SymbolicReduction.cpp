#include "SymbolicReduction.h"

#include "FormulaCoding.h"

namespace {

Opcode BinaryOperation(unsigned char op)
{
    switch (op) {
    case '^': return Opcode::Power;
    case '*': return Opcode::Multiply;
    case '/': return Opcode::Divide;
    case '+': return Opcode::Add;
    default: return Opcode::Subtract;
    }
}

// One group, from an "(" to the first ")" after it, reduced as ReduceGroup
// reduces it. ReduceGroup bounds each pass by the position of the ")",
// lowered by every character removed. Nodes keep their indices, so here the
// bound is the index of the ")" throughout: characters before it leave
// without moving it, and when an operator or code takes the ")" itself as
// its operand, no live node is left between the new mark and that index,
// just as the lowered position then points at the new mark.
class GroupReducer {
public:
    GroupReducer(SymbolicText& text, ProgramBuilder& builder, int open, int close)
        : text_(text), builder_(builder), open_(open), close_(close)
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
        return BinaryPass(CharKind::Power) && FunctionPass() && BinaryPass(CharKind::Product) &&
               LeadingMinus() && BinaryPass(CharKind::Sum);
    }

    // At each operator of the kind: [b-1] := op([b-1], [b+1]), and the three
    // characters become one mark at b-1. The next operator of the kind is
    // then the first one behind b, as the reduction looks at b again.
    bool BinaryPass(CharKind kind)
    {
        for (int b = text_.FirstAfter(kind, open_); b >= 0 && b < close_;
             b = text_.FirstAfter(kind, b)) {
            const int left = text_.Prev(b);
            const int right = text_.Next(b);
            if (right < 0)
                return false;
            const Opcode operation = BinaryOperation(text_.Char(b));
            text_.SetRegister(
                left, builder_.Emit(operation, 0, text_.Register(left), text_.Register(right)));
            text_.Collapse(left, 3);
        }
        return true;
    }

    // At each function code: [b] := the function of [b+1], and the two
    // characters become one mark at b.
    bool FunctionPass()
    {
        for (int b = text_.FirstAfter(CharKind::Function, open_); b >= 0 && b < close_;
             b = text_.FirstAfter(CharKind::Function, b)) {
            const int right = text_.Next(b);
            if (right < 0)
                return false;
            text_.SetRegister(b, builder_.Emit(Opcode::Function, text_.Char(b),
                                               EmptySlotRegister, text_.Register(right)));
            text_.Collapse(b, 2);
        }
        return true;
    }

    // Only the character right behind the "(" can be a group-opening minus,
    // and it is looked at even when the group has lost its ")".
    bool LeadingMinus()
    {
        const int minus = text_.Next(open_);
        if (minus < 0 || text_.Char(minus) != CodeNegate)
            return true;
        const int operand = text_.Next(minus);
        if (operand < 0)
            return false;
        text_.SetRegister(minus, builder_.Emit(Opcode::Negate, 0, EmptySlotRegister,
                                               text_.Register(operand)));
        text_.Collapse(minus, 2);
        return true;
    }

    // [open] := [open+1], and the three characters from the "(" become one
    // mark, whatever they are. Only an empty group at the end of the text
    // may come up short of its third character.
    bool RemoveParentheses(bool wasEmpty)
    {
        const int first = text_.Next(open_);
        const int second = first < 0 ? -1 : text_.Next(first);
        if (first < 0 || (second < 0 && !wasEmpty))
            return false;
        text_.SetRegister(open_, text_.Register(first));
        text_.Collapse(open_, 3);
        return true;
    }

    SymbolicText& text_;
    ProgramBuilder& builder_;
    const int open_;
    const int close_;
};

}  // namespace

std::optional<int> ReduceSymbolically(SymbolicText& text, ProgramBuilder& builder)
{
    while (text.Length() > 1) {
        const int close = text.FirstAfter(CharKind::Close, -1);
        const int open = close < 0 ? -1 : text.OpenBefore(close);
        if (open < 0)
            return std::nullopt;
        if (!GroupReducer(text, builder, open, close).Reduce())
            return std::nullopt;
    }
    return text.Register(0);  // the first character is never removed
}
