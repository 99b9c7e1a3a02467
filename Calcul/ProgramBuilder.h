#pragma once

#include "FormulaProgram.h"

// Appends the operations of a formula to its program as the compiler meets
// them, each result in a register of its own.
class TProgramBuilder {
public:
    explicit TProgramBuilder(TFormulaProgram& Program) : program_(Program) {}

    // Appends Target := Operation(Left, Right) and returns the register Target.
    int Emit(TOperation Operation, unsigned char Code, int Left, int Right);

private:
    TFormulaProgram& program_;
};
