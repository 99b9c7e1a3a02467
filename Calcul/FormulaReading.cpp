#include "FormulaReading.h"

#include "BitCast.h"
#include "DoubleToChars.h"
#include "Evaluation.h"
#include "FillPattern.h"
#include "Functions.h"
#include "ReadNumber.h"
#include "ShownText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// How tightly an operation holds its operands, in ordinary notation: sums
// and the leading minus, products and quotients, powers, and last what
// needs no parentheses at all (operands, function calls).
enum Level { SumLevel = 1, ProductLevel = 2, PowerLevel = 3, AtomLevel = 4 };

// The double nearest 10^-20, as a formula can write it.
constexpr const char* EmptySlotText = "0.00000000000000000001";

// Text that ReadNumber reads as exactly Value, or nothing.
std::optional<std::string> ReadBackText(const std::string& text, double value)
{
    try {
        if (BitCast<std::uint64_t>(ReadNumber(text)) == BitCast<std::uint64_t>(value))
            return text;
    } catch (const FloatFault&) {
    }
    return std::nullopt;
}

// A whole number's digits, without exponent.
std::string FixedText(double value)
{
    char buffer[400];
    const std::to_chars_result end =
        DoubleToChars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, end.ptr);
}

class Printer {
public:
    explicit Printer(const FormulaStructure& structure) : s_(structure) {}

    std::optional<std::string> Print(int node)
    {
        Write(node);
        if (!faithful_)
            return std::nullopt;
        GuardVariableS();
        return out_;
    }

private:
    // One piece of text still to write: a node of the structure, or a fixed
    // text when Node is negative. Formulas may nest tens of thousands of
    // operations deep (a setup file holds up to a megabyte), so the printer
    // keeps its own stack of pieces rather than recursing.
    struct Piece {
        int Node = -1;
        bool AtStart = false;
        const char* Text = "";
    };

    void Write(int node)
    {
        pending_.push_back({node, true});
        while (!pending_.empty()) {
            const Piece piece = pending_.back();
            pending_.pop_back();
            if (piece.Node < 0)
                out_ += piece.Text;
            else
                Expand(piece.Node, piece.AtStart);
        }
    }

    // Writes a leaf, or queues the pieces of an operation in their order.
    void Expand(int node, bool atStart)
    {
        if (s_.Nodes[node].Leaf) {
            Leaf(node);
            return;
        }
        order_.clear();
        Operation(s_.Nodes[node], atStart);
        pending_.insert(pending_.end(), order_.rbegin(), order_.rend());
    }

    int Level(int node) const
    {
        const StructureNode& n = s_.Nodes[node];
        if (n.Leaf)
            return AtomLevel;
        switch (n.Operation) {
        case Opcode::Function: return AtomLevel;
        case Opcode::Power: return PowerLevel;
        case Opcode::Multiply:
        case Opcode::Divide: return ProductLevel;
        default: return SumLevel;
        }
    }

    bool IsNegate(int node) const
    {
        return !s_.Nodes[node].Leaf && s_.Nodes[node].Operation == Opcode::Negate;
    }

    void Text(const char* text) { order_.push_back({-1, false, text}); }

    // AtStart: the operation's text begins a group, right behind a "(",
    // where alone the evaluator takes a minus sign for a negation.
    void Operation(const StructureNode& n, bool atStart)
    {
        const bool leftLeaf = n.Left >= 0 && s_.Nodes[n.Left].Leaf;
        const bool rightLeaf = s_.Nodes[n.Right].Leaf;
        switch (n.Operation) {
        case Opcode::Function:
            // The factorial too keeps the evaluator's spelling: a postfix
            // "!" would make a text the evaluator reads as another formula.
            Text(FunctionName(n.Code));
            Text("(");
            order_.push_back({n.Right, true});
            Text(")");
            return;
        case Opcode::Negate:
            Text("-");
            Child(n.Right, Level(n.Right) <= SumLevel, false);
            return;
        case Opcode::Power:
            // Powers take only an operand or a group on either side, and the
            // evaluator reads them from left to right: both sides in
            // parentheses unless they are operands.
            Child(n.Left, !leftLeaf, atStart);
            Text("^");
            Child(n.Right, !rightLeaf, false);
            return;
        case Opcode::Multiply:
        case Opcode::Divide:
            Child(n.Left, Level(n.Left) < ProductLevel, atStart);
            Text(n.Operation == Opcode::Multiply ? "*" : "/");
            Child(n.Right, Level(n.Right) <= ProductLevel, false);
            return;
        case Opcode::Add:
        case Opcode::Subtract:
            Child(n.Left, false, atStart);
            Text(n.Operation == Opcode::Add ? "+" : "-");
            Child(n.Right, Level(n.Right) <= SumLevel, false);
            return;
        }
    }

