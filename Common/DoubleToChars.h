#pragma once

#include <charconv>

// A double as the shortest text that reads back as exactly it, written as
// std::to_chars writes it: the fewest significant digits that round-trip,
// of those the nearest to the value; in fixed or scientific notation
// ("0.1", "1e+20", "-2.5e-07"), the plain overload taking whichever is
// shorter, fixed on a tie. Text that does not fit between First and Last
// gives {Last, std::errc::value_too_large}.
//
// Where the standard library writes doubles itself (x86), this is
// std::to_chars; where it cannot (the WebAssembly build's library), it is
// PortableDoubleToChars.
std::to_chars_result DoubleToChars(char* first, char* last, double value);
// Format is std::chars_format::fixed or std::chars_format::scientific.
std::to_chars_result DoubleToChars(char* first, char* last, double value, std::chars_format format);

// The same text, found with the C library alone: printf's correctly rounded
// digits at one precision after another, each checked by strtod. Slower than
// std::to_chars, which is why it is used only where that is missing; built
// everywhere, so that its text is compared with std::to_chars's.
std::to_chars_result PortableDoubleToChars(char* first, char* last, double value);
std::to_chars_result PortableDoubleToChars(char* first, char* last, double value,
                                           std::chars_format format);
