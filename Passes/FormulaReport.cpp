/*
 * Keeps each coordinate formula's point and message counts and its fault, and turns them into
 * lines for the user. NoteFault and NoteMessage fill a FormulaOutcome. OutcomeLines fills message
 * patterns from it, with the counts spaced by GroupedCount and the fault's parameters shortened.
 */
#include "FormulaReport.h"

#include "EvaluatorMessages.h"
#include "FillPattern.h"

#include <algorithm>
#include <cstdio>

namespace {

// A parameter value as a user reads it: six significant digits at most.
std::string Short(double value)
{
    char text[32];
    // For example, 3.14159265 becomes "3.14159" and 0 becomes "0".
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

}  // namespace

const char* FormulaName(Coordinate formula)
{
    switch (formula) {
    case Coordinate::X: return "x(r,s)";
    case Coordinate::Y: return "y(r,s)";
    // Z leaves the switch so that every path ends in a return.
    case Coordinate::Z: break;
    }
    return "z(r,s)";
}

void FormulaReport::NoteFault(Coordinate formula, const FloatFault& fault, double r, double s)
{
    FormulaOutcome& outcome = Outcome(formula);
    // A second fault on the same formula replaces the first, with its r and s.
    outcome.Fault = fault.kind();
    outcome.FaultR = r;
    outcome.FaultS = s;
}

void FormulaReport::NoteMessage(FormulaOutcome& outcome, MessageKind message)
{
    // A formula gives one or two kinds of message at most, so a search of
    // the few met so far is all it takes.
    auto known = std::find_if(outcome.Messages.begin(), outcome.Messages.end(),
                              [message](const auto& entry) { return entry.Message == message; });
    if (known == outcome.Messages.end())
        known = outcome.Messages.insert(outcome.Messages.end(), {message, 0});
    ++known->Points;
}

std::vector<std::string> OutcomeLines(const FormulaOutcome& outcome,
                                      std::optional<MessageLanguage> language)
{
    const auto text = [language](MessageKind kind) {
        // Without a language the untranslated texts are used.
        return language ? MessageText(kind, *language) : UntranslatedText(kind);
    };
    std::vector<std::string> lines;
    for (const FormulaOutcome::MessageCount& entry : outcome.Messages)
        lines.push_back(FillPattern(
            text(MessageKind::OutcomeMessage),
            {text(entry.Message), GroupedCount(entry.Points), GroupedCount(outcome.Points)}));
    if (outcome.Fault)
        lines.push_back(FillPattern(
            text(MessageKind::OutcomeFault),
            {text(FaultMessage(*outcome.Fault)), Short(outcome.FaultR), Short(outcome.FaultS)}));
    return lines;
}

std::string GroupedCount(long long count)
{
    std::string digits = std::to_string(count);
    // For 1234567, at goes 4 then 1, giving "1234 567" then "1 234 567". Numbers of three digits
    // or fewer are left unchanged.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ' ');
    return digits;
}
