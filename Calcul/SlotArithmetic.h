#pragma once

#include "FloatChecks.h"
#include "FunctionValues.h"
#include "Functions.h"
#include "Operators.h"

#include <cmath>
#include <optional>

// The operations of a group applied to its operand slots: each is computed
// in extended precision and rounded to double as it is stored. Group
// reduction, the compiler's folding of constants and the compiled formula
// all call ApplyOperation, so they give the same bits and the same messages.

// A divisor of at most this magnitude is refused as a division by zero.
inline constexpr Extended DivisorFloor = 1e-12L;

inline double Product(double left, double right)
{
    return StoreDouble(static_cast<Extended>(left) * right);
}

// Left / Right, or nothing with the division message when Right is too
// close to zero.
inline std::optional<double> Quotient(double left, double right,
                                      std::optional<MessageKind>& message)
{
    if (std::fabs(static_cast<Extended>(right)) <= DivisorFloor) {
        message = MessageKind::DomainDivision;
        return std::nullopt;
    }
    return StoreDouble(static_cast<Extended>(left) / right);
}

inline double Sum(double left, double right)
{
    return StoreDouble(static_cast<Extended>(left) + right);
}

inline double Difference(double left, double right)
{
    return StoreDouble(static_cast<Extended>(left) - right);
}

// Result := Operation(Left, Right); Code is the operator's character, which
// names the function for Opcode::Function. A function and the leading minus
// read only Right, the slot behind them. Returns false when a domain test
// fails, with its message in Message; a fault throws FloatFault.
inline bool ApplyOperation(Opcode operation, unsigned char code, double left, double right,
                           double& result, std::optional<MessageKind>& message)
{
    std::optional<double> value;
    switch (operation) {
    case Opcode::Power: result = Power(left, right); return true;
    case Opcode::Function: value = FunctionValue(code, right, message); break;
    case Opcode::Multiply: result = Product(left, right); return true;
    case Opcode::Divide: value = Quotient(left, right, message); break;
    case Opcode::Add: result = Sum(left, right); return true;
    case Opcode::Subtract: result = Difference(left, right); return true;
    case Opcode::Negate: result = -right; return true;
    }
    if (value)
        result = *value;
    return value.has_value();
}
