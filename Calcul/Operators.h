#pragma once

#include "Functions.h"

#include <array>
#include <cstddef>

// The operators of a formula, said once: the character that stands for each
// in the working text, the pass of a group's reduction that applies it, and
// the operation it applies to the value slots (see ApplyOperation in
// SlotArithmetic.h). The rewriting reducer, the compiler and the compiled
// program all read this table, so they cannot disagree on any of it.

// The operations of a group on its value slots.
enum class Opcode : unsigned char {
    Power,     // Power(left, right)
    Function,  // the function of the code on right, with its domain test
    Multiply,
    Divide,  // with the test of the divisor
    Add,
    Subtract,
    Negate,  // -right, the minus that opens a group
};

// The passes over a group, in the order they run, each from left to right.
// The leading minus can stand only right behind the "(", so its pass looks
// there alone; the others look at the whole group.
enum class Pass : unsigned char { Power, Function, Product, LeadingMinus, Sum };
inline constexpr Pass PassOrder[] = {Pass::Power, Pass::Function, Pass::Product, Pass::LeadingMinus,
                                     Pass::Sum};
inline constexpr int PassCount = static_cast<int>(std::size(PassOrder));

struct Operator {
    // The characters that stand for it, First to Last.
    unsigned char First;
    unsigned char Last;
    Opcode Operation;
    Pass ReducedIn;
    // A binary operator takes the slot before it and the slot behind it, and
    // its result stands where the first operand stood. The others take only
    // the slot behind them, and their result stands where they stood.
    bool Binary;
};

inline constexpr Operator Operators[] = {
    {'^', '^', Opcode::Power, Pass::Power, true},
    {CodeSin, CodeFactorial, Opcode::Function, Pass::Function, false},
    {'*', '*', Opcode::Multiply, Pass::Product, true},
    {'/', '/', Opcode::Divide, Pass::Product, true},
    {CodeNegate, CodeNegate, Opcode::Negate, Pass::LeadingMinus, false},
    {'+', '+', Opcode::Add, Pass::Sum, true},
    {'-', '-', Opcode::Subtract, Pass::Sum, true},
};

// For each byte, the index of its row in Operators, or -1. Two rows that
// claim one character stop the build.
constexpr std::array<signed char, 256> OperatorRowsByChar()
{
    std::array<signed char, 256> rows{};
    rows.fill(-1);
    for (std::size_t row = 0; row < std::size(Operators); ++row) {
        for (int c = Operators[row].First; c <= Operators[row].Last; ++c) {
            if (rows[static_cast<std::size_t>(c)] >= 0)
                throw "two operators stand for one character";
            rows[static_cast<std::size_t>(c)] = static_cast<signed char>(row);
        }
    }
    return rows;
}
inline constexpr std::array<signed char, 256> OperatorRows = OperatorRowsByChar();

// The operator that the character stands for, or null.
constexpr const Operator* OperatorOf(unsigned char c)
{
    const int row = OperatorRows[c];
    return row < 0 ? nullptr : &Operators[row];
}

// True when the character is an operator that the pass applies.
constexpr bool AppliedIn(Pass pass, unsigned char c)
{
    const Operator* op = OperatorOf(c);
    return op != nullptr && op->ReducedIn == pass;
}
