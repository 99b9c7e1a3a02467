/*
 * Finds what a formula does that a reader may not expect. ExplainFormula reads the formula's
 * structure once, derives its reading from it, and gives both to a WarningFinder. Find first
 * records at most one severe warning from the reading's kind. Then, only when marking reached the
 * reduction, it runs passes over operands, function names, powers of function calls, spaces,
 * operands that come out as 1e-20, unknown characters and unmatched parentheses. The passes share
 * state: MatchParentheses must run before FunctionPowers, and both Operands (through ExponentForm)
 * and EmptyOperands must run before Characters, which skips what they recorded.
 */
#include "FormulaWarnings.h"

#include "DoubleToChars.h"
#include "Functions.h"
#include "Operators.h"
#include "ReadNumber.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace {

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string ShortestText(double value)
{
    char buffer[400];
    const std::to_chars_result end = DoubleToChars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end.ptr);
}

// Collects the warnings of one structure.
class WarningFinder {
public:
    WarningFinder(const FormulaStructure& structure, const FormulaReading& reading)
        : s_(structure), reading_(reading)
    {
    }

    std::vector<FormulaWarning> Find()
    {
        // Severe runs first, so its warning stays at the front. The sort below starts behind it.
        Severe();
        if (s_.Start == ProgramStart::Reduce) {
            MatchParentheses();
            Operands();
            Names();
            FunctionPowers();
            Spaces();
            EmptyOperands();
            Characters();
            Unmatched();
        }
        // The sort is stable, so warnings that start at the same position keep the order in which
        // the passes added them.
        std::stable_sort(
            found_.begin() + severe_, found_.end(),
            [](const FormulaWarning& a, const FormulaWarning& b) { return a.First < b.First; });
        return found_;
    }

private:
    int Size() const { return s_.Size(); }

    int Clip(std::size_t position) const
    {
        // Clamps a position into the typed range. For example, 0 (the added "(") becomes 1, and
        // anything past Size + 1 becomes Size + 1.
        return std::clamp(static_cast<int>(position), 1, Size() + 1);
    }

    // A warning for the typed characters from First to Last.
    // A span that reaches the ")" added behind the formula ends at its last
    // typed character.
    FormulaWarning& Add(FormulaTrap trap, std::size_t first, std::size_t last)
    {
        // Example with Size 5: a span 4..6 becomes 4..5. A span starting at 6 stays at 6, so its
        // Typed is empty and it reads as "at the end".
        if (first <= s_.Formula.size())
            last = std::min(last, s_.Formula.size());
        // Taking the larger of first and last keeps Last from ever lying before First.
        FormulaWarning warning{trap, Clip(first), Clip(std::max(first, last)), {}, {}, {}};
        warning.Typed = s_.Typed(warning.First, warning.Last);
        found_.push_back(warning);
        // The reference lets callers set ReadAs or Instead. It is valid only until the next
        // push_back, which may move the elements.
        return found_.back();
    }

    FormulaWarning& AddAt(FormulaTrap trap, int marked)
    {
        return Add(trap, s_.MarkedSpans[marked].First, s_.MarkedSpans[marked].Last);
    }

    void Severe()
    {
        switch (reading_.Kind) {
        case ReadingKind::Refused:
            Add(FormulaTrap::Refused, reading_.Position, reading_.Position);
            break;
        case ReadingKind::NumberFault:
            // A number fault has no span. Its position stays 0 and its message names no place.
            found_.push_back({FormulaTrap::NumberTooLarge, 0, 0, {}, {}, {}});
            break;
        case ReadingKind::Malformed:
            Add(FormulaTrap::Malformed, reading_.Position, reading_.Position);
            break;
        default: break;
        }
        // Counts the severe warnings, zero or one, that the sort must not move.
        severe_ = static_cast<std::ptrdiff_t>(found_.size());
    }

    void MatchParentheses()
    {
        // A simple stack pairs each ")" with the latest open "(". Unpaired parentheses keep -1; in
        // "(()", for example, index 0 stays -1.
        match_.assign(s_.Marked.size(), -1);
        std::vector<int> open;
        for (int m = 0; m < static_cast<int>(s_.Marked.size()); ++m) {
            if (s_.Marked[m] == '(') {
                open.push_back(m);
            } else if (s_.Marked[m] == ')' && !open.empty()) {
                match_[open.back()] = m;
                match_[m] = open.back();
                open.pop_back();
            }
        }
    }

    bool IsNumber(int m) const
    {
        const Operand* operand = s_.OperandOf(m);
        // A coded 'P' is the operand that Operands reports as pi, so it does not count as a
        // number.
        return operand != nullptr && operand->Letter == 0 && s_.Coded[operand->Source] != 'P';
    }

