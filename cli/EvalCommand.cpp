#include "EvalCommand.h"

#include "CompiledFormula.h"
#include "Evaluator.h"
#include "FloatFault.h"
#include "FormulaWarnings.h"
#include "MessageTable.h"
#include "StandardOutput.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

const char* const EvalUsage =
    "usage: helicoid-cli eval FORMULA [--r R] [--s S]\n"
    "       helicoid-cli eval --explain FORMULA\n"
    "Evaluates FORMULA with the variables r = R and s = S (plain decimal\n"
    "numbers, 0 when left out) and prints the value with 17 significant digits.\n"
    "With --explain, prints instead how FORMULA is read, in ordinary notation,\n"
    "and a warning for each place where it is read otherwise than it may seem.\n"
    "Exit status: 0 value printed; 1 a domain test failed (1e+20 printed, the\n"
    "message on standard error) or the value could not be written; 2 usage\n"
    "error; 3 floating-point fault.\n";

struct EvalArguments {
    std::string Formula;
    double R = 0;
    double S = 0;
    bool Help = false;
    bool Explain = false;
};

// A plain decimal number, wholly: digits, point, sign and exponent only, so
// that strtod's blanks, hexadecimal, "inf" and "nan" are refused too.
std::optional<double> ParseNumber(const char* text)
{
    if (*text == '\0' || std::strspn(text, "0123456789+-.eE") != std::strlen(text))
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (*end != '\0' || std::isinf(value))
        return std::nullopt;
    return value;
}

// Reads FORMULA and the options, in any order; nullopt on a usage error.
std::optional<EvalArguments> ParseArguments(int argc, char** argv)
{
    EvalArguments arguments;
    bool haveFormula = false;
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            arguments.Help = true;
        } else if (argument == "--explain") {
            arguments.Explain = true;
        } else if (argument == "--r" || argument == "--s") {
            const std::optional<double> value =
                i + 1 < argc ? ParseNumber(argv[++i]) : std::nullopt;
            if (!value)
                return std::nullopt;
            (argument == "--r" ? arguments.R : arguments.S) = *value;
        } else if (!haveFormula) {
            arguments.Formula = argument;  // its bytes as given; UTF-8 letters are refused later
            haveFormula = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveFormula && !arguments.Help)
        return std::nullopt;
    return arguments;
}

// The reading of the formula and its warnings, one to a line: at most
// WarningsShown of them, and then how many more there are.
int Explain(const std::string& formula, const CliTexts& texts)
{
    const FormulaExplanation explanation = ExplainFormula(formula);
    std::string lines =
        "reading: " + texts.Reading(explanation.Reading, static_cast<int>(formula.size())) + "\n";
    const std::vector<FormulaWarning>& warnings = explanation.Warnings;
    for (std::size_t i = 0; i < warnings.size() && i < WarningsShown; ++i)
        lines += "warning: " + texts.FormulaWarningText(warnings[i]) + "\n";
    if (warnings.size() > WarningsShown)
        lines += "warning: " + texts.MoreWarnings(warnings.size() - WarningsShown) + "\n";
    return PrintOnStandardOutput(lines, "helicoid-cli eval", "the value") ? 0 : 1;
}

// Prints the value and makes sure it left the program.
bool PrintValue(double value)
{
    char line[32];
    std::snprintf(line, sizeof line, "%.17g\n", value);
    return PrintOnStandardOutput(line, "helicoid-cli eval", "the value");
}

}  // namespace

int RunEval(int argc, char** argv, const CliTexts& texts)
{
    const std::optional<EvalArguments> arguments = ParseArguments(argc, argv);
    if (!arguments) {
        std::fputs(EvalUsage, stderr);
        return 2;
    }
    if (arguments->Help) {
        return PrintOnStandardOutput(EvalUsage, "helicoid-cli eval", "the help") ? 0 : 1;
    }
    if (arguments->Explain)
        return Explain(arguments->Formula, texts);
    Evaluator variables;
    variables.R = arguments->R;
    variables.S = arguments->S;
    double value = 0;
    std::optional<MessageKind> message;
    try {
        // The compiled form, which gives what Evaluate gives, so that this
        // command exercises the path built for repeated evaluation.
        Compile(arguments->Formula).Run(variables, value, message);
    } catch (const FloatFault& fault) {
        std::fprintf(stderr, "%s\n", texts.Fault(fault.kind()).c_str());
        return 3;
    }
    const bool printed = PrintValue(value);
    if (message)
        std::fprintf(stderr, "%s\n", texts.Text(*message).c_str());
    return printed && !message ? 0 : 1;
}
