#pragma once

#include "FormulaProgram.h"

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
class TProgramBuilder {
public:
    explicit TProgramBuilder(TFormulaProgram& Program);

    // Returns the register that holds Operation(Left, Right).
    int Emit(TOperation Operation, unsigned char Code, int Left, int Right);

private:
    struct TKey {
        TOperation Operation;
        unsigned char Code;
        int Left;
        int Right;
        bool operator==(const TKey&) const = default;
    };
    struct THash {
        std::size_t operator()(const TKey& key) const;
    };

    bool Fold(const TInstruction& step, int& target);
    int NewRegister(double value, bool constant);

    TFormulaProgram& program_;
    std::vector<bool> constant_;  // per register: set before any run
    std::unordered_map<TKey, int, THash> emitted_;
};