    // A negation anywhere but at the start of a group needs a group of its own.
    void Child(int node, bool parenthesised, bool atStart)
    {
        if (parenthesised || (IsNegate(node) && !atStart)) {
            Text("(");
            order_.push_back({node, true});
            Text(")");
        } else {
            order_.push_back({node, atStart});
        }
    }

    void Leaf(int node)
    {
        const Operand* operand = s_.OperandOf(node);
        std::optional<std::string> text;
        if (operand == nullptr) {
            text = ReadBackText(EmptySlotText, EmptySlotValue);  // a character taken for nothing
        } else if (operand->Letter == 'R' || operand->Letter == 'S') {
            if (operand->Letter == 'S')
                variablesS_.push_back(out_.size());
            text = operand->Letter == 'R' ? "r" : "s";
        } else if (operand->Letter != 0) {
            text = "0";  // only r and s are ever given values
        } else {
            text = NumberText(*operand);
        }
        faithful_ = faithful_ && text.has_value();
        out_ += text.value_or("");
    }

    std::optional<std::string> NumberText(const Operand& operand) const
    {
        if (s_.Coded[operand.Source] == 'P')
            return "pi";
        const std::string run = s_.Coded.substr(operand.Source, operand.Length);
        if (IsWholeNumber(run))
            return run;  // digits and a point, exactly as typed
        return ReadBackText(FixedText(operand.Number), operand.Number);
    }

    // An "s" that the coding would take for the first letter of a name,
    // as "s*r" is read as sqr, stands in parentheses of its own. From the
    // right, so that the places still to do keep their indices.
    void GuardVariableS()
    {
        for (auto at = variablesS_.rbegin(); at != variablesS_.rend(); ++at) {
            const std::size_t p = *at;
            if (FunctionAt(out_, p) != nullptr)
                out_.replace(p, 1, "(s)");
        }
    }

    const FormulaStructure& s_;
    std::vector<Piece> pending_;
    std::vector<Piece> order_;
    std::string out_;
    std::vector<std::size_t> variablesS_;
    bool faithful_ = true;
};

// What a leaf gives, compared by bits; r and s by name.
struct LeafValue {
    unsigned char Variable;
    std::uint64_t Bits;
    bool operator==(const LeafValue&) const = default;
};

LeafValue ValueOf(const FormulaStructure& s, int node)
{
    const Operand* operand = s.OperandOf(node);
    if (operand == nullptr)
        return {0, BitCast<std::uint64_t>(EmptySlotValue)};
    if (operand->Letter == 'R' || operand->Letter == 'S')
        return {operand->Letter, 0};
    const double value = operand->Letter != 0 ? 0.0 : operand->Number;
    return {0, BitCast<std::uint64_t>(value)};
}

// The same operations on the same operands, node for node; with a stack
// of its own, as deep formulas would overflow the call stack.
bool SameTree(const FormulaStructure& a, int rootA, const FormulaStructure& b, int rootB)
{
    std::vector<std::pair<int, int>> pending{{rootA, rootB}};
    while (!pending.empty()) {
        const auto [nodeA, nodeB] = pending.back();
        pending.pop_back();
        const StructureNode& x = a.Nodes[nodeA];
        const StructureNode& y = b.Nodes[nodeB];
        if (x.Leaf || y.Leaf) {
            if (!(x.Leaf && y.Leaf && ValueOf(a, nodeA) == ValueOf(b, nodeB)))
                return false;
            continue;
        }
        if (x.Operation != y.Operation || x.Code != y.Code || (x.Left < 0) != (y.Left < 0))
            return false;
        if (x.Left >= 0)
            pending.emplace_back(x.Left, y.Left);
        pending.emplace_back(x.Right, y.Right);
    }
    return true;
}

int Clipped(const FormulaStructure& s, std::size_t position)
{
    return std::clamp(static_cast<int>(position), 1, s.Size() + 1);
}

bool IsTyped(const FormulaStructure& s, std::size_t position)
{
    return position >= 1 && position <= s.Formula.size();
}

int EventPosition(const FormulaStructure& s, const StructureEvent& event)
{
    const SourceSpan taken = s.MarkedSpans[event.Taken];
    if (IsTyped(s, taken.First))
        return Clipped(s, taken.First);
    // The end of the formula taken: the operator's last character, or the
    // "(" of the group that reached there.
    const SourceSpan at = s.MarkedSpans[event.At];
    if (event.What == StructureEvent::Kind::Crowded)
        return Clipped(s, at.First);
    return Clipped(s, std::min<std::size_t>(at.Last, s.Formula.size()));
}

}  // namespace

