#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text that comes from outside the program (a setup file, a formula) as a
// message shows it. Echoed raw, a control character could move a
// terminal's cursor, retitle its window or hide what follows (ESC starts
// such sequences), and bytes that are not UTF-8 garble the line; a text of
// a megabyte would flood it. Every such echo goes through ShownText.

// How many characters of an echoed text a message shows at most: enough
// for any value or formula part a person types.
inline constexpr std::size_t EchoedCharacters = 80;

// Text as it is safe to show: each control character (C0, DEL and the C1
// range U+0080 to U+009F) as an escape, "\x1b" or "\u009b"; each byte that
// begins no well-formed UTF-8 sequence as U+FFFD; and after Most
// characters, "…" in place of the rest. Everything else stays as it is, so
// a message of the program's own passes unchanged, and showing a shown text
// again without a limit changes nothing.
std::string ShownText(std::string_view text, std::size_t most = std::string_view::npos);

// An echoed text in a message, quoted: "'" + ShownText(text,
// EchoedCharacters) + "'".
std::string QuotedText(std::string_view text);
