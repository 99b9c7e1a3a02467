/*
 * Tests ReduceGroup, which collapses the parenthesised group between two 1-based positions of an
 * Evaluation's coded Work into one mark and stores the group's value in that mark's slot. State
 * builds the starting Work and Values, and each test then checks Work, slots and Message. The
 * cases cover nested groups reduced inner first, slots behind the group moving with their
 * characters, which failure is reported when two steps could fail, and groups whose operators
 * would reach past the end of Work.
 */
#include "GroupReduction.h"

#include "FormulaCoding.h"

#include "CodedText.h"
#include "MessagePrinting.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A state as substitution leaves it: every slot 1e-20 but the given ones.
Evaluation State(const std::string& readable, const std::map<int, double>& slots)
{
    // Values gets one slot per character of the coded Work. Any slot not named in the map keeps
    // 1e-20.
    Evaluation state;
    state.Work = Coded(readable);
    state.Values.assign(state.Work.size(), 1e-20);
    // Map keys count from 1, as Slot does, so {2, 2} sets Values[1].
    for (const auto& [position, value] : slots)
        state.Values[position - 1] = value;
    return state;
}

TEST(GroupReductionTest, WorkedExampleGroupByGroup)
{
    Evaluation state = State("(h*{200}(h))", {{2, 2}, {6, 0.5}});
    // The inner "(h)" at positions 5 to 7 goes first; Work then shrinks by two characters, so the
    // outer group closes at 6 rather than 8.
    ReduceGroup(state, 5, 7);
    EXPECT_EQ(Coded("(h*{200}h)"), state.Work);
    EXPECT_EQ(0.5, state.Slot(5));
    ReduceGroup(state, 1, 6);
    EXPECT_EQ("h", state.Work);
    EXPECT_EQ(0.95885107720840601, state.Slot(1));
    EXPECT_EQ(std::nullopt, state.Message);
}

TEST(GroupReductionTest, SlotsBehindTheGroupMoveWithTheirCharacters)
{
    Evaluation state = State("(h+h)*(h)", {{2, 1}, {4, 2}, {8, 5}});
    // Positions 1 to 5 become one h holding 1 + 2 = 3. Work loses four characters, so the h that
    // held 5 at position 8 is now at 4, and the '(' from position 7 is at 3 with its 1e-20.
    ReduceGroup(state, 1, 5);
    EXPECT_EQ("h*(h)", state.Work);
    ASSERT_EQ(state.Work.size(), state.Values.size());
    EXPECT_EQ(3, state.Slot(1));
    EXPECT_EQ(1e-20, state.Slot(3));
    EXPECT_EQ(5, state.Slot(4));
}

TEST(GroupReductionTest, CharacterOutsideTheSyntaxActsAsItsSlot)
{
    // E and Q are not part of the syntax, so each counts as its 1e-20 slot: 2 * 1e-20 + 1e-20 =
    // 3e-20.
    Evaluation state = State("(h*E+Q)", {{2, 2}});
    ReduceGroup(state, 1, 7);
    EXPECT_EQ("h", state.Work);
    EXPECT_DOUBLE_EQ(3e-20, state.Slot(1));
}

TEST(GroupReductionTest, EmptyGroupBecomesAMarkHolding1e20th)
{
    Evaluation state = State("()", {});
    ReduceGroup(state, 1, 2);
    EXPECT_EQ("h", state.Work);
    EXPECT_EQ(1e-20, state.Slot(1));
    EXPECT_EQ(std::nullopt, state.Message);
}

TEST(GroupReductionTest, FailedTestLeavesWorkAsItStood)
{
    // The functions pass has run when the division fails.
    Evaluation state = State("({206}h+h/h)", {{3, 3}, {5, 1}, {7, 0}});
    ReduceGroup(state, 1, 8);
    EXPECT_EQ(MessageKind::DomainDivision, state.Message);
    EXPECT_EQ("(h+h/h)", state.Work);
    EXPECT_EQ(9, state.Slot(2));
}

TEST(GroupReductionTest, FunctionsAreTestedBeforeDivisions)
{
    // Dividing by the 0 at position 4 would also fail, but the function applied to -4 at position
    // 7 is tested first, so its message is the one kept.
    Evaluation state = State("(h/h+{207}h)", {{2, 1}, {4, 0}, {7, -4}});
    ReduceGroup(state, 1, 8);
    EXPECT_EQ(MessageKind::DomainSquareRoot, state.Message);
}

// Open and Close are the group's 1-based positions in Work. Reason is printed through SCOPED_TRACE
// when a case fails.
struct MalformedCase {
    const char* Work;
    int Open;
    int Close;
    const char* Reason;
};

// Groups whose reduction would need a character past the end of Work.
TEST(GroupReductionTest, GroupThatRunsOutOfWorkIsMalformed)
{
    const MalformedCase cases[] = {
        {"(^)", 1, 3, "the power takes both parentheses, nothing is left for the final step"},
        {"(h^)", 1, 4, "the power takes the closing parenthesis"},
        {"({206})", 1, 3, "a function takes the closing parenthesis"},
        {"({199})", 1, 3, "a leading minus takes the closing parenthesis"},
        {"(h*)", 1, 4, "a product takes the closing parenthesis"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(std::string(c.Work) + ": " + c.Reason);
        Evaluation state = State(c.Work, {});
        ReduceGroup(state, c.Open, c.Close);
        EXPECT_EQ(MessageKind::RefusedMalformed, state.Message);
        // Even when the group is refused, Values must stay one slot per Work character.
        EXPECT_EQ(state.Work.size(), state.Values.size());
    }
}

TEST(GroupReductionTest, OperandParenthesisIsEatenWhenMoreTextFollows)
{
    // The product takes the closing parenthesis as its right operand; the
    // final step then takes the characters behind the group.
    Evaluation state = State("(h*)+h)", {{2, 3}, {6, 4}});
    // The product multiplies 3 by the 1e-20 slot of the ')' at position 4, giving 3e-20. No
    // message is set, even though Work still ends in ")".
    ReduceGroup(state, 1, 4);
    EXPECT_EQ(std::nullopt, state.Message);
    EXPECT_EQ("hh)", state.Work);
    EXPECT_DOUBLE_EQ(3e-20, state.Slot(1));
}

}  // namespace
