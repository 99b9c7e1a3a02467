#pragma once

#include "MessageKind.h"

#include <cstdint>
#include <optional>
#include <string>

// The formula evaluator and the variables its formulas read. A plain object:
// nothing ever shows it. Only R and S are ever assigned (by the drawing
// passes); the others stay zero.
class Evaluator {
public:
    double X = 0;
    double Y = 0;
    double Z = 0;
    double T = 0;
    double J = 0;
    double R = 0;
    double S = 0;
    double C = 0;
    std::int32_t N = 0;

    // Evaluates one formula with the current variables. Value receives the
    // result, or 1e20 when a domain test fails; Message is emptied, and
    // receives the kind of a failed test (EvaluatorText gives the
    // evaluator's own text of it). Formula is 8-bit text.
    // A floating-point fault throws FloatFault and leaves Value unset.
    // This rewrites the text on every call and is the readable reference;
    // Compile (CompiledFormula.h) reads a formula once and gives the same
    // results for every R and S at a fraction of the cost.
    void Evaluate(const std::string& formula, double& value,
                  std::optional<MessageKind>& message) const;
};
