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
        const std::string expected =
            "(" + std::string(1, static_cast<char>(function.Code)) + "(R))";
        EXPECT_EQ(expected, CodeFunctions("(" + std::string(function.Name) + "(r))"));
        EXPECT_EQ(function.Name, std::string(FunctionName(function.Code)));
        EXPECT_EQ(&function, FunctionOf(function.Code));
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
        EXPECT_EQ(std::string(), FunctionName(c.Code));
        std::string errorText;
        EXPECT_EQ(2.5, FunctionValue(c.Code, 2.5, errorText)) << "the argument, unchanged";
        EXPECT_EQ(std::string(), errorText);
    }
}

}  // namespace
