#include "SpinEditValue.h"

#include <gtest/gtest.h>

namespace {

struct SpinCase {
    const char* text;
    double expected;
    const char* reason;
};

TEST(SpinEditValueTest, IntegerTextsAndTheReplacedEnds)
{
    const SpinCase cases[] = {
        {"30", 30, "an ordinary angle passes as it is"},
        {"45", 45, "an ordinary angle passes as it is"},
        {"0", 0.05, "0 is replaced to keep the camera in its domain"},
        {"-0", 0.05, "minus zero is the integer 0"},
        {"90", 89.95, "90 is replaced to keep the camera in its domain"},
        {"+90", 89.95, "a plus sign is allowed"},
        {"120", 120, "a typed value above the range reaches the pass"},
        {"-5", -5, "a typed negative value reaches the pass"},
        {"007", 7, "leading zeros are digits"},
        {"2147483647", 2147483647.0, "the largest 32-bit integer"},
        {"-2147483648", -2147483648.0, "the smallest 32-bit integer"},
    };
    for (const SpinCase& row : cases) {
        SCOPED_TRACE(row.reason);
        EXPECT_EQ(SpinEditValue(row.text), row.expected) << row.text;
    }
}

TEST(SpinEditValueTest, TextsThatAreNotIntegersGiveTheMinimum)
{
    // The minimum is 0, which is then replaced by 0.05.
    const char* const texts[] = {
        "",   // empty field
        "-",  // a lone sign
        "+",
        "4.5",         // the decimal separator is typeable but not an integer
        "30 ",         // a trailing blank
        " 30",         // a leading blank
        "3a",          // a letter
        "--3",         // two signs
        "1e2",         // no exponent part
        "2147483648",  // beyond the 32-bit range
        "-2147483649",
        "99999999999999999999",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SpinEditValue(text), 0.05);
    }
}

}  // namespace
