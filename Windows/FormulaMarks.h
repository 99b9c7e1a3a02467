#pragma once

#include <QColor>

class QLineEdit;
class FormulaReport;
struct FormulaOutcome;

// The background of a formula field whose formula gave a message or a fault.
QColor MarkedFormulaBackground();

// Shows on a formula field what the evaluator said about its formula in the
// last pass: a tinted background, and a tooltip with a line for each message
// ("Záporný argument logaritmu: 1 204 of 6 804 points") and one for a fault.
// A formula with nothing to say is shown plainly again, without a tooltip.
void MarkFormulaField(QLineEdit& field, const FormulaOutcome& outcome);

// The same for the three formula fields, x, y and z, after a pass.
void MarkFormulaFields(QLineEdit& fieldX, QLineEdit& fieldY, QLineEdit& fieldZ,
                       const FormulaReport& report);
