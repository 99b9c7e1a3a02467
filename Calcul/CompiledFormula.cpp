/*
 * Runs a program compiled from a formula over a register file. Each run loads the current
 * variables and then applies the recorded instructions in order, each writing its target register.
 * A program whose start is not Reduce settles the outcome before any register is touched. Costly
 * steps look in their own memo, then in the shared table, before computing, and every successful
 * result is stored in both.
 */
#include "CompiledFormula.h"

#include "Evaluator.h"
#include "EvaluatorMessages.h"
#include "FormulaCompiler.h"
#include "SlotArithmetic.h"

namespace {

// In the order of VariableLetters.
void LoadVariables(const Evaluator& evaluator, double* registers)
{
    // R lands at offset 5, so it goes to register 6 when called with FirstVariableRegister 1.
    registers[0] = evaluator.X;
    registers[1] = evaluator.Y;
    registers[2] = evaluator.Z;
    registers[3] = evaluator.T;
    registers[4] = evaluator.J;
    registers[5] = evaluator.R;
    registers[6] = evaluator.S;
    registers[7] = evaluator.C;
    registers[8] = static_cast<double>(evaluator.N);
}

}  // namespace

// registers_ starts as a copy of the program's initial register file, so the 1e-20 register and
// the constants persist across runs.
CompiledFormula::CompiledFormula(FormulaProgram program)
    : program_(std::move(program)), registers_(program_.Registers), memos_(program_.MemoCount),
      table_(program_.MemoCount > 0)
{
}

void CompiledFormula::Run(const Evaluator& variables, double& value,
                          std::optional<MessageKind>& message) const
{
    switch (program_.Start) {
    case ProgramStart::ForbiddenChar:
        message = MessageKind::RefusedCharacter;
        value = FailureValue;
        return;
    case ProgramStart::NumberFault: throw FloatFault(program_.Fault);
    case ProgramStart::Reduce: break;
    }
    // Only a reducible program clears Message; a number fault leaves the caller's Message as it
    // was.
    message.reset();
    LoadVariables(variables, registers_.data() + FirstVariableRegister);
    for (const Instruction& step : program_.Instructions) {
        if (!Execute(step, message)) {
            value = FailureValue;
            return;
        }
    }
    // This is checked only after every instruction, so an earlier domain failure takes precedence
    // over the malformed refusal.
    if (program_.EndsMalformed) {
        message = MessageKind::RefusedMalformed;
        value = FailureValue;
        return;
    }
    value = registers_[program_.Result];
}

// False when a domain test fails, with its message in Message. A costly
// operation whose operands repeat is looked up instead of computed.
bool CompiledFormula::Execute(const Instruction& step, std::optional<MessageKind>& message) const
{
    double* r = registers_.data();
    const double left = r[step.Left];
    const double right = r[step.Right];
    if (step.Memo < 0)
        return ApplyOperation(step.Operation, step.Code, left, right, r[step.Target], message);
    ResultMemo& memo = memos_[step.Memo];
    if (const double* known = memo.Find(left, right)) {
        r[step.Target] = *known;
        return true;
    }
    if (const double* known = table_.Find(step.Memo, left, right)) {
        r[step.Target] = *known;
        memo.Remember(left, right, *known);
        return true;
    }
    // A failed operation is not remembered, so repeating those operands recomputes it and reports
    // the message again.
    if (!ApplyOperation(step.Operation, step.Code, left, right, r[step.Target], message))
        return false;
    memo.Remember(left, right, r[step.Target]);
    table_.Remember(step.Memo, left, right, r[step.Target]);
    return true;
}

CompiledFormula Compile(const std::string& formula)
{
    return CompiledFormula(CompileProgram(formula));
}
