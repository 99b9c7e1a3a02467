#pragma once

#include "FloatFault.h"
#include "MessageKind.h"
#include "MessageTable.h"

#include <QString>
#include <QStringList>

#include <optional>

struct FormulaOutcome;

// The core's messages as the window shows them, in the interface's
// language, from the message table that helicoid-cli speaks from too
// (MessageTable.h): the evaluator's messages, the floating-point faults,
// and the lines of a formula field's tooltip with their counts of points.
// Before a language is chosen, the core's own texts (UntranslatedText).
class MessageTexts {
public:
    // The interface's language, or nothing before one is chosen.
    static std::optional<MessageLanguage> InterfaceLanguage();
    static QString Text(MessageKind kind);
    static QString Fault(FloatFault::Kind kind) { return Text(FaultMessage(kind)); }
    static QString Fault(const FloatFault& fault) { return Fault(fault.kind()); }
    // What a formula field's tooltip says of one formula, a line for each
    // message and one for a fault; empty when the formula is not marked.
    static QStringList Outcome(const FormulaOutcome& outcome);
    // A count written for people, grouped as the language groups
    // thousands ("6 804", "6,804").
    static QString Count(long long count);
};
