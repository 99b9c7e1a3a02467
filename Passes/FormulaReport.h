#pragma once

#include "FloatFault.h"
#include "MessageKind.h"
#include "MessageTable.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The three coordinate formulas of a pass, in the order they are evaluated.
enum class Coordinate { X, Y, Z };

// "x(r,s)", "y(r,s)" or "z(r,s)": the formula as the panel labels it.
const char* FormulaName(Coordinate formula);

// What the evaluator said about one formula during one pass. A point is one
// evaluation of the formula at a corner of a grid cell: four per cell, so
// 6 804 for the 1 701 cells of the panel's defaults (the animation rebuilds
// a row in each frame, and counts its corners again).
struct FormulaOutcome {
    struct MessageCount {
        MessageKind Message;  // as the evaluator gave it
        long long Points = 0;
    };

    long long Points = 0;                   // evaluations that gave a value or a message
    std::vector<MessageCount> Messages;     // in the order they first came
    std::optional<FloatFault::Kind> Fault;  // when a fault ended the pass here
    double FaultR = 0;                      // the parameters of the faulting evaluation
    double FaultS = 0;

    // True when there is something to show: a message or a fault.
    bool Marked() const { return !Messages.empty() || Fault.has_value(); }
};

// Filled by the passes beside the evaluation, without changing it: after
// each evaluation the pass looks at the message the evaluator left, and a
// fault is noted on its way out.
class FormulaReport {
public:
    // The evaluator's message for the evaluation being made: emptied by it
    // and set to its message.
    std::optional<MessageKind> Message;

    // Counts the evaluation just made, and its message if it gave one.
    void Note(Coordinate formula)
    {
        FormulaOutcome& outcome = Outcome(formula);
        ++outcome.Points;
        if (Message)
            NoteMessage(outcome, *Message);
    }
    // The evaluation of Formula at (R, S) ended in Fault.
    void NoteFault(Coordinate formula, const FloatFault& fault, double r, double s);

    FormulaOutcome& Outcome(Coordinate formula) { return outcomes_[static_cast<int>(formula)]; }
    const FormulaOutcome& Outcome(Coordinate formula) const
    {
        return outcomes_[static_cast<int>(formula)];
    }

private:
    static void NoteMessage(FormulaOutcome& outcome, MessageKind message);

    std::array<FormulaOutcome, 3> outcomes_;
};

// What the user is told about one formula, a line for each message and one
// for a fault, in Language: "Division by zero: 162 of 6 804 points". Without
// a language, the core's own texts: "Záporný argument logaritmu: 1 204 of
// 6 804 points", "Floating point overflow at r = 3.15, s = 0: the drawing
// stopped there". Empty when the formula is not marked. UTF-8.
std::vector<std::string> OutcomeLines(const FormulaOutcome& outcome,
                                      std::optional<MessageLanguage> language = std::nullopt);

// A count of points with its thousands set apart by blanks: 6804 as
// "6 804".
std::string GroupedCount(long long count);
