/*
 * Checks the message table: every message kind must have a non-null, non-empty text in English and
 * in Czech, and both texts of a kind must fill the same numbered places %1 to %9.
 */
#include "MessageTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const MessageLanguage Languages[] = {MessageLanguage::English, MessageLanguage::Czech};

MessageKind KindAt(std::size_t value)
{
    // The loops reach every kind only as the values 0 to MessageKindCount - 1.
    return static_cast<MessageKind>(value);
}

// The %1 ... %9 a text fills in.
std::set<std::string> Places(const std::string& text)
{
    std::set<std::string> places;
    // A % at the end, or before anything but 1 to 9, is skipped, and the set ignores repeats: "%2
    // of %1, %1%" gives {%1, %2}.
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1))
        if (at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9')
            places.insert(text.substr(at, 2));
    return places;
}

TEST(MessageTableTest, EveryKindHasATextInEveryLanguage)
{
    for (std::size_t k = 0; k < MessageKindCount; ++k)
        for (const MessageLanguage language : Languages) {
            const char* text = MessageText(KindAt(k), language);
            ASSERT_NE(text, nullptr) << "kind " << k;
            EXPECT_NE(std::string(text), "") << "kind " << k;
        }
}

// A translation that drops or adds a place loses a value or shows "%2".
TEST(MessageTableTest, BothLanguagesFillTheSamePlaces)
{
    for (std::size_t k = 0; k < MessageKindCount; ++k) {
        const std::string english = MessageText(KindAt(k), MessageLanguage::English);
        const std::string czech = MessageText(KindAt(k), MessageLanguage::Czech);
        EXPECT_EQ(Places(english), Places(czech)) << english << " | " << czech;
    }
}

}  // namespace
