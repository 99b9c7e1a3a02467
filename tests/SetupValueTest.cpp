/*
 * Checks that setup texts survive a write and a read unchanged. In the first test, each row gives
 * a text and the exact form WrittenValue must produce, and ReadValue on that form must report no
 * error and return the text. The second test checks what the reader also accepts when a file was
 * written some other way: hex digits in either case, a raw tab inside quotes, and a bare value
 * with quotes in it. The third test checks that FirstInvalidUtf8 returns the byte offset where
 * well-formed UTF-8 first breaks, or npos.
 */
#include "SetupValue.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The reason is only a trace label; written is the exact text the file holds, quotes and escapes
// included.
struct WrittenCase {
    const char* reason;
    std::string text;
    std::string written;
};

// What a user reads in the file: bare where the text can stand alone,
// quoted with as few escapes as keep it exact.
TEST(SetupValueTest, TextsAreWrittenBareWhenTheyReadBackSo)
{
    const WrittenCase cases[] = {
        {"a formula", "s*sin(r)", "s*sin(r)"},
        {"inner blanks and diacritics", "cyklická osová", "cyklická osová"},
        {"a backslash stays bare", "a\\b", "a\\b"},
        {"an inner quote stays bare", "a\"b", "a\"b"},
        {"empty", "", "\"\""},
        {"leading blank", " 1", "\" 1\""},
        {"trailing tab", "1\t", "\"1\\t\""},
        {"leading quote", "\"a", "\"\\\"a\""},
        {"backslash once quoted", " \\", "\" \\\\\""},
        {"line breaks", "a\nb\r", "\"a\\nb\\r\""},
        {"other control characters", "\x01\x7f", "\"\\x01\\x7F\""},
        {"bytes that are not UTF-8", "\xe8r", "\"\\xE8r\""},
        {"UTF-8 kept raw in quotes", " ř", "\" ř\""},
    };
    for (const WrittenCase& row : cases) {
        SCOPED_TRACE(row.reason);
        EXPECT_EQ(WrittenValue(row.text), row.written);
        // Reading the written form back is what proves it exact; an empty Error means the value
        // was accepted.
        const ValueReading reading = ReadValue(row.written);
        EXPECT_EQ(reading.Error, "");
        EXPECT_EQ(reading.Text, row.text);
    }
}

TEST(SetupValueTest, QuotedValuesAcceptEitherCaseOfHexAndARawTab)
{
    // Both escapes name the same byte, so the result is that byte twice.
    EXPECT_EQ(ReadValue("\"\\xe8\\xE8\"").Text, "\xe8\xe8");
    EXPECT_EQ(ReadValue("\"a\tb\"").Text, "a\tb");
    // A value that does not start with a quote is taken literally, so its inner quotes are
    // ordinary characters.
    EXPECT_EQ(ReadValue("a \"b\" c").Text, "a \"b\" c") << "a bare value is taken as it is";
}

struct Utf8Case {
    const char* reason;
    std::string text;
    // A byte offset into text. For example, "ab" followed by a lone lead byte gives 2, the offset
    // of the sequence that is cut short.
    std::size_t firstInvalid;
};

TEST(SetupValueTest, OnlyWellFormedUtf8CountsAsText)
{
    // npos is what the function returns when no byte breaks the encoding.
    const auto valid = std::string::npos;
    const Utf8Case cases[] = {
        {"ASCII", "x = r", valid},
        {"two, three and four bytes", "ř€😀", valid},
        {"the last code point", "\xf4\x8f\xbf\xbf", valid},
        {"a stray continuation byte", "a\x80", 1},
        {"Windows-1250 č", "\xe8", 0},
        {"cut short", "ab\xc5", 2},
        {"overlong slash", "\xc0\xaf", 0},
        {"overlong three bytes", "\xe0\x80\xaf", 0},
        {"a surrogate", "\xed\xa0\x80", 0},
        {"past U+10FFFF", "\xf4\x90\x80\x80", 0},
        {"a lead byte F5", "\xf5\x80\x80\x80", 0},
    };
    for (const Utf8Case& row : cases) {
        SCOPED_TRACE(row.reason);
        EXPECT_EQ(FirstInvalidUtf8(row.text), row.firstInvalid);
    }
}

}  // namespace
