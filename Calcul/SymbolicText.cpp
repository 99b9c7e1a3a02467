/*
 * Builds neighbour links and per-kind index sets over the marked text, then lets reduction drop
 * nodes: Collapse unlinks the nodes behind a node and turns it into an operand mark. Each node
 * that leaves or changes character first leaves its set, so set lookups see only live nodes.
 */
#include "SymbolicText.h"

#include "Evaluation.h"

namespace {

constexpr int OpenSet = PassCount;
constexpr int CloseSet = PassCount + 1;

// The set that keeps the character's nodes, or -1 for none.
int SetOf(unsigned char character)
{
    if (character == '(')
        return OpenSet;
    if (character == ')')
        return CloseSet;
    const Operator* op = OperatorOf(character);
    return op == nullptr ? -1 : static_cast<int>(op->ReducedIn);
}

}  // namespace

SymbolicText::SymbolicText(const std::string& marked, std::vector<int> registers)
    : chars_(marked), registers_(std::move(registers)), length_(static_cast<int>(marked.size()))
{
    next_.resize(chars_.size());
    prev_.resize(chars_.size());
    for (int node = 0; node < length_; ++node) {
        // The last node's next and the first node's prev are -1, the ends that Next and Prev
        // report.
        next_[node] = node + 1 < length_ ? node + 1 : -1;
        prev_[node] = node - 1;
        const int set = SetOf(Char(node));
        if (set >= 0)
            sets_[set].Add(node);
    }
}

int SymbolicText::FirstAfter(Pass pass, int after)
{
    return sets_[static_cast<int>(pass)].FirstAfter(after);
}

int SymbolicText::FirstClose()
{
    return sets_[CloseSet].FirstAfter(-1);
}

int SymbolicText::OpenBefore(int node)
{
    return sets_[OpenSet].LastBefore(node);
}

void SymbolicText::Collapse(int node, int count)
{
    for (int removed = 0; removed < count - 1 && next_[node] >= 0; ++removed)
        Remove(next_[node]);
    // Forget reads the node's old character to find its set, so it must run before the mark
    // overwrites it; otherwise the node would stay in its operator's set.
    Forget(node);
    chars_[node] = static_cast<char>(OperandMark);
}

void SymbolicText::Remove(int node)
{
    Forget(node);
    if (prev_[node] >= 0)
        next_[prev_[node]] = next_[node];
    if (next_[node] >= 0)
        prev_[next_[node]] = prev_[node];
    --length_;
}

// Takes the node out of its set, as it is removed or becomes a mark.
void SymbolicText::Forget(int node)
{
    const int set = SetOf(Char(node));
    if (set >= 0)
        sets_[set].Erase(node);
}
