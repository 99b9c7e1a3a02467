#pragma once

#include <string>

// Converts a number's text to a double; used for the panel's fields and for
// the numbers inside formulas. Never reports an error: a text that is not a
// number gives the digits read before the offending character as a whole
// number (no sign, no decimal exponent), or 0 when no digit was read.
// A value beyond the double range is a floating-point overflow.
double ReadNumber(const std::string& text);

// True when ReadNumber takes all of Text as a number; false when it stops at
// a character that cannot belong to one and keeps the digits read before it.
// Never faults, also for texts whose digits overflow.
bool IsWholeNumber(const std::string& text);
