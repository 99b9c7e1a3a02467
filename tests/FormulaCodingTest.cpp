/*
 * Tests how a formula text is prepared for evaluation. UpString upper-cases letters, and
 * CodeFunctions replaces each function name and an opening minus with a code byte. MarkOperands
 * replaces each number, PI or variable with the mark h and lists it as an Operand. SlotValues then
 * builds a table with one value per text position from those operands and an Evaluator's
 * registers. Expected texts are written readably, with a code number in braces, and Coded turns
 * them into the coded bytes before comparing.
 */
#include "FormulaCoding.h"

#include "Evaluator.h"

#include "CodedText.h"

#include <gtest/gtest.h>

#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

TEST(FormulaCodingTest, UpStringChangesOnlyLettersAToZ)
{
    EXPECT_EQ("S*SIN(R)", UpString("s*sin(r)"));
    EXPECT_EQ("AZ09(){}\xE9\xC8", UpString("az09(){}\xE9\xC8"));  // bytes above 127 stay
}

struct CodingCase {
    const char* Text;
    const char* Expected;  // readable, see Coded
    const char* Reason;
};

TEST(FormulaCodingTest, CodeFunctionsReplacesNamesAndOpeningMinus)
{
    // A name is known by a few letters at fixed places, and then it replaces as many characters as
    // its spelling has, whatever they are. In (s*r) the S with R two places on is SQR and takes
    // s*r; in (f(4)) FA takes f( and leaves 4)). Codes run from 199 for the opening minus, through
    // 200 for SIN, to 211 for the factorial.
    const CodingCase cases[] = {
        {"(s*sin(r))", "(S*{200}(R))", "worked example"},
        {"(-x)", "({199}X)", "minus after ( opens the group"},
        {"-x", "{199}X", "minus at position 1"},
        {"(2-x)", "(2-X)", "two-operand minus stays"},
        {"(sin-x)", "({200}-X)", "minus after a code stays"},
        {"(cos(x))", "({201}(X))", "COS"},
        {"(exp(x))", "({202}(X))", "EXP"},
        {"(ln(x))", "({203}(X))", "LN"},
        {"(arctan(x))", "({204}(X))", "ARCTAN by its fourth letter"},
        {"(tan(x))", "({205}(X))", "TAN"},
        {"(sqr(x))", "({206}(X))", "SQR"},
        {"(sqrt(x))", "({207}(X))", "SQRT before SQR"},
        {"(abs(x))", "({208}(X))", "ABS"},
        {"(arcsin(x))", "({209}(X))", "ARCSIN"},
        {"(arccos(x))", "({210}(X))", "ARCCOS"},
        {"(fa(4))", "({211}(4))", "factorial swallows one character"},
        {"(f(4))", "({211}4))", "factorial swallows the parenthesis"},
        {"(s*r)", "({206})", "S with R two on is SQR, swallowing *R"},
        {"(s+n)", "({200})", "S with N two on is SIN"},
        {"(abss+1)", "({209})", "ABS followed by S is ARCSIN"},
        {"(e)", "(E)", "E without X is no function"},
        {"(q)", "(Q)", "letter outside the syntax"},
        {"(pi*c)", "(PI*C)", "P, I and a C not followed by O stay"},
        {"(scosn)", "(S{201}N)", "no second pass: N, examined last, was not replaced"},
        {"(slxnl1)", "({200}{203})", "second pass: the last L was replaced, then S sees N"},
        {"(sin)", "({200})", "name at the end, nothing to swallow beyond"},
        {"(ARCS", "({209}", "removal stops at the end of the text"},
    };
    for (const CodingCase& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + ": " + c.Reason);
        EXPECT_EQ(Coded(c.Expected), CodeFunctions(c.Text));
    }
}

struct SubstitutionCase {
    const char* Text;  // readable coded text
    const char* Expected;
    // Marks maps a 1-based text position to its slot value; every other position expects 1e-20.
    std::map<int, double> Marks;  // position (from 1) -> slot value
    const char* Reason;
};

