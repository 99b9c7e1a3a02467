/*
 * Builds a FormulaProgram from a formula. It marks the text and gives every character a register.
 * It then hands the marked text to the symbolic reduction, which records instructions through a
 * ProgramBuilder. A refused or faulting formula yields a program with only Start and Fault set.
 */
#include "FormulaCompiler.h"

#include "Evaluation.h"
#include "MarkedFormula.h"
#include "ProgramBuilder.h"
#include "SymbolicReduction.h"
#include "SymbolicText.h"

#include <cstring>
#include <optional>

namespace {

int VariableRegister(unsigned char letter)
{
    // For R, the offset in "XYZTJRSCN" is 5, which gives register 6; the letter must be one of
    // those nine.
    return FirstVariableRegister +
           static_cast<int>(std::strchr(VariableLetters, letter) - VariableLetters);
}

// The register of each character of the marked text: the operand's at a
// mark, the 1e-20 register elsewhere. Numbers get constant registers of
// their own.
std::vector<int> SlotRegisters(std::size_t length, const std::vector<Operand>& operands,
                               std::vector<double>& registers)
{
    std::vector<int> slots(length, EmptySlotRegister);
    for (const Operand& operand : operands) {
        if (operand.Letter != 0) {
            slots[operand.Index] = VariableRegister(operand.Letter);
        } else {
            // Each number gets a new register even when a value repeats. Since registers 0 to 9
            // already exist, the formula's first number lands in register 10.
            slots[operand.Index] = static_cast<int>(registers.size());
            registers.push_back(operand.Number);
        }
    }
    return slots;
}

}  // namespace

FormulaProgram CompileProgram(const std::string& formula)
{
    FormulaProgram program;
    const MarkedFormula marked = MarkFormula(formula);
    program.Start = marked.Start;
    program.Fault = marked.Fault;
    if (marked.Start != ProgramStart::Reduce)
        return program;
    program.Registers.assign(FirstConstantRegister, 0);
    program.Registers[EmptySlotRegister] = EmptySlotValue;
    SymbolicText text(marked.Marked,
                      SlotRegisters(marked.Marked.size(), marked.Operands, program.Registers));
    ProgramBuilder builder(program);
    const std::optional<int> result = ReduceSymbolically(text, builder);
    // An empty result means the reduction stopped malformed, and register 0 then stands as Result.
    program.EndsMalformed = !result;
    program.Result = result.value_or(EmptySlotRegister);
    return program;
}
