#pragma once

#include "EvaluatorMessages.h"
#include "FormulaProgram.h"
#include "FunctionValues.h"
#include "SlotArithmetic.h"

#include <optional>
#include <string>

// One operation of a compiled formula on its operand values, with the same
// helpers that group reduction calls. Returns false when a domain test
// fails, with its message in ErrorText; a fault throws FloatFault.
inline bool RunStep(const Instruction& step, double left, double right, double& result,
                    std::string& errorText)
{
    switch (step.Operation) {
    case Opcode::Power: result = Power(left, right); return true;
    case Opcode::Function: {
        const std::optional<double> value = FunctionValue(step.Code, right, errorText);
        if (value)
            result = *value;
        return value.has_value();
    }
    case Opcode::Multiply: result = Product(left, right); return true;
    case Opcode::Divide:
        if (DivisorTooSmall(right)) {
            errorText = DivisionMessage;
            return false;
        }
        result = Quotient(left, right);
        return true;
    case Opcode::Add: result = Sum(left, right); return true;
    case Opcode::Subtract: result = Difference(left, right); return true;
    case Opcode::Negate: result = -right; return true;
    }
    return true;
}
