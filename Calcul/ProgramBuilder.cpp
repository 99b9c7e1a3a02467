/*
 * Builds a compiled formula's instructions as the reducer emits operations. Each operation is
 * keyed on its opcode, function code and operand registers, and a repeated key returns the
 * register found the first time. An operation on two constant registers is computed at once into a
 * new constant register. Any other operation gets a new register, a memo number if it is costly,
 * and an appended instruction. Registers and constant_ grow in step, so constant_ has one flag per
 * register.
 */
#include "ProgramBuilder.h"

#include "Functions.h"
#include "SlotArithmetic.h"

#include <functional>
#include <string>

namespace {

// Operations whose cost is worth a memo: powers and the costly functions.
bool IsCostly(Opcode operation, unsigned char code)
{
    if (operation == Opcode::Power)
        return true;
    return operation == Opcode::Function && FunctionOf(code)->Costly;
}

}  // namespace

std::size_t ProgramBuilder::Hash::operator()(const Key& key) const
{
    // The opcode sits above the 8-bit code, so Multiply with code 0 gives kind 512 and cannot
    // collide with another opcode's code. Left and right are then mixed in by multiplying by
    // 1000003.
    const std::size_t kind = static_cast<std::size_t>(key.Operation) << 8 | key.Code;
    return std::hash<std::size_t>()((kind * 1000003 + static_cast<std::size_t>(key.Left)) *
                                        1000003 +
                                    static_cast<std::size_t>(key.Right));
}

ProgramBuilder::ProgramBuilder(FormulaProgram& program)
    : program_(program), constant_(program.Registers.size(), true)
{
    // Registers that exist at construction count as constant, except those from
    // FirstVariableRegister up to FirstConstantRegister, which Fold never computes on.
    for (int i = 0; i < FirstConstantRegister - FirstVariableRegister; ++i)
        constant_[FirstVariableRegister + i] = false;
}

int ProgramBuilder::Emit(Opcode operation, unsigned char code, int left, int right, int /*at*/)
{
    const Key key{operation, code, left, right};
    // Whether the earlier register was folded or appended, the same operation on the same
    // registers is emitted only once.
    if (const auto found = emitted_.find(key); found != emitted_.end())
        return found->second;
    Instruction step{operation, code, -1, left, right, -1};
    // When folding fails, Target is still -1, so the step gets a fresh register; only an appended
    // costly step takes the next MemoCount.
    if (!Fold(step, step.Target)) {
        step.Target = NewRegister(0, false);
        if (IsCostly(operation, code))
            step.Memo = program_.MemoCount++;
        program_.Instructions.push_back(step);
    }
    emitted_.emplace(key, step.Target);
    return step.Target;
}

// Computes an operation on numbers alone into a new constant register.
// False when an operand varies, or when the operation fails or faults.
bool ProgramBuilder::Fold(const Instruction& step, int& target)
{
    if (!constant_[step.Left] || !constant_[step.Right])
        return false;
    double result = 0;
    std::optional<MessageKind> message;
    try {
        if (!ApplyOperation(step.Operation, step.Code, program_.Registers[step.Left],
                            program_.Registers[step.Right], result, message))
            return false;
    } catch (const FloatFault&) {
        return false;
    }
    target = NewRegister(result, true);
    return true;
}

int ProgramBuilder::NewRegister(double value, bool constant)
{
    program_.Registers.push_back(value);
    constant_.push_back(constant);
    return static_cast<int>(program_.Registers.size()) - 1;
}
