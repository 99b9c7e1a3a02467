#include "ProgramBuilder.h"

#include "FormulaCoding.h"
#include "ProgramStep.h"

#include <functional>
#include <string>

namespace {

// Operations whose cost is worth a memo: powers and the library functions.
// A square, a root or a magnitude costs no more than looking it up.
bool IsCostly(TOperation operation, unsigned char code)
{
    if (operation == TOperation::Power)
        return true;
    return operation == TOperation::Function && code != CodeSqr && code != CodeSqrt &&
           code != CodeAbs;
}

}  // namespace

std::size_t TProgramBuilder::THash::operator()(const TKey& key) const
{
    const std::size_t kind = static_cast<std::size_t>(key.Operation) << 8 | key.Code;
    return std::hash<std::size_t>()((kind * 1000003 + static_cast<std::size_t>(key.Left)) *
                                        1000003 +
                                    static_cast<std::size_t>(key.Right));
}

TProgramBuilder::TProgramBuilder(TFormulaProgram& Program)
    : program_(Program), constant_(Program.Registers.size(), true)
{
    for (int i = 0; i < FirstConstantRegister - FirstVariableRegister; ++i)
        constant_[FirstVariableRegister + i] = false;
}

int TProgramBuilder::Emit(TOperation Operation, unsigned char Code, int Left, int Right)
{
    const TKey key{Operation, Code, Left, Right};
    if (const auto found = emitted_.find(key); found != emitted_.end())
        return found->second;
    TInstruction step{Operation, Code, -1, Left, Right, -1};
    if (!Fold(step, step.Target)) {
        step.Target = NewRegister(0, false);
        if (IsCostly(Operation, Code))
            step.Memo = program_.MemoCount++;
        program_.Instructions.push_back(step);
    }
    emitted_.emplace(key, step.Target);
    return step.Target;
}

// Computes an operation on numbers alone into a new constant register.
// False when an operand varies, or when the operation fails or faults.
bool TProgramBuilder::Fold(const TInstruction& step, int& target)
{
    if (!constant_[step.Left] || !constant_[step.Right])
        return false;
    double result = 0;
    std::string message;
    try {
        if (!RunStep(step, program_.Registers[step.Left], program_.Registers[step.Right], result,
                     message))
            return false;
    } catch (const FloatFault&) {
        return false;
    }
    target = NewRegister(result, true);
    return true;
}

int TProgramBuilder::NewRegister(double value, bool constant)
{
    program_.Registers.push_back(value);
    constant_.push_back(constant);
    return static_cast<int>(program_.Registers.size()) - 1;
}
