// Fuzzes the formula evaluator. The input is a formula; after a line end,
// further bytes choose R and S (both 0 without them). Every outcome, a
// value, a message or a FloatFault, is a normal one; a crash, a leak, a
// sanitizer report or a disagreement between the two evaluations is not.

#include "CalculForm.h"
#include "FloatFault.h"
#include "FuzzVariables.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// What one evaluation gives: the value's bits and the message, or the
// fault, which leaves no value and no message to compare.
struct Outcome {
    bool Faulted = false;
    FloatFault::Kind Fault = FloatFault::Kind::Overflow;
    std::uint64_t ValueBits = 0;
    std::string Message;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

std::string Describe(const Outcome& O)
{
    if (O.Faulted)
        return std::string("fault: ") + FloatFault(O.Fault).what();
    char value[64];
    std::snprintf(value, sizeof value, "%a", std::bit_cast<double>(O.ValueBits));
    return std::string("value ") + value + ", message [" + O.Message + "]";
}

// The rewriting evaluator, as the passes call it.
Outcome EvaluateByRewriting(const std::string& Formula, double R, double S)
{
    TCalculForm form;
    form.R = R;
    form.S = S;
    Outcome outcome;
    double value = 0;
    try {
        form.Evaluate(Formula, value, outcome.Message);
        outcome.ValueBits = std::bit_cast<std::uint64_t>(value);
    } catch (const FloatFault& fault) {
        outcome = Outcome{true, fault.kind(), 0, {}};
    }
    return outcome;
}

// The evaluation the rewriting one is held against. For now a second, fresh
// rewriting evaluation, which must agree because Evaluate keeps no state.
Outcome EvaluateForComparison(const std::string& Formula, double R, double S)
{
    // The compiled replay goes here: value bits, message and fault kind must equal the rewriting's.
    return EvaluateByRewriting(Formula, R, S);
}

// A disagreement is a finding: it is reported and the run ends like a crash,
// so libFuzzer keeps the input.
void RequireSameOutcome(const std::string& Formula, double R, double S, const Outcome& Rewriting,
                        const Outcome& Other)
{
    if (Rewriting == Other)
        return;
    std::fprintf(stderr,
                 "evaluators disagree on [%s] with R = %a, S = %a\n"
                 "  rewriting: %s\n  other:     %s\n",
                 Formula.c_str(), R, S, Describe(Rewriting).c_str(), Describe(Other).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Bytes, std::size_t Size)
{
    const std::string input(reinterpret_cast<const char*>(Bytes), Size);
    const std::size_t end = input.find('\n');
    const std::string formula = input.substr(0, end);
    const std::string choices = end == std::string::npos ? "" : input.substr(end + 1);
    FuzzedDataProvider data(reinterpret_cast<const std::uint8_t*>(choices.data()), choices.size());
    const double r = ChooseVariable(data);
    const double s = ChooseVariable(data);

    const Outcome rewriting = EvaluateByRewriting(formula, r, s);
    RequireSameOutcome(formula, r, s, rewriting, EvaluateForComparison(formula, r, s));
    return 0;
}
