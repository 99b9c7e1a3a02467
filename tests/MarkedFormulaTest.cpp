/*
 * Checks MarkFormula, which wraps a formula in parentheses, codes it, marks its operands and
 * reports how the program may start. A table of cases compares the start, the coded and marked
 * texts (written readably and turned into code by Coded) and the operand count. One further test
 * checks that an overflowing number keeps its fault kind, and another that spans, asked for with
 * SourceSpans::Kept, lead each coded element back to the wrapped formula.
 */
#include "MarkedFormula.h"

#include "CodedText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FrontEndCase {
    std::string Formula;
    ProgramStart Start;
    std::string Coded;   // readable, see Coded
    const char* Marked;  // readable
    std::size_t OperandCount;
    const char* Reason;
};

TEST(MarkedFormulaTest, WrapsCodesAndMarks)
{
    // In the last case the coded text is complete while the marked text is empty and one operand
    // is counted, so marking halts at the overflowing number.
    const FrontEndCase cases[] = {
        {"s*sin(r)", ProgramStart::Reduce, "(S*{200}(R))", "(h*{200}(h))", 2, "worked example"},
        {"-r", ProgramStart::Reduce, "({199}R)", "({199}h)", 1,
         "the added ( makes a leading minus open a group"},
        {"", ProgramStart::Reduce, "()", "()", 0, "an empty formula is an empty group"},
        {"r)+(s", ProgramStart::Reduce, "(R)+(S)", "(h)+(h)", 2,
         "parentheses are not checked here"},
        {"r+\xC8", ProgramStart::ForbiddenChar, "", "", 0,
         "a byte above 127 is refused before it could pass for a code"},
        {"sin(r)+2" + std::string(400, '9'), ProgramStart::NumberFault,
         "({200}(R)+2" + std::string(400, '9') + ")", "", 1,
         "coded, then stopped at the number that overflows"},
    };
    for (const FrontEndCase& c : cases) {
        SCOPED_TRACE(c.Reason);
        const MarkedFormula marked = MarkFormula(c.Formula);
        EXPECT_EQ(c.Start, marked.Start);
        EXPECT_EQ(Coded(c.Coded), marked.Coded);
        EXPECT_EQ(Coded(c.Marked), marked.Marked);
        EXPECT_EQ(c.OperandCount, marked.Operands.size());
        EXPECT_TRUE(marked.CodedSpans.empty()) << "spans only when asked for";
    }
}

TEST(MarkedFormulaTest, NumberFaultKeepsItsKind)
{
    const MarkedFormula marked = MarkFormula("r+" + std::string(400, '9'));
    ASSERT_EQ(ProgramStart::NumberFault, marked.Start);
    EXPECT_EQ(FloatFault::Kind::Overflow, marked.Fault);
}

// Spans count in the wrapped formula: 0 is the "(" added before it, so a
// typed character's span is its number from 1.
TEST(MarkedFormulaTest, KeptSpansFollowTheCodedText)
{
    const MarkedFormula marked = MarkFormula("2*sqrt(r)", SourceSpans::Kept);
    EXPECT_EQ(Coded("(2*{207}(R))"), marked.Coded);
    ASSERT_EQ(marked.Coded.size(), marked.CodedSpans.size());
    // In the wrapped "(2*sqrt(r))" the s of sqrt is at 3 and its t at 6, sqrt becomes the single
    // coded element 3, and the final ) is at 10.
    EXPECT_EQ(0u, marked.CodedSpans[0].First);
    EXPECT_EQ(3u, marked.CodedSpans[3].First) << "sqrt from its s";
    EXPECT_EQ(6u, marked.CodedSpans[3].Last) << "to its t";
    EXPECT_EQ(10u, marked.CodedSpans.back().Last) << "the added )";
}

}  // namespace
