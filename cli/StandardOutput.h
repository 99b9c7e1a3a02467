#pragma once

#include <string_view>

// Prints Text on standard output and makes sure that it left the program: a
// full disk or a closed standard output is an error, not a text silently
// lost. On failure it says so on standard error, as "WHO: cannot write
// WHAT: No space left on device", and returns false.
bool PrintOnStandardOutput(std::string_view text, const char* who, const char* what);
