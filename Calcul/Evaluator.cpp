#include "Evaluator.h"

#include "Evaluation.h"
#include "EvaluatorMessages.h"
#include "FormulaCoding.h"
#include "GroupReduction.h"
#include "MarkedFormula.h"

namespace {

// Position of the first ")" in Work, or 0 when there is none.
int FirstClose(const Evaluation& state)
{
    const std::size_t found = state.Work.find(')');
    return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

// Position of the nearest "(" at or before close, or 0 when there is none.
int OpenBefore(const Evaluation& state, int close)
{
    const std::size_t found = state.Work.rfind('(', static_cast<std::size_t>(close - 1));
    return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

// Reduces the innermost groups, in the order of their closing parentheses,
// until one mark is left or a message stops it. Parentheses that no longer
// pair up end it with the malformed-formula message.
void ReduceGroups(Evaluation& state)
{
    while (state.Length() > 1) {
        const int close = FirstClose(state);
        const int open = close == 0 ? 0 : OpenBefore(state, close);
        if (open == 0) {
            state.Message = MessageKind::RefusedMalformed;
            return;
        }
        ReduceGroup(state, open, close);
        if (state.Message)
            return;
    }
}

}  // namespace

void Evaluator::Evaluate(const std::string& formula, double& value,
                         std::optional<MessageKind>& message) const
{
    MarkedFormula marked = MarkFormula(formula);
    if (marked.Start == ProgramStart::ForbiddenChar) {
        message = MessageKind::RefusedCharacter;
        value = FailureValue;
        return;
    }
    if (marked.Start == ProgramStart::NumberFault)
        throw FloatFault(marked.Fault);
    Evaluation state;
    state.Values = SlotValues(marked.Marked.size(), marked.Operands, *this);
    state.Work = std::move(marked.Marked);
    message.reset();
    ReduceGroups(state);
    if (state.Message) {
        message = state.Message;
        value = FailureValue;
        return;
    }
    value = state.Slot(1);
}
