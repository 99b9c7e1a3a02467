#pragma once

#include "ShrinkingIndexSet.h"

#include <array>
#include <string>
#include <vector>

// The kinds of character that reduction looks for.
enum class TCharKind { Open, Close, Power, Function, Product, Sum, Other };

// The substituted text of a formula while the compiler reduces it. Each
// character is a node named by its index in the substituted text and linked
// to its neighbours; a removed node is unlinked, so the survivors keep the
// text's order and no position ever has to be counted. Instead of a value,
// each node holds the register that its value slot would hold.
class TSymbolicText {
public:
    // Registers holds one register per character of Marked.
    TSymbolicText(const std::string& Marked, std::vector<int> Registers);

    int Length() const { return length_; }
    unsigned char Char(int Node) const { return chars_[Node]; }
    int Register(int Node) const { return registers_[Node]; }
    void SetRegister(int Node, int Register) { registers_[Node] = Register; }

    // The neighbours of a live node, or -1 past either end.
    int Next(int Node) const { return next_[Node]; }
    int Prev(int Node) const { return prev_[Node]; }

    // The first live node of the kind after the node After, or -1.
    int FirstAfter(TCharKind Kind, int After);

    // The nearest "(" before Node, or -1.
    int OpenBefore(int Node);

    // Turns the Count characters from Node on into one mark at Node: the
    // characters behind it are removed (fewer if the text ends sooner).
    void Collapse(int Node, int Count);

private:
    void Remove(int node);
    void Forget(int node);

    std::string chars_;
    std::vector<int> registers_;
    std::vector<int> next_;
    std::vector<int> prev_;
    int length_;
    // The live nodes of each kind but Other.
    std::array<TShrinkingIndexSet, 6> kinds_;
};

TCharKind KindOf(unsigned char Char);
