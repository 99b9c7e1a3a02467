#include "FormulaReport.h"

#include "FloatFault.h"

#include <algorithm>
#include <cstdio>

namespace {

// A parameter value as a user reads it: six significant digits at most.
std::string Short(double Value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", Value);
    return text;
}

}  // namespace

const char* FormulaName(TFormula Formula)
{
    switch (Formula) {
    case TFormula::X: return "x(r,s)";
    case TFormula::Y: return "y(r,s)";
    case TFormula::Z: break;
    }
    return "z(r,s)";
}

void TFormulaReport::NoteFault(TFormula Formula, const FloatFault& Fault, double R, double S)
{
    TFormulaOutcome& outcome = Outcome(Formula);
    outcome.Fault = Fault.what();
    outcome.FaultR = R;
    outcome.FaultS = S;
}

void TFormulaReport::NoteMessage(TFormulaOutcome& Outcome)
{
    // A formula gives one or two kinds of message at most, so a search of
    // the few met so far is all it takes.
    auto known = std::find_if(Outcome.Messages.begin(), Outcome.Messages.end(),
                              [this](const auto& Entry) { return Entry.Message == ErrorText; });
    if (known == Outcome.Messages.end())
        known = Outcome.Messages.insert(Outcome.Messages.end(), {ErrorText, 0});
    ++known->Points;
}

std::vector<std::string> OutcomeLines(const TFormulaOutcome& Outcome)
{
    std::vector<std::string> lines;
    for (const TFormulaOutcome::TMessageCount& entry : Outcome.Messages)
        lines.push_back(entry.Message + ": " + GroupedCount(entry.Points) + " of " +
                        GroupedCount(Outcome.Points) + " points");
    if (!Outcome.Fault.empty())
        lines.push_back(Outcome.Fault + " at r = " + Short(Outcome.FaultR) +
                        ", s = " + Short(Outcome.FaultS) + ": the drawing stopped there");
    return lines;
}

std::string GroupedCount(long long Count)
{
    std::string digits = std::to_string(Count);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ' ');
    return digits;
}
