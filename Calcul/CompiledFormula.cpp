#include "CompiledFormula.h"

#include "CalculForm.h"
#include "EvaluatorMessages.h"
#include "FormulaCompiler.h"
#include "ProgramStep.h"

namespace {

// In the order of VariableLetters.
void LoadVariables(const TCalculForm& form, double* variables)
{
    variables[0] = form.X;
    variables[1] = form.Y;
    variables[2] = form.Z;
    variables[3] = form.T;
    variables[4] = form.J;
    variables[5] = form.R;
    variables[6] = form.S;
    variables[7] = form.C;
    variables[8] = static_cast<double>(form.N);
}

}  // namespace

TCompiledFormula::TCompiledFormula(TFormulaProgram Program)
    : program_(std::move(Program)), registers_(program_.Registers), memos_(program_.MemoCount)
{
}

void TCompiledFormula::Run(const TCalculForm& Variables, double& Value,
                           std::string& ErrorText) const
{
    switch (program_.Start) {
    case TProgramStart::ForbiddenChar:
        ErrorText = ForbiddenCharMessage;
        Value = FailureValue;
        return;
    case TProgramStart::NumberFault: throw FloatFault(program_.Fault);
    case TProgramStart::Reduce: break;
    }
    ErrorText.clear();
    LoadVariables(Variables, registers_.data() + FirstVariableRegister);
    for (const TInstruction& step : program_.Instructions) {
        if (!Execute(step, ErrorText)) {
            Value = FailureValue;
            return;
        }
    }
    if (program_.EndsMalformed) {
        ErrorText = MalformedMessage;
        Value = FailureValue;
        return;
    }
    Value = registers_[program_.Result];
}

// False when a domain test fails, with its message in ErrorText. A costly
// operation whose operands repeat is looked up instead of computed.
bool TCompiledFormula::Execute(const TInstruction& Step, std::string& ErrorText) const
{
    double* r = registers_.data();
    const double left = r[Step.Left];
    const double right = r[Step.Right];
    if (Step.Memo < 0)
        return RunStep(Step, left, right, r[Step.Target], ErrorText);
    TResultMemo& memo = memos_[Step.Memo];
    if (const double* known = memo.Find(left, right)) {
        r[Step.Target] = *known;
        return true;
    }
    if (!RunStep(Step, left, right, r[Step.Target], ErrorText))
        return false;
    memo.Remember(left, right, r[Step.Target]);
    return true;
}

TCompiledFormula Compile(const std::string& Formula)
{
    return TCompiledFormula(CompileProgram(Formula));
}
