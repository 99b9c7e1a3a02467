#pragma once

#include "FormulaProgram.h"
#include "MessageKind.h"
#include "ResultMemo.h"

#include <optional>
#include <string>
#include <vector>

class Evaluator;

// A formula turned once into a program of slot operations and then run for
// as many values of the variables as needed. A run gives exactly what
// Evaluator::Evaluate gives for the same text and variables: the same
// value bits, the same message, and the same fault raised at the same step;
// Evaluate stays the readable reference that this form is tested against.
class CompiledFormula {
public:
    explicit CompiledFormula(FormulaProgram program);

    // The contract of Evaluate. Value receives the result, or 1e20 when a
    // domain test fails or the formula cannot be read, with the message in
    // Message; Message is emptied otherwise. A floating-point fault throws
    // FloatFault and leaves Value unset, and Message too when the fault
    // comes from reading a number of the formula.
    // A run writes into working space and result memos held by this object,
    // so one compiled formula must not run on two threads at once.
    void Run(const Evaluator& variables, double& value, std::optional<MessageKind>& message) const;

private:
    bool Execute(const Instruction& step, std::optional<MessageKind>& message) const;

    FormulaProgram program_;
    mutable std::vector<double> registers_;
    mutable std::vector<ResultMemo> memos_;
    mutable ResultTable table_;
};

// Compiles the formula; the text is read once, here.
CompiledFormula Compile(const std::string& formula);
