// Fuzzes the formula evaluator. The input is a formula; after a line end,
// further bytes choose two points (R, S) (0 without them). The formula is
// compiled once and replayed at both points, so the second replay also
// meets the results the first one left for reuse. Every outcome, a value,
// a message or a FloatFault, is a normal one; a crash, a leak, a sanitizer
// report or a replay that differs from the rewriting evaluator is not.
// The formula's reading and warnings (FormulaWarnings.h) are made too: they
// must not crash, and a reading is itself a formula that gives the same
// value bits at both points, unless a step faults in either, where the
// other may meet a failing step first and give 1e20.

#include "CompiledFormula.h"
#include "Evaluator.h"
#include "EvaluatorMessages.h"
#include "FloatFault.h"
#include "FormulaWarningText.h"
#include "FuzzVariables.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// What one evaluation gives: the value's bits and the message, or the
// fault, which leaves no value and no message to compare.
struct Outcome {
    bool Faulted = false;
    FloatFault::Kind Fault = FloatFault::Kind::Overflow;
    std::uint64_t ValueBits = 0;
    std::optional<MessageKind> Message;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

std::string Describe(const Outcome& o)
{
    if (o.Faulted)
        return std::string("fault: ") + FloatFault(o.Fault).what();
    char value[64];
    std::snprintf(value, sizeof value, "%a", std::bit_cast<double>(o.ValueBits));
    return std::string("value ") + value + ", message [" +
           (o.Message ? UntranslatedText(*o.Message) : "") + "]";
}

// What Evaluate(Value, Message) gives: a value and a message, or a fault.
template <class Evaluation>
Outcome Capture(Evaluation evaluate)
{
    Outcome outcome;
    double value = 0;
    try {
        evaluate(value, outcome.Message);
        outcome.ValueBits = std::bit_cast<std::uint64_t>(value);
    } catch (const FloatFault& fault) {
        outcome = Outcome{true, fault.kind(), 0, {}};
    }
    return outcome;
}

Evaluator VariablesAt(double r, double s)
{
    Evaluator variables;
    variables.R = r;
    variables.S = s;
    return variables;
}

// The rewriting evaluator, the reference.
Outcome EvaluateByRewriting(const std::string& formula, double r, double s)
{
    const Evaluator evaluator = VariablesAt(r, s);
    return Capture([&](double& value, std::optional<MessageKind>& message) {
        evaluator.Evaluate(formula, value, message);
    });
}

// The compiled form, replayed at (R, S): its value bits, message and fault
// kind must equal the rewriting evaluator's.
Outcome Replay(const CompiledFormula& compiled, double r, double s)
{
    const Evaluator variables = VariablesAt(r, s);
    return Capture([&](double& value, std::optional<MessageKind>& message) {
        compiled.Run(variables, value, message);
    });
}

// A disagreement is a finding: it is reported and the run ends like a crash,
// so libFuzzer keeps the input.
void RequireSameOutcome(const std::string& formula, double r, double s, const Outcome& rewriting,
                        const Outcome& compiled)
{
    if (rewriting == compiled)
        return;
    std::fprintf(stderr,
                 "evaluators disagree on [%s] with R = %a, S = %a\n"
                 "  rewriting: %s\n  compiled:  %s\n",
                 formula.c_str(), r, s, Describe(rewriting).c_str(), Describe(compiled).c_str());
    std::abort();
}

// The reading evaluated back at (R, S).
void RequireReadingAgrees(const std::string& formula, const FormulaReading& reading, double r,
                          double s, const Outcome& original)
{
    if (reading.Kind != ReadingKind::Reading)
        return;
    const Outcome back = EvaluateByRewriting(reading.Text, r, s);
    const auto failed = [](const Outcome& o) {
        return o.Faulted || o.ValueBits == std::bit_cast<std::uint64_t>(FailureValue);
    };
    const bool agree =
        original.Faulted || back.Faulted
            ? failed(original) && failed(back)
            : original.ValueBits == back.ValueBits && back.Message != MessageKind::RefusedMalformed;
    if (agree)
        return;
    std::fprintf(stderr,
                 "the reading disagrees on [%s], read as [%s], with R = %a, S = %a\n"
                 "  formula: %s\n  reading: %s\n",
                 formula.c_str(), reading.Text.c_str(), r, s, Describe(original).c_str(),
                 Describe(back).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(bytes), size);
    const std::size_t end = input.find('\n');
    const std::string formula = input.substr(0, end);
    const std::string choices = end == std::string::npos ? "" : input.substr(end + 1);
    FuzzedDataProvider data(reinterpret_cast<const std::uint8_t*>(choices.data()), choices.size());
    const CompiledFormula compiled = Compile(formula);
    const FormulaExplanation explanation = ExplainFormula(formula);
    for (const FormulaWarning& warning : explanation.Warnings) {
        (void)FormulaWarningText(warning);
        (void)FormulaWarningText(warning, MessageLanguage::Czech, SpanDash::EnDash);
    }
    for (int point = 0; point < 2; ++point) {
        const double r = ChooseVariable(data);
        const double s = ChooseVariable(data);
        const Outcome rewriting = EvaluateByRewriting(formula, r, s);
        RequireSameOutcome(formula, r, s, rewriting, Replay(compiled, r, s));
        RequireReadingAgrees(formula, explanation.Reading, r, s, rewriting);
    }
    return 0;
}
