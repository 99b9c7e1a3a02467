#include "FormulaCoding.h"

#include "Evaluation.h"
#include "Evaluator.h"
#include "Functions.h"
#include "ReadNumber.h"

#include <algorithm>
#include <numbers>
#include <optional>

namespace {

// A recognised name: its code, and how many characters behind its first
// letter go with it.
struct NameRule {
    unsigned char Code;
    std::size_t Removed;
};

bool IsCapital(unsigned char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// The rule for the minus sign or capital at index j of text, if one matches.
// coded is the text already coded, which now stands before it.
std::optional<NameRule> MatchName(const std::string& text, std::size_t j, const std::string& coded)
{
    if (text[j] == '-') {
        if (coded.empty() || coded.back() == '(')
            return NameRule{CodeNegate, 0};
        return std::nullopt;
    }
    if (const Function* function = FunctionAt(text, j))
        return NameRule{function->Code, function->Pattern.size() - 1};
    return std::nullopt;
}

// One pass from left to right. The coded text grows in `coded` while the
// rest of the old text is still ahead, so the characters behind the examined
// one are the old text's. Returns whether the last minus sign or capital
// examined was replaced, which asks for another pass. Spans, when given,
// holds one span per character of Text and is made to follow the coding.
bool CodingPass(std::string& text, std::vector<SourceSpan>* spans)
{
    std::string coded;
    coded.reserve(text.size());
    std::vector<SourceSpan> codedSpans;
    bool replaced = false;
    std::size_t j = 0;
    while (j < text.size()) {
        const auto c = static_cast<unsigned char>(text[j]);
        std::size_t taken = 1;
        if (c == '-' || IsCapital(c)) {
            const std::optional<NameRule> rule = MatchName(text, j, coded);
            replaced = rule.has_value();
            if (rule) {
                coded.push_back(static_cast<char>(rule->Code));
                taken = 1 + std::min(rule->Removed, text.size() - j - 1);
            } else {
                coded.push_back(static_cast<char>(c));
            }
        } else {
            coded.push_back(static_cast<char>(c));
        }
        if (spans != nullptr)
            codedSpans.push_back({(*spans)[j].First, (*spans)[j + taken - 1].Last});
        j += taken;
    }
    text = std::move(coded);
    if (spans != nullptr)
        *spans = std::move(codedSpans);
    return replaced;
}

}  // namespace

std::size_t ForbiddenCharIndex(const std::string& formula)
{
    const auto found = std::find_if(formula.begin(), formula.end(),
                                    [](char c) { return static_cast<unsigned char>(c) > 127; });
    return found == formula.end() ? std::string::npos
                                  : static_cast<std::size_t>(found - formula.begin());
}

std::string UpString(const std::string& text)
{
    std::string upper = text;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::string CodeFunctions(const std::string& text)
{
    std::string work = UpString(text);
    while (CodingPass(work, nullptr)) {}
    return work;
}

std::string CodeFunctions(const std::string& text, std::vector<SourceSpan>& spans)
{
    spans.clear();
    for (std::size_t i = 0; i < text.size(); ++i)
        spans.push_back({i, i});
    std::string work = UpString(text);
    while (CodingPass(work, &spans)) {}
    return work;
}

bool IsOperandChar(unsigned char c)
{
    switch (c) {
    case '.':
    case 'C':
    case 'J':
    case 'N':
    case 'P':
    case 'R':
    case 'S':
    case 'T':
    case 'X':
    case 'Y':
    case 'Z': return true;
    default: return IsDigit(c);
    }
}

double VariableValue(const Evaluator& variables, unsigned char letter)
{
    switch (letter) {
    case 'X': return variables.X;
    case 'Y': return variables.Y;
    case 'Z': return variables.Z;
    case 'T': return variables.T;
    case 'J': return variables.J;
    case 'R': return variables.R;
    case 'S': return variables.S;
    case 'C': return variables.C;
    default: return static_cast<double>(variables.N);
    }
}

// The substituted text grows in `marked` while the rest of Text is ahead, so
// the examined position is marked.size() + 1 and it is the text's last
// character exactly when j is Text's last index. What is removed lies behind
// the examined position, where no mark stands yet.
std::string MarkOperands(const std::string& text, std::vector<Operand>& operands)
{
    operands.clear();
    std::string marked;
    marked.reserve(text.size());
    std::size_t j = 0;
    while (j + 1 < text.size()) {
        const auto c = static_cast<unsigned char>(text[j]);
        if (!IsOperandChar(c)) {
            marked.push_back(static_cast<char>(c));
            ++j;
            continue;
        }
        Operand operand{marked.size(), 0, 0, j, 1};
        if (IsDigit(c) || c == '.') {
            // The run takes every following operand character, letters too.
            std::size_t end = j;
            while (end < text.size() && IsOperandChar(static_cast<unsigned char>(text[end])))
                ++end;
            operand.Number = ReadNumber(text.substr(j, end - j));
            operand.Length = end - j;
            j = end;
        } else if (c == 'P') {
            operand.Number =
                std::numbers::pi;  // PI: the character behind the P goes, whatever it is
            operand.Length = 2;
            j += 2;
        } else {
            operand.Letter = c;
            ++j;
        }
        operands.push_back(operand);
        marked.push_back(static_cast<char>(OperandMark));
    }
    marked.append(text, j);
    return marked;
}

std::vector<double> SlotValues(std::size_t length, const std::vector<Operand>& operands,
                               const Evaluator& variables)
{
    std::vector<double> values(length, EmptySlotValue);
    for (const Operand& operand : operands)
        values[operand.Index] =
            operand.Letter != 0 ? VariableValue(variables, operand.Letter) : operand.Number;
    return values;
}
