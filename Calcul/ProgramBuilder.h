#pragma once

#include "FormulaProgram.h"
#include "SymbolicReduction.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

// Appends the operations of a formula to its program as the compiler meets
// them. Every operation is pure, which allows three exact savings:
// an operation on numbers alone is computed here, once, unless it fails or
// faults, which must then happen in the run at its own step; an operation
// already appended with the same operand registers is not appended again,
// because the run either computed it before with the same values or stopped
// earlier; and a costly operation gets a memo of its recent results.
class ProgramBuilder : public ReductionSink {
public:
    explicit ProgramBuilder(FormulaProgram& program);

    // Returns the register that holds Operation(Left, Right); where the
    // operator stood does not matter to the program.
    int Emit(Opcode operation, unsigned char code, int left, int right, int at) override;

private:
    struct Key {
        Opcode Operation;
        unsigned char Code;
        int Left;
        int Right;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    bool Fold(const Instruction& step, int& target);
    int NewRegister(double value, bool constant);

    FormulaProgram& program_;
    std::vector<bool> constant_;  // per register: set before any run
    std::unordered_map<Key, int, Hash> emitted_;
};
