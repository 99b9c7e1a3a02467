// Fuzzes the formula evaluator. The input is a formula; after a line end,
// further bytes choose two points (R, S) (0 without them). The formula is
// compiled once and replayed at both points, so the second replay also
// meets the results the first one left for reuse. Every outcome, a value,
// a message or a FloatFault, is a normal one; a crash, a leak, a sanitizer
// report or a replay that differs from the rewriting evaluator is not.

#include "CalculForm.h"
#include "CompiledFormula.h"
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

// What Evaluate(Value, Message) gives: a value and a message, or a fault.
template <class Evaluation>
Outcome Capture(Evaluation Evaluate)
{
    Outcome outcome;
    double value = 0;
    try {
        Evaluate(value, outcome.Message);
        outcome.ValueBits = std::bit_cast<std::uint64_t>(value);
    } catch (const FloatFault& fault) {
        outcome = Outcome{true, fault.kind(), 0, {}};
    }
    return outcome;
}

TCalculForm VariablesAt(double R, double S)
{
    TCalculForm form;
    form.R = R;
    form.S = S;
    return form;
}

// The rewriting evaluator, the reference.
Outcome EvaluateByRewriting(const std::string& Formula, double R, double S)
{
    const TCalculForm form = VariablesAt(R, S);
    return Capture(
        [&](double& Value, std::string& Message) { form.Evaluate(Formula, Value, Message); });
}

// The compiled form, replayed at (R, S): its value bits, message and fault
// kind must equal the rewriting evaluator's.
Outcome Replay(const TCompiledFormula& Compiled, double R, double S)
{
    const TCalculForm form = VariablesAt(R, S);
    return Capture(
        [&](double& Value, std::string& Message) { Compiled.Run(form, Value, Message); });
}

// A disagreement is a finding: it is reported and the run ends like a crash,
// so libFuzzer keeps the input.
void RequireSameOutcome(const std::string& Formula, double R, double S, const Outcome& Rewriting,
                        const Outcome& Compiled)
{
    if (Rewriting == Compiled)
        return;
    std::fprintf(stderr,
                 "evaluators disagree on [%s] with R = %a, S = %a\n"
                 "  rewriting: %s\n  compiled:  %s\n",
                 Formula.c_str(), R, S, Describe(Rewriting).c_str(), Describe(Compiled).c_str());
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
    const TCompiledFormula compiled = Compile(formula);
    for (int point = 0; point < 2; ++point) {
        const double r = ChooseVariable(data);
        const double s = ChooseVariable(data);
        RequireSameOutcome(formula, r, s, EvaluateByRewriting(formula, r, s),
                           Replay(compiled, r, s));
    }
    return 0;
}
