#pragma once

#include <QCoreApplication>
#include <QString>

struct FieldWarning;
struct FormulaReading;
struct FormulaWarning;

// The window's words for a formula's reading and for the warnings of the
// formula and numeric fields (FormulaWarnings.h, FieldWarnings.h); the
// command line words the same warnings in English of its own.
class WarningTexts {
    Q_DECLARE_TR_FUNCTIONS(WarningTexts)

public:
    // "Read as: sin(r^2)", or what keeps the formula from being read.
    static QString Reading(const FormulaReading& reading, int formulaSize);
    static QString Formula(const FormulaWarning& warning);
    static QString Field(const FieldWarning& warning);

private:
    static QString Place(const FormulaWarning& warning);
    static QString Instead(const FormulaWarning& warning);
};
