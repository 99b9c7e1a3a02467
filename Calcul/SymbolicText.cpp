#include "SymbolicText.h"

#include "Evaluation.h"
#include "FormulaCoding.h"

TCharKind KindOf(unsigned char Char)
{
    switch (Char) {
    case '(': return TCharKind::Open;
    case ')': return TCharKind::Close;
    case '^': return TCharKind::Power;
    case '*':
    case '/': return TCharKind::Product;
    case '+':
    case '-': return TCharKind::Sum;
    default:
        if (Char >= CodeSin && Char <= CodeFactorial)
            return TCharKind::Function;
        return TCharKind::Other;
    }
}

TSymbolicText::TSymbolicText(const std::string& Marked, std::vector<int> Registers)
    : chars_(Marked), registers_(std::move(Registers)), length_(static_cast<int>(Marked.size()))
{
    next_.resize(chars_.size());
    prev_.resize(chars_.size());
    for (int node = 0; node < length_; ++node) {
        next_[node] = node + 1 < length_ ? node + 1 : -1;
        prev_[node] = node - 1;
        const TCharKind kind = KindOf(Char(node));
        if (kind != TCharKind::Other)
            kinds_[static_cast<int>(kind)].Add(node);
    }
}

int TSymbolicText::FirstAfter(TCharKind Kind, int After)
{
    return kinds_[static_cast<int>(Kind)].FirstAfter(After);
}

int TSymbolicText::OpenBefore(int Node)
{
    return kinds_[static_cast<int>(TCharKind::Open)].LastBefore(Node);
}

void TSymbolicText::Collapse(int Node, int Count)
{
    for (int removed = 0; removed < Count - 1 && next_[Node] >= 0; ++removed)
        Remove(next_[Node]);
    Forget(Node);
    chars_[Node] = static_cast<char>(OperandMark);
}

void TSymbolicText::Remove(int node)
{
    Forget(node);
    if (prev_[node] >= 0)
        next_[prev_[node]] = next_[node];
    if (next_[node] >= 0)
        prev_[next_[node]] = prev_[node];
    --length_;
}

// Takes the node out of the set of its kind, as it is removed or becomes a mark.
void TSymbolicText::Forget(int node)
{
    const TCharKind kind = KindOf(Char(node));
    if (kind != TCharKind::Other)
        kinds_[static_cast<int>(kind)].Erase(node);
}
