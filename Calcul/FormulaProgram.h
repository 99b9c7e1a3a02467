#pragma once

#include "FloatFault.h"
#include "MarkedFormula.h"
#include "Operators.h"

#include <vector>

// A formula compiled once: the operations that reducing its text applies to
// the value slots, in the order the reduction applies them, on numbered
// registers instead of text positions. What the reduction does depends only
// on the text; the values change only what each operation computes and
// whether a domain test or a fault stops it, so one program serves every R
// and S.

// Target := Operation(Left, Right), all three registers. Function and
// Negate read only Right, the operand behind the code, as the text does.
struct Instruction {
    Opcode Operation;
    unsigned char Code;  // the operator's character: the function code, for Function
    int Target;
    int Left;
    int Right;
    int Memo;  // the result memo of a costly operation, or -1
};

// Register layout. Register 0 holds 1e-20, the value of a slot that no
// operand filled; 1 to 9 hold the variables in the order of VariableLetters,
// written by every run; the formula's numbers follow, then the results of
// operations, each in a register of its own: a constant for an operation
// whose operands are all numbers, or the target of an instruction.
inline constexpr int EmptySlotRegister = 0;
inline constexpr int FirstVariableRegister = 1;
inline constexpr char VariableLetters[] = "XYZTJRSCN";
inline constexpr int FirstConstantRegister = FirstVariableRegister + sizeof(VariableLetters) - 1;

struct FormulaProgram {
    ProgramStart Start = ProgramStart::Reduce;
    FloatFault::Kind Fault = FloatFault::Kind::Overflow;  // for NumberFault
    // The initial register file: 1e-20, room for the variables, the numbers,
    // room for the results.
    std::vector<double> Registers;
    std::vector<Instruction> Instructions;
    int MemoCount = 0;
    // When set, the formula is refused as malformed once every instruction
    // has passed; otherwise Result holds its value.
    bool EndsMalformed = false;
    int Result = EmptySlotRegister;
};
