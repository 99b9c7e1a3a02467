#include "CompiledFormula.h"

#include "CalculForm.h"
#include "EvaluatorMessages.h"
#include "FormulaCompiler.h"
#include "FunctionValues.h"
#include "SlotArithmetic.h"

#include <optional>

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

} // namespace

TCompiledFormula::TCompiledFormula(TFormulaProgram Program)
    : program_(std::move(Program)), registers_(program_.Registers)
{
}

void TCompiledFormula::Run(const TCalculForm& Variables, double& Value, std::string& ErrorText) const
{
    switch (program_.Start) {
    case TProgramStart::ForbiddenChar:
        ErrorText = ForbiddenCharMessage;
        Value = FailureValue;
        return;
    case TProgramStart::NumberFault:
        throw FloatFault(program_.Fault);
    case TProgramStart::Reduce:
        break;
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

// False when a domain test fails, with its message in ErrorText.
bool TCompiledFormula::Execute(const TInstruction& Step, std::string& ErrorText) const
{
    double* r = registers_.data();
    switch (Step.Operation) {
    case TOperation::Power:
        r[Step.Target] = Power(r[Step.Left], r[Step.Right]);
        return true;
    case TOperation::Function: {
        const std::optional<double> value = FunctionValue(Step.Code, r[Step.Right], ErrorText);
        if (!value)
            return false;
        r[Step.Target] = *value;
        return true;
    }
    case TOperation::Multiply:
        r[Step.Target] = Product(r[Step.Left], r[Step.Right]);
        return true;
    case TOperation::Divide:
        if (DivisorTooSmall(r[Step.Right])) {
            ErrorText = DivisionMessage;
            return false;
        }
        r[Step.Target] = Quotient(r[Step.Left], r[Step.Right]);
        return true;
    case TOperation::Add:
        r[Step.Target] = Sum(r[Step.Left], r[Step.Right]);
        return true;
    case TOperation::Subtract:
        r[Step.Target] = Difference(r[Step.Left], r[Step.Right]);
        return true;
    case TOperation::Negate:
        r[Step.Target] = -r[Step.Right];
        return true;
    }
    return true;
}

TCompiledFormula Compile(const std::string& Formula)
{
    return TCompiledFormula(CompileProgram(Formula));
}
