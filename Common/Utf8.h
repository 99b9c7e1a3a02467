#pragma once

#include <cstddef>
#include <string_view>

// The length, 1 to 4, of the well-formed UTF-8 sequence that starts at
// Text[At], or 0 when none starts there: a stray continuation byte, a
// sequence cut short, an overlong form, a surrogate or a code point past
// U+10FFFF. At must lie inside Text.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

// The position of the first byte of Text that begins no well-formed UTF-8
// sequence, or std::string_view::npos when all of Text is UTF-8.
std::size_t FirstInvalidUtf8(std::string_view text);