    void Operands()
    {
        for (const Operand& operand : s_.Operands) {
            const int m = static_cast<int>(operand.Index);
            // Letters other than R and S are read as 0.
            if (operand.Letter != 0 && operand.Letter != 'R' && operand.Letter != 'S') {
                AddAt(FormulaTrap::LetterReadAsZero, m).ReadAs = "0";
            } else if (s_.Coded[operand.Source] == 'P') {
                FormulaWarning& pi = AddAt(FormulaTrap::NameByPosition, m);
                pi.ReadAs = "pi";
                // The warning is withdrawn when pi was typed as its own name, in any letter case.
                if (UpString(pi.Typed) == "PI")
                    found_.pop_back();
            } else if (operand.Letter == 0) {
                NumberRun(operand, m);
                ExponentForm(m);
            }
        }
    }

    // "2r" is one number run, read as 2; "2.5r" as 25.
    void NumberRun(const Operand& operand, int m)
    {
        // A run of digits alone reads as typed and gets no warning.
        if (IsWholeNumber(s_.Coded.substr(operand.Source, operand.Length)))
            return;
        FormulaWarning& run = AddAt(FormulaTrap::DigitsBeforeName, m);
        run.ReadAs = ShortestText(operand.Number);
        const auto letter = std::find_if(run.Typed.begin(), run.Typed.end(), IsLetter);
        const std::string rest(letter, run.Typed.end());
        // For "2r", the letter is found at index 1 and the rest is "r", so the suggestion is
        // "2*r"; "2pi" gives "2*pi". There is no suggestion when there are no digits before the
        // letters, when there are no letters, or when the rest is a longer name.
        if (letter != run.Typed.begin() && (rest.size() == 1 || UpString(rest) == "PI"))
            run.Instead = {std::string(run.Typed.begin(), letter) + "*" + rest};
    }

    // A number, a literal E, maybe a sign, and a number: "1e3", "2.5e-3".
    void ExponentForm(int m)
    {
        const int size = static_cast<int>(s_.Marked.size());
        // The pattern needs a number, an 'E' in the marked text, an optional sign, and then a
        // number.
        if (m + 2 >= size || s_.Marked[m + 1] != 'E')
            return;
        int x = m + 2;
        const char sign = s_.Marked[x] == '+' || s_.Marked[x] == '-' ? s_.Marked[x] : 0;
        if (sign != 0)
            ++x;
        if (x >= size || !IsNumber(x))
            return;
        // Recording the E keeps Characters from calling it unknown.
        exponentLetters_.insert(m + 1);
        FormulaWarning& exponent =
            Add(FormulaTrap::ExponentForm, s_.MarkedSpans[m].First, s_.MarkedSpans[x].Last);
        const std::string mantissa = s_.Typed(s_.MarkedSpans[m].First, s_.MarkedSpans[m].Last);
        const std::string power = s_.Typed(s_.MarkedSpans[x].First, s_.MarkedSpans[x].Last);
        // "2.5e-3" yields the mantissa "2.5" and the power "3", so the suggestion is
        // "2.5*10^(-3)". A negative power is put in parentheses.
        exponent.Instead = {mantissa + "*10^" + (sign == '-' ? "(-" + power + ")" : power)};
    }

    void Names()
    {
        for (std::size_t k = 0; k < s_.Coded.size(); ++k) {
            const auto code = static_cast<unsigned char>(s_.Coded[k]);
            // Only the function codes, CodeSin to CodeFactorial, are looked at. The factorial gets
            // its own trap.
            if (code < CodeSin || code > CodeFactorial)
                continue;
            const SourceSpan span = s_.CodedSpans[k];
            if (code == CodeFactorial) {
                Add(FormulaTrap::Factorial, span.First, span.Last).ReadAs = "factorial";
                continue;
            }
            // A name whose span reaches into the added ")" has taken the formula's end. It keeps
            // its warning even when its typed part matches the name.
            const bool tookTheEnd = span.Last > s_.Formula.size();
            FormulaWarning& name = Add(FormulaTrap::NameByPosition, span.First, span.Last);
            name.ReadAs = FunctionName(code);
            // A function typed as its own name, in any letter case, needs no warning.
            if (!tookTheEnd && UpString(name.Typed) == UpString(name.ReadAs))
                found_.pop_back();
        }
    }

    // A function code, its group, and a "^" right behind the group.
    void FunctionPowers()
    {
        const int size = static_cast<int>(s_.Marked.size());
        for (int m = 0; m + 1 < size; ++m) {
            const auto code = static_cast<unsigned char>(s_.Marked[m]);
            if (code < CodeSin || code > CodeFactorial || s_.Marked[m + 1] != '(')
                continue;
            const int close = match_[m + 1];
            // Both checks are needed: the "(" must directly follow the code, and a "^" must
            // directly follow its matched ")".
            if (close < 0 || close + 1 >= size || s_.Marked[close + 1] != '^')
                continue;
            int end = close + 1;
            // The warning ends at the "^" when nothing follows it, or when a ")" does. It ends at
            // the matched ")" of a following group, or else at the single marked character behind
            // the "^". For "sin(r)^2", end is the index of the 2.
            if (close + 2 < size && s_.Marked[close + 2] != ')')
                end = s_.Marked[close + 2] == '(' && match_[close + 2] > 0 ? match_[close + 2]
                                                                           : close + 2;
            FunctionPower(m, close, end);
        }
    }

