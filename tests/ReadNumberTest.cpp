/*
 * Checks ReadNumber and IsWholeNumber against tables of rows, each pairing a text with the value
 * read, or the yes/no verdict, and a reason. A SCOPED_TRACE labels a failing row with its text and
 * reason, so one wrong row does not hide the others. Values are compared through ExpectSameDouble.
 * Overflow is not a returned value but a fault, caught through FaultText and compared with
 * Overflow. The groups cover proper numbers, texts cut short, magnitudes beyond the double range,
 * and the whole-number verdict.
 */
#include "ReadNumber.h"

#include "FloatFault.h"

#include "FaultText.h"
#include "SameDouble.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace {

// One table row: the text given to ReadNumber, the double it must give, and a reason shown in the
// trace when the row fails.
struct NumberCase {
    const char* Text;
    double Expected;
    const char* Reason;
};

TEST(ReadNumberTest, NumbersConvertWithSignPointAndExponent)
{
    const NumberCase cases[] = {
        {"1e3", 1000, "exponent part"},
        {".5", 0.5, "point without leading digits"},
        {"5.", 5, "point without trailing digits"},
        {"+7", 7, "explicit plus"},
        {"  -2.5", -2.5, "leading blanks and minus"},
        {"6.28", 6.28, "decimal: the double nearest 6.28"},
        {"2E-3", 0.002, "capital E with negative exponent"},
        {"1.5e+2", 150, "fraction and signed exponent"},
        {".", 0, "a point alone has no digits and is 0"},
        {"-0", -0.0, "a number with minus is negated, zero too"},
        {"0e99999", 0, "zero stays zero however large the exponent"},
        {"1e-400", 0, "below the double range: underflows silently"},
        {"1e-99999999999999999999", 0, "huge negative exponent saturates instead of wrapping"},
        {"123456789012345678", 123456789012345678.0, "18 digits, exact in extended"},
    };
    // Rows run one after another under their own trace. For "1e-99999999999999999999", the
    // exponent must stop growing rather than wrap round to a positive value, so the result stays 0
    // instead of overflowing.
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + ": " + c.Reason);
        ExpectSameDouble(c.Expected, ReadNumber(c.Text));
    }
}

// A text that is not a number gives the digits read so far as one whole
// number, without its sign and decimal exponent.
TEST(ReadNumberTest, NonNumbersGiveTheDigitsReadAsWholeNumber)
{
    // Traces of the rule above: in "2.50 " the blank stops the reading after 2, 5 and 0, so those
    // digits make 250 and the point counts for nothing. In "2e5x" only the 2 before the e is a
    // digit of the number, so the result is 2. In "-3x" the minus is dropped, giving 3.
    const NumberCase cases[] = {
        {"12abc", 12, "letter after the digits"},
        {"1,5", 1, "comma is no decimal point"},
        {"2.50 ", 250, "trailing blank: fraction digits join the whole number"},
        {"-3x", 3, "sign dropped"},
        {"2e5x", 2, "exponent digits are not accumulated"},
        {"1e", 1, "missing exponent digit"},
        {"1.5e+", 15, "sign but no exponent digit"},
        {"", 0, "empty text"},
        {"   ", 0, "blanks only"},
        {"-", 0, "lone minus: not a number, so no sign either"},
        {"-.", 0, "sign and point without digits"},
        {"x1", 0, "letter first"},
        {"1.2.3", 12, "second point"},
        {"2R", 2, "operand letter after a number, as in a formula"},
        {"2.5R", 25, "point disregarded"},
        {"1 2", 1, "blank inside"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + ": " + c.Reason);
        ExpectSameDouble(c.Expected, ReadNumber(c.Text));
    }
}

TEST(ReadNumberTest, ValuesBeyondDoubleRangeAreOverflow)
{
    // 400 nines are far beyond the largest double, about 1.8e308, so the digits alone overflow
    // without any exponent.
    const std::string manyNines(400, '9');
    const std::string texts[] = {
        "1e400",
        "1e99999999999999999999",  // exponent saturates, no integer wrap-around
        manyNines,
        manyNines + "x",                // a whole number beyond the range, too
        "0." + std::string(5000, '1'),  // the digits overflow the extended accumulator
    };
    for (const std::string& text : texts) {
        // Only the first 30 characters label the trace, so the 5000-digit text does not flood the
        // output.
        SCOPED_TRACE(text.substr(0, 30));
        // Each text must raise the Overflow fault instead of returning; this includes manyNines +
        // "x", where the digits read before the x already exceed the range.
        EXPECT_EQ(FaultText([&] { ReadNumber(text); }), Overflow);
    }
}

// The command-line tool warns about exactly the texts that ReadNumber does
// not take whole, and asking must not fault where reading would.
TEST(ReadNumberTest, IsWholeNumberTellsNumbersFromTextsCutShort)
{
    // The same 400 nines as above: the verdict must rest on the form of the text, since computing
    // its value would fault.
    const std::string manyNines(400, '9');
    const struct {
        std::string Text;
        bool Whole;
        const char* Reason;
    } cases[] = {
        {"40", true, "digits"},
        {"  -2.5e+3", true, "blanks, sign, point and exponent"},
        {".5", true, "point first"},
        {"5.", true, "point last"},
        {manyNines, true, "a number, though reading it overflows"},
        {"4O", false, "letter O for zero"},
        {"6,28", false, "comma for the point"},
        {"2.50 ", false, "trailing blank"},
        {"1e", false, "exponent without digits"},
        {"1.2.3", false, "second point"},
        {".", false, "no digit at all"},
        {"-", false, "lone sign"},
        {"", false, "empty field"},
        {manyNines + "x", false, "cut short after digits that overflow"},
    };
    // manyNines is whole although reading it overflows, and manyNines + "x" is not whole, only
    // because of the x. "2.50 " is not whole because of its trailing blank, while "  -2.5e+3" is
    // whole because leading blanks are allowed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.substr(0, 20) + ": " + c.Reason);
        EXPECT_EQ(IsWholeNumber(c.Text), c.Whole);
    }
}

}  // namespace
