#include "FormulaStructure.h"

#include "Evaluation.h"
#include "SymbolicReduction.h"
#include "SymbolicText.h"

#include <algorithm>
#include <numeric>

namespace {

// Builds the tree: every leaf is its own register, and each operation gets
// a node of its own, so that the tree keeps every step the text takes.
class TreeSink : public ReductionSink {
public:
    explicit TreeSink(FormulaStructure& structure) : structure_(structure) {}

    int Emit(Opcode operation, unsigned char code, int left, int right, int at) override
    {
        const bool binary = OperatorOf(code)->Binary;
        NoteTaken(at, right);
        if (binary)
            NoteTaken(at, left);
        StructureNode node;
        node.Leaf = false;
        node.Operation = operation;
        node.Code = code;
        node.Left = binary ? left : -1;
        node.Right = right;
        node.At = at;
        structure_.Nodes.push_back(node);
        return static_cast<int>(structure_.Nodes.size()) - 1;
    }

    void Crowded(int open, int second) override
    {
        structure_.Events.push_back({StructureEvent::Kind::Crowded, open, second});
    }

    void Stopped(int node) override { structure_.StoppedAt = node; }

private:
    // An operand that is a leaf of a parenthesis or an operator: the
    // operator reaches beyond its group or into another operator.
    void NoteTaken(int at, int operand)
    {
        if (operand < 0 || !structure_.Nodes[operand].Leaf || structure_.OperandOf(operand))
            return;
        const auto c = static_cast<unsigned char>(structure_.Marked[operand]);
        if (c == '(' || c == ')' || OperatorOf(c) != nullptr)
            structure_.Events.push_back({StructureEvent::Kind::TookNonOperand, at, operand});
    }

    FormulaStructure& structure_;
};

// The positions of each marked character: an operand's run, or the one
// coded character it copies.
std::vector<SourceSpan> MarkedSpans(const FormulaStructure& s)
{
    std::vector<SourceSpan> spans;
    std::size_t coded = 0;
    for (std::size_t m = 0; m < s.Marked.size(); ++m) {
        if (const Operand* operand = s.OperandOf(static_cast<int>(m))) {
            spans.push_back({s.CodedSpans[operand->Source].First,
                             s.CodedSpans[operand->Source + operand->Length - 1].Last});
            coded = operand->Source + operand->Length;
        } else {
            spans.push_back(s.CodedSpans[coded++]);
        }
    }
    return spans;
}

}  // namespace

std::string FormulaStructure::Typed(std::size_t first, std::size_t last) const
{
    first = std::max<std::size_t>(first, 1);
    last = std::min<std::size_t>(last, Formula.size());
    return first > last ? std::string() : Formula.substr(first - 1, last - first + 1);
}

const Operand* FormulaStructure::OperandOf(int node) const
{
    if (node < 0 || node >= static_cast<int>(OperandAt.size()) || OperandAt[node] < 0)
        return nullptr;
    return &Operands[OperandAt[node]];
}

FormulaStructure ReadStructure(const std::string& formula)
{
    FormulaStructure s;
    static_cast<MarkedFormula&>(s) = MarkFormula(formula, SourceSpans::Kept);
    s.Formula = formula;
    if (s.Start != ProgramStart::Reduce)
        return s;
    s.OperandAt.assign(s.Marked.size(), -1);
    for (std::size_t k = 0; k < s.Operands.size(); ++k)
        s.OperandAt[s.Operands[k].Index] = static_cast<int>(k);
    s.MarkedSpans = MarkedSpans(s);
    s.Nodes.assign(s.Marked.size(), StructureNode{});
    std::vector<int> registers(s.Marked.size());
    std::iota(registers.begin(), registers.end(), 0);
    SymbolicText text(s.Marked, std::move(registers));
    TreeSink sink(s);
    s.Result = ReduceSymbolically(text, sink);
    return s;
}
