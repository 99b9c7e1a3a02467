#pragma once

#include <array>
#include <string>
#include <vector>

class FloatFault;

// The three coordinate formulas of a pass, in the order they are evaluated.
enum class TFormula { X, Y, Z };

// "x(r,s)", "y(r,s)" or "z(r,s)": the formula as the panel labels it.
const char* FormulaName(TFormula Formula);

// What the evaluator said about one formula during one pass. A point is one
// evaluation of the formula at a corner of a grid cell: four per cell, so
// 6 804 for the 1 701 cells of the panel's defaults (the animation rebuilds
// a row in each frame, and counts its corners again).
struct TFormulaOutcome {
    struct TMessageCount {
        std::string Message;  // the evaluator's text, as it gave it
        long long Points = 0;
    };

    long long Points = 0;                 // evaluations that gave a value or a message
    std::vector<TMessageCount> Messages;  // in the order they first came
    std::string Fault;                    // the fault's text when one ended the pass here
    double FaultR = 0;                    // the parameters of the faulting evaluation
    double FaultS = 0;

    // True when there is something to show: a message or a fault.
    bool Marked() const { return !Messages.empty() || !Fault.empty(); }
};

// Filled by the passes beside the evaluation, without changing it: after
// each evaluation the pass looks at the text the evaluator left, and a fault
// is noted on its way out.
class TFormulaReport {
public:
    // The evaluator's text for the evaluation being made: emptied by it and
    // set to its message.
    std::string ErrorText;

    // Counts the evaluation just made, and its message if ErrorText has one.
    void Note(TFormula Formula)
    {
        TFormulaOutcome& outcome = Outcome(Formula);
        ++outcome.Points;
        if (!ErrorText.empty())
            NoteMessage(outcome);
    }
    // The evaluation of Formula at (R, S) ended in Fault.
    void NoteFault(TFormula Formula, const FloatFault& Fault, double R, double S);

    TFormulaOutcome& Outcome(TFormula Formula) { return Outcomes_[static_cast<int>(Formula)]; }
    const TFormulaOutcome& Outcome(TFormula Formula) const
    {
        return Outcomes_[static_cast<int>(Formula)];
    }

private:
    void NoteMessage(TFormulaOutcome& Outcome);

    std::array<TFormulaOutcome, 3> Outcomes_;
};

// What the user is told about one formula, a line for each message and one
// for a fault: "Záporný argument logaritmu: 1 204 of 6 804 points",
// "Floating point overflow at r = 3.15, s = 0: the drawing stopped there".
// Empty when the formula is not marked. UTF-8.
std::vector<std::string> OutcomeLines(const TFormulaOutcome& Outcome);

// A count of points with its thousands set apart by blanks: 6804 as
// "6 804".
std::string GroupedCount(long long Count);
