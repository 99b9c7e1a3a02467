#include "FormulaMarks.h"

#include "FormulaReport.h"
#include "MessageTexts.h"

#include <QLineEdit>
#include <QPalette>
#include <QStringList>

QColor MarkedFormulaBackground()
{
    // A light red: the text stays readable on it, and it reads as a warning.
    return QColor(255, 214, 204);
}

void MarkFormulaField(QLineEdit& field, const FormulaOutcome& outcome)
{
    if (!outcome.Marked()) {
        // An empty palette sets no colour of its own: the field takes the
        // panel's again.
        field.setPalette(QPalette());
        field.setToolTip(QString());
        return;
    }
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, MarkedFormulaBackground());
    field.setPalette(palette);
    field.setToolTip(MessageTexts::Outcome(outcome).join(QLatin1Char('\n')));
}

void MarkFormulaFields(QLineEdit& fieldX, QLineEdit& fieldY, QLineEdit& fieldZ,
                       const FormulaReport& report)
{
    MarkFormulaField(fieldX, report.Outcome(Coordinate::X));
    MarkFormulaField(fieldY, report.Outcome(Coordinate::Y));
    MarkFormulaField(fieldZ, report.Outcome(Coordinate::Z));
}
