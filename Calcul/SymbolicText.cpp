#include "SymbolicText.h"

#include "Evaluation.h"
#include "FormulaCoding.h"

CharKind KindOf(unsigned char character)
{
    switch (character) {
    case '(': return CharKind::Open;
    case ')': return CharKind::Close;
    case '^': return CharKind::Power;
    case '*':
    case '/': return CharKind::Product;
    case '+':
    case '-': return CharKind::Sum;
    default:
        if (character >= CodeSin && character <= CodeFactorial)
            return CharKind::Function;
        return CharKind::Other;
    }
}

SymbolicText::SymbolicText(const std::string& marked, std::vector<int> registers)
    : chars_(marked), registers_(std::move(registers)), length_(static_cast<int>(marked.size()))
{
    next_.resize(chars_.size());
    prev_.resize(chars_.size());
    for (int node = 0; node < length_; ++node) {
        next_[node] = node + 1 < length_ ? node + 1 : -1;
        prev_[node] = node - 1;
        const CharKind kind = KindOf(Char(node));
        if (kind != CharKind::Other)
            kinds_[static_cast<int>(kind)].Add(node);
    }
}

int SymbolicText::FirstAfter(CharKind kind, int after)
{
    return kinds_[static_cast<int>(kind)].FirstAfter(after);
}

int SymbolicText::OpenBefore(int node)
{
    return kinds_[static_cast<int>(CharKind::Open)].LastBefore(node);
}

void SymbolicText::Collapse(int node, int count)
{
    for (int removed = 0; removed < count - 1 && next_[node] >= 0; ++removed)
        Remove(next_[node]);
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

// Takes the node out of the set of its kind, as it is removed or becomes a mark.
void SymbolicText::Forget(int node)
{
    const CharKind kind = KindOf(Char(node));
    if (kind != CharKind::Other)
        kinds_[static_cast<int>(kind)].Erase(node);
}
