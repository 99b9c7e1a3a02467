/*
 * Turns text from outside the program into a form a message can echo. ShownText walks the text one
 * UTF-8 sequence at a time through Utf8SequenceLength: it passes well-formed characters through
 * and escapes or replaces controls and bad bytes. QuotedText wraps the result, cut at the echo
 * limit, in single quotes.
 */
#include "ShownText.h"

#include "Utf8.h"

#include <cstdio>

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view Ellipsis = "\xE2\x80\xA6";     // U+2026

bool IsControl(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7F;
}

// A C1 control, U+0080 to U+009F, is C2 80 to C2 9F in UTF-8.
bool IsC1Control(std::string_view sequence)
{
    return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2 &&
           static_cast<unsigned char>(sequence[1]) <= 0x9F;
}

std::string Escape(const char* form, unsigned value)
{
    char escape[8];
    std::snprintf(escape, sizeof escape, form, value);
    return escape;
}

}  // namespace

std::string ShownText(std::string_view text, std::size_t most)
{
    std::string shown;
    shown.reserve(text.size() < 256 ? text.size() : 256);
    std::size_t characters = 0;
    // Characters counts shown characters, not bytes, and a bad byte counts as one. The ellipsis
    // appears only when text remains after Most of them: with Most 0 a non-empty text becomes just
    // the ellipsis, a text of exactly Most characters gets none, and an empty text gives an empty
    // result.
    for (std::size_t at = 0; at < text.size(); ++characters) {
        if (characters == most) {
            shown += Ellipsis;
            break;
        }
        const std::size_t length = Utf8SequenceLength(text, at);
        // A bad byte is taken alone, so the walk picks up again at the very next byte.
        const std::string_view sequence = text.substr(at, length == 0 ? 1 : length);
        const auto byte = static_cast<unsigned char>(text[at]);
        if (length == 0)
            shown += Replacement;
        else if (length == 1 && IsControl(byte))
            shown += Escape("\\x%02x", byte);
        else if (IsC1Control(sequence))
            shown += Escape("\\u%04x", static_cast<unsigned char>(sequence[1]));
        else
            shown += sequence;
        at += sequence.size();
    }
    return shown;
}

std::string QuotedText(std::string_view text)
{
    return "'" + ShownText(text, EchoedCharacters) + "'";
}
