#pragma once

#include <string>
#include <string_view>

// The value of a "key = value" line of a setup file. A value is either bare,
// everything after "=" less the blanks (spaces and tabs) at both ends, taken
// byte for byte; or quoted, between double quotes, where a backslash starts
// one of the escapes \" \\ \t \n \r or \xHH (any byte, two hexadecimal
// digits). Quoting keeps what a bare value cannot hold: an empty text, blanks
// at either end, a leading quote, control characters and bytes that are not
// UTF-8.

// Whether a byte is a blank of a setup line: a space or a tab.
inline bool IsBlank(char character)
{
    return character == ' ' || character == '\t';
}

// Text as the file writes it: bare when it reads back unchanged so,
// otherwise quoted.
std::string WrittenValue(std::string_view text);

// A value read back: the text, or an English reason why it cannot be read.
struct ValueReading {
    std::string Text;
    std::string Error;  // empty when the value was read
};

// Reads Written, the part of a line after "=" with its blanks already cut.
ValueReading ReadValue(std::string_view written);
