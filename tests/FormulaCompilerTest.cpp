/*
 * Tests CompileProgram, which turns a formula into a FormulaProgram. The program holds register
 * operations in the order the reduction meets them, a Start saying whether the reduction was
 * reached, a Result register and an EndsMalformed flag. Listing prints the operations in short
 * form so each case compares one string. The cases show constant parts computed while compiling,
 * memos on costly functions, and a repeated call on the same register reusing the first.
 */
#include "FormulaCompiler.h"

#include "FormulaCoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The operations of a program, written short: "^" power, "f200" the
// function with code 200, "*", "/", "+", "-", "neg"; a costly one that
// keeps a memo of its results is marked with "m".
std::string Listing(const FormulaProgram& program)
{
    std::string listing;
    for (const Instruction& step : program.Instructions) {
        if (!listing.empty())
            listing += ' ';
        switch (step.Operation) {
        case Opcode::Power: listing += '^'; break;
        case Opcode::Function: listing += "f" + std::to_string(step.Code); break;
        case Opcode::Multiply: listing += '*'; break;
        case Opcode::Divide: listing += '/'; break;
        case Opcode::Add: listing += '+'; break;
        case Opcode::Subtract: listing += '-'; break;
        case Opcode::Negate: listing += "neg"; break;
        }
        // A non-negative Memo marks a step that keeps its results; a negative one marks none.
        if (step.Memo >= 0)
            listing += 'm';
    }
    return listing;
}

struct ListingCase {
    const char* Formula;
    const char* Listing;
    const char* Reason;
};

TEST(FormulaCompilerTest, OperationsInTheOrderOfTheReduction)
{
    // For -r+s^2*r the power comes first, then the product, then the leading minus on r, then the
    // sum. In 2*pi*r/3, 2*pi folds into a constant, leaving only the product with r and the
    // division by 3.
    const ListingCase cases[] = {
        {"s*sin(r)", "f200m *", "the group (R) first, then the sine, then the product"},
        {"r", "", "a variable alone needs no operation"},
        {"-r+s^2*r", "^m * neg +", "powers, products, the leading minus, sums"},
        {"(r+s)*(r-s)", "+ - *", "groups in the order of their closing parentheses"},
        {"sqr(r)+abs(s)+sqrt(r)", "f206 f208 f207 + +", "cheap functions keep no memo"},
        {"2*pi*r/3", "* /", "2*pi is computed while compiling"},
        {"sin(r)+sin(r)", "f200m +", "the second sine of the same register is the first"},
        {"sin(r)+sin(s)", "f200m f200m +", "another operand is another operation"},
        {"1/0+r", "/ +", "a division that fails stays, to fail in the run"},
        {"exp(1000)*r", "f202m *", "a function that faults stays, to fault in the run"},
        {"2^3^2*r", "*", "powers of numbers alone are computed once"},
    };
    for (const ListingCase& c : cases) {
        SCOPED_TRACE(std::string(c.Formula) + ": " + c.Reason);
        const FormulaProgram program = CompileProgram(c.Formula);
        // Every case reaches the reduction and ends well formed, so only its listing differs.
        EXPECT_EQ(ProgramStart::Reduce, program.Start);
        EXPECT_FALSE(program.EndsMalformed);
        EXPECT_EQ(c.Listing, Listing(program));
    }
}

TEST(FormulaCompilerTest, ResultRegisters)
{
    const FormulaProgram variable = CompileProgram("s");
    EXPECT_EQ(FirstVariableRegister + 6, variable.Result);  // S, the seventh letter
    const FormulaProgram number = CompileProgram("2^10");
    // 2^10 folds into a constant register holding 1024.
    ASSERT_GE(number.Result, FirstConstantRegister);
    EXPECT_EQ(1024, number.Registers[number.Result]);
    // An empty text yields EmptySlotRegister, which holds the same 1e-20 as an empty slot.
    const FormulaProgram empty = CompileProgram("");
    EXPECT_EQ(EmptySlotRegister, empty.Result);
    EXPECT_EQ(1e-20, empty.Registers[EmptySlotRegister]);
}

TEST(FormulaCompilerTest, TextsThatNeverReachTheReduction)
{
    // A byte above 127 stops the program before the reduction; so does a 400-digit number, whose
    // reading overflows.
    const FormulaProgram forbidden = CompileProgram("r+\xC8");
    EXPECT_EQ(ProgramStart::ForbiddenChar, forbidden.Start);
    const FormulaProgram number = CompileProgram("r+" + std::string(400, '9'));
    EXPECT_EQ(ProgramStart::NumberFault, number.Start);
    EXPECT_EQ(FloatFault::Kind::Overflow, number.Fault);
}

// A malformed text keeps the operations met before the reduction got stuck:
// a domain test among them still speaks first.
TEST(FormulaCompilerTest, MalformedTextsEndAfterTheOperationsBeforeTheFault)
{
    const FormulaProgram program = CompileProgram("ln(r))");
    EXPECT_TRUE(program.EndsMalformed);
    EXPECT_EQ("f203m", Listing(program));
    // s*r reads as the name sqr taking all three characters, which leaves the name without an
    // argument.
    EXPECT_TRUE(CompileProgram("s*r").EndsMalformed);
}

}  // namespace
