#include "ShownText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Every kind of byte a setup file or a formula may hold, as a message shows
// it.
TEST(ShownTextTest, ControlsAreEscapedAndBadBytesReplaced)
{
    struct Case {
        std::string Text;
        std::string Shown;
        const char* Reason;
    };
    const Case cases[] = {
        {"sin(r)*s", "sin(r)*s", "a formula of its own characters stays"},
        {"válcová – řez", "válcová – řez", "UTF-8 letters and a dash stay"},
        {"\x1b]0;PWNED\x07", "\\x1b]0;PWNED\\x07", "ESC and BEL: a window title set"},
        {"1\r2", "1\\x0d2", "CR: the line overwritten"},
        {"a\0b"s, "a\\x00b", "NUL: the text cut short by C"},
        {"a\tb\nc", "a\\x09b\\x0ac", "tab and line end are controls too"},
        {"\x7f", "\\x7f", "DEL"},
        {"\xC2\x9B" "2J", "\\u009b2J", "C1 CSI as UTF-8: a terminal's sequence"},
        {"\xC2\xA0", "\xC2\xA0", "U+00A0, past the C1 range, stays"},
        {"s\xff", "s\xEF\xBF\xBD", "a byte that is no UTF-8"},
        {"\xC3", "\xEF\xBF\xBD", "a sequence cut short"},
        {"\xE8\x80", "\xEF\xBF\xBD\xEF\xBF\xBD", "each unusable byte once"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", "an overlong form"},
        {"\\x1b", "\\x1b", "a backslash typed stays as typed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reason);
        EXPECT_EQ(ShownText(c.Text), c.Shown);
        EXPECT_EQ(ShownText(c.Shown), c.Shown) << "showing a shown text again";
    }
}

// A long text is cut after a number of characters, not bytes: an escape and
// a letter of two bytes count as one.
TEST(ShownTextTest, ALongTextIsCutAfterItsCharacters)
{
    EXPECT_EQ(ShownText("abcdef", 3), "abc\xE2\x80\xA6");
    EXPECT_EQ(ShownText("abc", 3), "abc") << "no more than the limit: nothing cut";
    EXPECT_EQ(ShownText("\x1bžx", 2), "\\x1bž\xE2\x80\xA6");
    EXPECT_EQ(ShownText("", 0), "");

    const std::string megabyte(1 << 20, '(');
    const std::string quoted = QuotedText(megabyte);
    EXPECT_EQ(quoted, "'" + std::string(EchoedCharacters, '(') + "\xE2\x80\xA6'");
    EXPECT_EQ(QuotedText("\x1b[31m"), "'\\x1b[31m'");
}

}  // namespace
