#pragma once

#include "FloatFault.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <string>

struct FormulaOutcome;

// The core's messages as the window shows them, in the interface's
// language: the evaluator's texts (kept exactly as the evaluator gives them
// inside the core), the floating-point faults, and the lines of a formula
// field's tooltip with their counts of points.
class MessageTexts {
    Q_DECLARE_TR_FUNCTIONS(MessageTexts)

public:
    // One of the evaluator's messages; a text it does not know is shown as
    // it came.
    static QString Evaluator(const std::string& message);
    static QString Fault(FloatFault::Kind kind);
    static QString Fault(const FloatFault& fault) { return Fault(fault.kind()); }
    // What a formula field's tooltip says of one formula, a line for each
    // message and one for a fault; empty when the formula is not marked.
    static QStringList Outcome(const FormulaOutcome& outcome);
    // A count written for people, grouped as the language groups
    // thousands ("6 804", "6,804").
    static QString Count(long long count);
};
