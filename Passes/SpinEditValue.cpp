/*
 * Reads the integer, taking unreadable text as 0 and so as 0.05 degrees.
 */
#include "SpinEditValue.h"

#include "ReadInteger.h"

#include <cstdint>

double SpinEditValue(const std::string& text)
{
    const std::int32_t value = ReadInteger(text).value_or(0);
    if (value == 0)
        return 0.05;
    if (value == 90)
        return 89.95;
    return value;
}
