#pragma once

#include "Operators.h"
#include "ShrinkingIndexSet.h"

#include <array>
#include <string>
#include <vector>

// The substituted text of a formula while the compiler reduces it. Each
// character is a node named by its index in the substituted text and linked
// to its neighbours; a removed node is unlinked, so the survivors keep the
// text's order and no position ever has to be counted. Instead of a value,
// each node holds the register that its value slot would hold.
class SymbolicText {
public:
    // Registers holds one register per character of Marked.
    SymbolicText(const std::string& marked, std::vector<int> registers);

    int Length() const { return length_; }
    unsigned char Char(int node) const { return chars_[node]; }
    int Register(int node) const { return registers_[node]; }
    void SetRegister(int node, int slot) { registers_[node] = slot; }

    // The neighbours of a live node, or -1 past either end.
    int Next(int node) const { return next_[node]; }
    int Prev(int node) const { return prev_[node]; }

    // The first live operator of the pass after the node After, or -1.
    int FirstAfter(Pass pass, int after);

    // The first live ")", or -1.
    int FirstClose();

    // The nearest "(" before Node, or -1.
    int OpenBefore(int node);

    // Turns the Count characters from Node on into one mark at Node: the
    // characters behind it are removed (fewer if the text ends sooner).
    void Collapse(int node, int count);

private:
    void Remove(int node);
    void Forget(int node);

    std::string chars_;
    std::vector<int> registers_;
    std::vector<int> next_;
    std::vector<int> prev_;
    int length_;
    // The live operators of each pass, then the live "(" and ")".
    std::array<ShrinkingIndexSet, PassCount + 2> sets_;
};