    void FunctionPower(int function, int close, int end)
    {
        const std::size_t first = s_.MarkedSpans[function].First;
        FormulaWarning& power = Add(FormulaTrap::FunctionPower, first, s_.MarkedSpans[end].Last);
        const std::string call = s_.Typed(first, s_.MarkedSpans[close].Last);
        // The exponent runs from just after the "^" through end. When end is the "^" itself, the
        // exponent is empty.
        const std::string exponent =
            s_.Typed(s_.MarkedSpans[close + 1].Last + 1, s_.MarkedSpans[end].Last);
        // For "sin(r)^2", this suggests "(sin(r))^2" and also "sqr(sin(r))".
        power.Instead = {"(" + call + ")^" + exponent};
        if (exponent == "2")
            power.Instead.push_back("sqr(" + call + ")");
        // Without a tree there is no node, so no reading of the power is given.
        if (!s_.Result)
            return;
        const int node = OperationAt(function);
        if (node >= 0)
            power.ReadAs = NodeText(s_, node).value_or("");
    }

    // The last operation node whose operator stands at marked index M, or
    // -1. Found once for all of them: a formula of a hundred thousand
    // "sin(r)^2" has as many powers and five times as many nodes, and a
    // search of the nodes for each power took minutes.
    int OperationAt(int m)
    {
        if (operationAt_.empty()) {
            operationAt_.assign(s_.Marked.size(), -1);
            // Operation nodes follow the leaves in the order they are applied. A later node at the
            // same index overwrites an earlier one, which gives the last.
            for (int node = static_cast<int>(s_.Marked.size());
                 node < static_cast<int>(s_.Nodes.size()); ++node) {
                const int at = s_.Nodes[node].At;
                if (at >= 0 && at < static_cast<int>(operationAt_.size()))
                    operationAt_[at] = node;
            }
        }
        return m >= 0 && m < static_cast<int>(operationAt_.size()) ? operationAt_[m] : -1;
    }

    void Spaces()
    {
        const std::string& f = s_.Formula;
        for (std::size_t i = 0; i < f.size(); ++i) {
            if (f[i] != ' ')
                continue;
            std::size_t j = i;
            // A whole run of spaces gives one warning. "1  +2" yields positions 2-3, and i skips
            // to the run's end.
            while (j + 1 < f.size() && f[j + 1] == ' ')
                ++j;
            Add(FormulaTrap::Space, i + 1, j + 1);
            i = j;
        }
    }

    void Characters()
    {
        for (int m = 0; m < static_cast<int>(s_.Marked.size()); ++m) {
            const auto c = static_cast<unsigned char>(s_.Marked[m]);
            const SourceSpan span = s_.MarkedSpans[m];
            // Operands, parentheses, spaces and operators are skipped. So are the E of an exponent
            // form and characters already reported as operands that come out as 1e-20. Characters
            // whose span does not start on a typed character are skipped as well.
            if (s_.OperandOf(m) || c == '(' || c == ')' || c == ' ' || OperatorOf(c) ||
                exponentLetters_.count(m) || emptyOperands_.count(m) || span.First < 1 ||
                span.First > s_.Formula.size())
                continue;
            AddAt(FormulaTrap::UnknownCharacter, m);
        }
    }

    void Unmatched()
    {
        // Each unmatched parenthesis gets its own warning. Find's sort puts them in place by
        // position.
        for (const int position : UnmatchedParentheses(s_))
            Add(FormulaTrap::UnmatchedParenthesis, position, position);
    }

    // Characters, or the end, that a valid formula computes with as 1e-20.
    // What this says of a character is said in place of its being unknown.
    void EmptyOperands()
    {
        // Only a reduced formula has a tree to walk.
        if (!s_.Result)
            return;
        // The tree is walked from the result node using an explicit stack rather than recursion.
        std::vector<int> pending{*s_.Result};
        std::set<int>& seen = emptyOperands_;
        while (!pending.empty()) {
            const int node = pending.back();
            pending.pop_back();
            const StructureNode& n = s_.Nodes[node];
            if (!n.Leaf) {
                pending.push_back(n.Right);
                if (n.Left >= 0)
                    pending.push_back(n.Left);
            } else if (!s_.OperandOf(node) && seen.insert(node).second) {
                AddAt(FormulaTrap::NoOperand, node).ReadAs = "1e-20";
            }
        }
    }

    const FormulaStructure& s_;
    const FormulaReading& reading_;
    std::vector<FormulaWarning> found_;
    // The number of severe warnings at the front of found_.
    std::ptrdiff_t severe_ = 0;
    std::vector<int> match_;
    std::vector<int> operationAt_;  // OperationAt's answers, by marked index
    // Marked indices of the E in each exponent form, which Characters skips.
    std::set<int> exponentLetters_;
    std::set<int> emptyOperands_;
};

}  // namespace

FormulaExplanation ExplainFormula(const std::string& formula)
{
    // The structure is read once, so the reading and the warnings both come from the same tree.
    const FormulaStructure structure = ReadStructure(formula);
    FormulaExplanation explanation;
    explanation.Reading = ReadFormula(structure);
    explanation.Warnings = WarningFinder(structure, explanation.Reading).Find();
    return explanation;
}
