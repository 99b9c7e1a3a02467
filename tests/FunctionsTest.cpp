/*
 * Checks the Functions table against the code that reads and prints formulas. CodeFunctions must
 * turn each name into its code byte, and FunctionName and FunctionOf must map that byte back.
 * FunctionAt matches name patterns at a given index in either case, and bytes that are not codes
 * yield no function.
 */
#include "Functions.h"

#include "FormulaCoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The name printed for a code must read back as that code, or a printed
// reading would be another formula. Written in lower case, as a reading
// prints it, and in parentheses, as a call.
TEST(FunctionsTest, EveryNameIsCodedAsItsOwnCode)
{
    for (const Function& function : Functions) {
        SCOPED_TRACE(function.Name);
        // Coding upper-cases the r as well, so the expected text holds R while the input holds r.
        const std::string expected =
            "(" + std::string(1, static_cast<char>(function.Code)) + "(R))";
        EXPECT_EQ(expected, CodeFunctions("(" + std::string(function.Name) + "(r))"));
        EXPECT_EQ(function.Name, std::string(FunctionName(function.Code)));
        // Compared by address: FunctionOf must give the table entry itself.
        EXPECT_EQ(&function, FunctionOf(function.Code));
    }
}

struct PatternCase {
    const char* Text;
    std::size_t At;
    const char* Expected;  // the name found, or null
    const char* Reason;
};

TEST(FunctionsTest, FunctionAtMatchesPatternsInEitherCase)
{
    // A pattern fixes some letters and leaves others open, so texts such as s*r or a lone a match
    // on the fixed letters alone.
    const PatternCase cases[] = {
        {"s*r", 0, "sqr", "lower case, as a reading is printed"},
        {"S*RT", 0, "sqrt", "the pattern that fixes more letters wins"},
        {"ArcCos", 0, "arccos", "mixed case"},
        {"abs", 0, "abs", "no fixed letter behind the A"},
        {"a", 0, "abs", "a '?' takes the end of the text too"},
        {"s", 0, nullptr, "a fixed letter past the end matches nothing"},
        {"2*sin", 2, "sin", "at an index inside the text"},
        {"x", 0, nullptr, "no pattern begins with X"},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + ": " + c.Reason);
        const Function* found = FunctionAt(c.Text, c.At);
        if (c.Expected == nullptr)
            EXPECT_EQ(nullptr, found);
        else
            EXPECT_EQ(std::string(c.Expected), found != nullptr ? found->Name : "(none)");
    }
}

struct OtherByteCase {
    unsigned char Code;
    const char* Reason;
};

TEST(FunctionsTest, OtherBytesAreNoFunction)
{
    const OtherByteCase cases[] = {
        {CodeNegate, "the opening minus is an operator"},
        {CodeFactorial + 1, "just past the last code"},
        {'S', "a letter of a name"},
        {'+', "an operator"},
        {0, "the lowest byte"},
        {255, "the highest byte"},
    };
    for (const OtherByteCase& c : cases) {
        SCOPED_TRACE(c.Reason);
        EXPECT_EQ(nullptr, FunctionOf(c.Code));
        // For these bytes FunctionName gives an empty string rather than failing.
        EXPECT_EQ(std::string(), FunctionName(c.Code));
        std::optional<MessageKind> message;
        EXPECT_EQ(2.5, FunctionValue(c.Code, 2.5, message)) << "the argument, unchanged";
        EXPECT_EQ(std::nullopt, message);
    }
}

}  // namespace
