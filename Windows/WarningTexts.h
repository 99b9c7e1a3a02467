#pragma once

#include "MessageKind.h"

#include <QString>

#include <cstddef>

struct FieldWarning;
struct FormulaReading;
struct FormulaWarning;

// The window's words for a formula's reading and for the warnings of the
// formula and numeric fields (FormulaWarnings.h, FieldWarnings.h), in the
// interface's language, from the message table the command line speaks
// from too. Each starts with a capital, as a line of the panel does.
class WarningTexts {
public:
    // "Read as: sin(r^2)", or what keeps the formula from being read.
    static QString Reading(const FormulaReading& reading, int formulaSize);
    static QString Formula(const FormulaWarning& warning);
    static QString Field(const FieldWarning& warning);
    // The line after the first WarningsShown warnings of a list (MessageTable.h):
    // "And 980 more".
    static QString More(std::size_t more);
    // A message kind's text with its first letter a capital, as a line of
    // the panel begins.
    static QString Line(MessageKind kind);
};