std::optional<std::string> NodeText(const FormulaStructure& structure, int node)
{
    return Printer(structure).Print(node);
}

bool ComputesOnlyItsValue(const FormulaStructure& s)
{
    if (!s.Result)
        return false;
    std::vector<bool> used(s.Nodes.size(), false);
    std::vector<int> pending{*s.Result};
    while (!pending.empty()) {
        const int node = pending.back();
        pending.pop_back();
        used[node] = true;
        if (!s.Nodes[node].Leaf) {
            pending.push_back(s.Nodes[node].Right);
            if (s.Nodes[node].Left >= 0)
                pending.push_back(s.Nodes[node].Left);
        }
    }
    for (std::size_t node = s.Marked.size(); node < s.Nodes.size(); ++node)
        if (!used[node])
            return false;
    return true;
}

std::vector<int> UnmatchedParentheses(const FormulaStructure& s)
{
    std::vector<int> closes;
    std::vector<int> opens;
    for (std::size_t k = 1; k < s.Coded.size(); ++k) {
        const SourceSpan span = s.CodedSpans[k];
        if (!IsTyped(s, span.First))
            continue;  // the ")" added behind the formula
        if (s.Coded[k] == '(') {
            opens.push_back(static_cast<int>(span.First));
        } else if (s.Coded[k] == ')') {
            if (opens.empty())
                closes.push_back(static_cast<int>(span.First));
            else
                opens.pop_back();
        }
    }
    closes.insert(closes.end(), opens.begin(), opens.end());
    return closes;
}

int MalformedPosition(const FormulaStructure& s)
{
    if (!s.Events.empty())
        return EventPosition(s, s.Events.front());
    const int stop = s.StoppedAt;
    const bool atClose = stop < 0 || s.Marked[stop] == ')';
    if (atClose) {
        const std::vector<int> unmatched = UnmatchedParentheses(s);
        if (!unmatched.empty())
            return unmatched.front();
    }
    if (stop < 0)
        return s.Size() + 1;
    const SourceSpan span = s.MarkedSpans[stop];
    if (s.Marked[stop] == '(' || s.Marked[stop] == ')')
        return Clipped(s, span.First);
    return Clipped(s, std::min<std::size_t>(span.Last, s.Formula.size()));
}

FormulaReading ReadFormula(const FormulaStructure& s)
{
    FormulaReading reading;
    switch (s.Start) {
    case ProgramStart::ForbiddenChar:
        reading.Kind = ReadingKind::Refused;
        reading.Position = 1 + static_cast<int>(ForbiddenCharIndex(s.Formula));
        return reading;
    case ProgramStart::NumberFault:
        reading.Kind = ReadingKind::NumberFault;
        reading.Fault = s.Fault;
        return reading;
    case ProgramStart::Reduce: break;
    }
    if (!s.Result) {
        reading.Kind = ReadingKind::Malformed;
        reading.Position = MalformedPosition(s);
        return reading;
    }
    // A step whose result is dropped still runs, and may fail: the value
    // alone would claim more than the evaluator does.
    if (!ComputesOnlyItsValue(s))
        return reading;
    const std::optional<std::string> text = NodeText(s, *s.Result);
    if (!text)
        return reading;
    const FormulaStructure back = ReadStructure(*text);
    if (!ComputesOnlyItsValue(back) || !SameTree(s, *s.Result, back, *back.Result))
        return reading;
    reading.Kind = ReadingKind::Reading;
    reading.Text = *text;
    return reading;
}

FormulaReading ReadFormula(const std::string& formula)
{
    return ReadFormula(ReadStructure(formula));
}

std::string ReadingLine(const FormulaReading& reading, int formulaSize, MessageLanguage language)
{
    const std::string position = std::to_string(reading.Position);
    switch (reading.Kind) {
    case ReadingKind::Reading: return ShownText(reading.Text);
    case ReadingKind::AsWritten: return MessageText(MessageKind::ReadingAsWritten, language);
    case ReadingKind::Malformed:
        if (reading.Position > formulaSize)
            return MessageText(MessageKind::ReadingMalformedAtEnd, language);
        return FillPattern(MessageText(MessageKind::ReadingMalformedAt, language), {position});
    case ReadingKind::Refused:
        return FillPattern(MessageText(MessageKind::ReadingRefused, language), {position});
    case ReadingKind::NumberFault:
        return FillPattern(MessageText(MessageKind::ReadingNumberFault, language),
                           {MessageText(FaultMessage(reading.Fault), language)});
    }
    return {};
}
