#pragma once

#include "FormulaCoding.h"
#include "MarkedFormula.h"
#include "Operators.h"

#include <optional>
#include <string>
#include <vector>

// A formula as the compiler reads it: read and reduced by the same code
// (MarkFormula, ReduceSymbolically), but kept as the tree of what it
// computes, with the typed position of every piece. The
// formula's reading and its warnings are derived from it, so they cannot
// drift from what a pass computes.
//
// Positions are those of the formula wrapped in parentheses, as the
// evaluator wraps it: 0 is the "(" added before it, 1 to Size the typed
// characters (so a position is the typed character's number from 1), and
// Size + 1 the ")" added behind it.

// A node of the tree. Nodes 0 to Marked.size() - 1 are the leaves, one for
// each character of the marked text: an operand mark, or any other character,
// which stands for 1e-20 when an operator takes it as an operand. The
// operations follow in the order the reduction applies them.
struct StructureNode {
    bool Leaf = true;
    Opcode Operation = Opcode::Add;
    unsigned char Code = 0;  // the operator's character; the function code for Function
    int Left = -1;           // the left operand, for a binary operation
    int Right = -1;          // the operand behind the operator
    int At = -1;             // the marked-text index of the operator
};

// Something the reduction did that can leave a formula malformed: an
// operator that took a parenthesis or another operator as its operand
// (Taken is the marked-text index of what it took), or a group whose
// parentheses took a further character with them (Taken is that character,
// At the group's "(").
struct StructureEvent {
    enum class Kind { TookNonOperand, Crowded } What;
    int At;
    int Taken;
};

// The formula as MarkFormula reads it, with the coded characters' spans
// kept, and the tree its reduction builds.
struct FormulaStructure : MarkedFormula {
    std::string Formula;  // as typed

    // Per marked index: the operand's index in Operands, or -1; and each
    // marked character's positions.
    std::vector<int> OperandAt;
    std::vector<SourceSpan> MarkedSpans;

    std::vector<StructureNode> Nodes;
    std::optional<int> Result;  // the node of the value; nothing when malformed
    std::vector<StructureEvent> Events;
    int StoppedAt = -1;  // malformed: the marked index where it stopped, or -1

    // The number of typed characters.
    int Size() const { return static_cast<int>(Formula.size()); }
    // The typed characters from position First to Last, as far as typed.
    std::string Typed(std::size_t first, std::size_t last) const;
    // The operand a leaf stands for, or null for any other character.
    const Operand* OperandOf(int node) const;
};

// Codes, marks and reduces the formula as CompileProgram does.
FormulaStructure ReadStructure(const std::string& formula);
