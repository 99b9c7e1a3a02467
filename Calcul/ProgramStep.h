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
inline bool RunStep(const TInstruction& Step, double Left, double Right, double& Result,
                    std::string& ErrorText)
{
    switch (Step.Operation) {
    case TOperation::Power: Result = Power(Left, Right); return true;
    case TOperation::Function: {
        const std::optional<double> value = FunctionValue(Step.Code, Right, ErrorText);
        if (value)
            Result = *value;
        return value.has_value();
    }
    case TOperation::Multiply: Result = Product(Left, Right); return true;
    case TOperation::Divide:
        if (DivisorTooSmall(Right)) {
            ErrorText = DivisionMessage;
            return false;
        }
        Result = Quotient(Left, Right);
        return true;
    case TOperation::Add: Result = Sum(Left, Right); return true;
    case TOperation::Subtract: Result = Difference(Left, Right); return true;
    case TOperation::Negate: Result = -Right; return true;
    }
    return true;
}
