#include "FloatFault.h"

const char* FloatFault::what() const noexcept
{
    switch (kind_) {
    case Kind::DivisionByZero: return "Floating point division by zero";
    case Kind::Overflow: return "Floating point overflow";
    case Kind::InvalidOperation: break;
    }
    return "Invalid floating point operation";
}
