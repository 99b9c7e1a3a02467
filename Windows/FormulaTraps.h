#pragma once

#include <QCoreApplication>
#include <QString>

#include <vector>

// One row of the table of formula traps: what a newcomer types, what the
// program computes from it, and what to type instead.
struct FormulaTrapRow {
    QString Typed;
    QString Computes;
    QString Instead;
};

// The table for the formula syntax help. The middle column is not written
// by hand: it is the reading (FormulaReading.h) of the typed text, or what a
// pass reads a number field's text as, so it says what the program does.
class FormulaTraps {
    Q_DECLARE_TR_FUNCTIONS(FormulaTraps)

public:
    static std::vector<FormulaTrapRow> Rows();
};
