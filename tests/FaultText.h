#pragma once

// Catching the floating-point fault as its text, for tests of every part.

#include "FloatFault.h"

#include <functional>
#include <string>

// The fault's text, or "" when the action completes.
inline std::string FaultText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const FloatFault& fault) {
        return fault.what();
    }
    return "";
}

inline const std::string DivisionByZero = "Floating point division by zero";
inline const std::string InvalidOperation = "Invalid floating point operation";
inline const std::string Overflow = "Floating point overflow";
