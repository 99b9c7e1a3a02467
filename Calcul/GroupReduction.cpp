#include "GroupReduction.h"

#include "EvaluatorMessages.h"
#include "FormulaCoding.h"
#include "FunctionValues.h"
#include "SlotArithmetic.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

// The result of one operator on its two operand slots; empty when a domain
// test failed, with the message in errorText.
using BinaryOperation = std::optional<double> (*)(unsigned char op, double left, double right,
                                                  std::string& errorText);

bool Malformed(Evaluation& state)
{
    state.ErrorText = MalformedMessage;
    return false;
}

std::optional<double> PowerOperation(unsigned char, double left, double right, std::string&)
{
    return Power(left, right);
}

std::optional<double> ProductOperation(unsigned char op, double left, double right,
                                       std::string& errorText)
{
    if (op == '*')
        return Product(left, right);
    if (DivisorTooSmall(right)) {
        errorText = DivisionMessage;
        return std::nullopt;
    }
    return Quotient(left, right);
}

std::optional<double> SumOperation(unsigned char op, double left, double right, std::string&)
{
    if (op == '+')
        return Sum(left, right);
    return Difference(left, right);
}

// One pass over the group for the operator characters in operators: at each,
// [b-1] := operation([b-1], [b+1]) and the three characters become one mark.
// Position b is examined again, as it now holds what followed the right
// operand. Returns false when the reduction has to stop.
bool BinaryPass(Evaluation& state, int open, int& close, std::string_view operators,
                BinaryOperation operation)
{
    int b = open + 1;
    while (b < close) {
        const unsigned char op = state.At(b);
        if (operators.find(static_cast<char>(op)) == std::string_view::npos) {
            ++b;
            continue;
        }
        if (!state.Holds(b - 1) || !state.Holds(b + 1))
            return Malformed(state);
        const std::optional<double> result =
            operation(op, state.Slot(b - 1), state.Slot(b + 1), state.ErrorText);
        if (!result)
            return false;
        state.Slot(b - 1) = *result;
        state.Collapse(b - 1, 3);
        close -= 2;
    }
    return true;
}

// At each function code: [b] := the function of [b+1], and the code and its
// operand become one mark, which is examined again.
bool FunctionPass(Evaluation& state, int open, int& close)
{
    int b = open + 1;
    while (b < close) {
        const unsigned char code = state.At(b);
        if (code < CodeSin || code > CodeFactorial) {
            ++b;
            continue;
        }
        if (!state.Holds(b + 1))
            return Malformed(state);
        const std::optional<double> result =
            FunctionValue(code, state.Slot(b + 1), state.ErrorText);
        if (!result)
            return false;
        state.Slot(b) = *result;
        state.Collapse(b, 2);
        close -= 1;
    }
    return true;
}

// A group-opening minus can stand only right behind the "(", so this is a
// single test, not a scan.
bool LeadingMinus(Evaluation& state, int open, int& close)
{
    if (state.At(open + 1) != CodeNegate)
        return true;
    if (!state.Holds(open + 2))
        return Malformed(state);
    state.Slot(open + 1) = -state.Slot(open + 2);
    state.Collapse(open + 1, 2);
    close -= 1;
    return true;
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
    return BinaryPass(state, open, close, "^", PowerOperation) &&
           FunctionPass(state, open, close) &&
           BinaryPass(state, open, close, "*/", ProductOperation) &&
           LeadingMinus(state, open, close) && BinaryPass(state, open, close, "+-", SumOperation);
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