TEST(FormulaCodingTest, MarkedOperandsFillTheirSlots)
{
    // R, S and N get distinct values so each slot shows which register filled it.
    Evaluator evaluator;
    evaluator.R = 0.5;
    evaluator.S = 2;
    evaluator.N = 7;
    const double pi = std::numbers::pi;
    // A run of digits and points takes a following letter into one operand: 2R reads 2, and 2.5R,
    // not being a number, reads its digits as 25.
    const SubstitutionCase cases[] = {
        {"(S*{200}(R))", "(h*{200}(h))", {{2, 2}, {6, 0.5}}, "worked example"},
        {"(2*PI)", "(h*h)", {{2, 2}, {4, pi}}, "number and PI"},
        {"(0.75*R)", "(h*h)", {{2, 0.75}, {4, 0.5}}, "decimal and variable"},
        {"(2R)", "(h)", {{2, 2}}, "the run takes the letter, value 2"},
        {"(2.5R)", "(h)", {{2, 25}}, "run not a number: whole digits"},
        {"(1.2.3+.)", "(h+h)", {{2, 12}, {4, 0}}, "second point; point alone is 0"},
        {"(X+N)", "(h+h)", {{2, 0}, {4, 7}}, "unassigned X reads 0; N as a double"},
        {"(S2T)", "(hh)", {{2, 2}, {3, 2}}, "variable, then a run 2T"},
        {"(PX+R)", "(h+h)", {{2, pi}, {4, 0.5}}, "P swallows whatever follows"},
        {"(P)", "(h", {{2, pi}}, "P swallows the closing parenthesis"},
        {"(E*Q)", "(E*Q)", {}, "letters outside the operands stay"},
        {"()", "()", {}, "nothing to substitute"},
    };
    for (const SubstitutionCase& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + ": " + c.Reason);
        std::vector<Operand> operands;
        const std::string marked = MarkOperands(Coded(c.Text), operands);
        const std::vector<double> values = SlotValues(marked.size(), operands, evaluator);
        EXPECT_EQ(Coded(c.Expected), marked);
        std::vector<double> expected(marked.size(), 1e-20);
        for (const auto& [position, value] : c.Marks)
            expected[position - 1] = value;
        EXPECT_EQ(expected, values);
    }
}

TEST(FormulaCodingTest, SlotTableGrowsWithTheText)
{
    // 300 operands: far more positions than a fixed table of 256 would hold.
    std::string text = "(";
    // The text is ( then R+ three hundred times then 1), 603 characters in all: the Rs sit at
    // positions 2, 4, up to 600, the last + at 601, and the 1 at 602.
    for (int i = 0; i < 300; ++i)
        text += "R+";
    text += "1)";
    Evaluator evaluator;
    evaluator.R = 3;
    std::vector<Operand> operands;
    const std::string marked = MarkOperands(text, operands);
    const std::vector<double> values = SlotValues(marked.size(), operands, evaluator);
    // Each operand here is one character and becomes one mark, so marking keeps the length.
    ASSERT_EQ(text.size(), marked.size());
    ASSERT_EQ(marked.size(), values.size());
    EXPECT_EQ(3, values[599]);  // position 600: the last R
    EXPECT_EQ(1, values[601]);
    EXPECT_EQ(1e-20, values[600]);
}

// The compiled formula binds variables by letter, so marking keeps them apart
// from numbers; PI is a number.
TEST(FormulaCodingTest, MarkOperandsListsVariablesByLetter)
{
    std::vector<Operand> operands;
    const std::string marked = MarkOperands("(2.5*R+PI-N)", operands);
    EXPECT_EQ("(h*h+h-h)", marked);
    ASSERT_EQ(4u, operands.size());
    // Letter 0 marks a number; Index is the 0-based position of the mark in (h*h+h-h), here 1, 3,
    // 5 and 7.
    const unsigned char letters[] = {0, 'R', 0, 'N'};
    const std::size_t indices[] = {1, 3, 5, 7};
    for (std::size_t i = 0; i < operands.size(); ++i) {
        SCOPED_TRACE("operand " + std::to_string(i));
        EXPECT_EQ(indices[i], operands[i].Index);
        EXPECT_EQ(letters[i], operands[i].Letter);
    }
    EXPECT_EQ(2.5, operands[0].Number);
    EXPECT_EQ(std::numbers::pi, operands[2].Number);
}

}  // namespace
