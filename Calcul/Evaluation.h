#pragma once

#include "MessageKind.h"

#include <optional>
#include <string>
#include <vector>

// The operand mark: a number, variable or reduced group stands in the
// working text as this one character, its value in the slot of its position.
// Formulas are upper-cased first, so a typed letter is never taken for it.
constexpr unsigned char OperandMark = 'h';

// Every slot starts with this value (the double nearest 10^-20); a character
// that is not a mark keeps it, so a stray character read as an operand
// contributes 1e-20.
constexpr double EmptySlotValue = 1e-20;

// The state of one call of Evaluate, created afresh for every call.
// Positions are counted from 1: position p is Work[p - 1] and owns the slot
// Values[p - 1]. Values always has one slot per character of Work.
struct Evaluation {
    std::string Work;
    std::vector<double> Values;
    std::optional<MessageKind> Message;

    int Length() const { return static_cast<int>(Work.size()); }

    // True when p is a position of Work.
    bool Holds(int p) const { return p >= 1 && p <= Length(); }

    // The character at p, or 0 when p lies outside Work.
    unsigned char At(int p) const { return Holds(p) ? static_cast<unsigned char>(Work[p - 1]) : 0; }

    // The slot of position p; p must lie inside Work.
    double& Slot(int p) { return Values[p - 1]; }

    // Turns the n characters from position p on into one mark at p: the
    // characters behind it are removed (fewer if Work ends sooner) and the
    // slots of the characters that move up move with them.
    void Collapse(int p, int n);
};
