#include "FormulaMarks.h"

#include "FormulaReport.h"
#include "QtText.h"

#include <QLineEdit>
#include <QPalette>
#include <QStringList>

QColor MarkedFormulaBackground()
{
    // A light red: the text stays readable on it, and it reads as a warning.
    return QColor(255, 214, 204);
}

void MarkFormulaField(QLineEdit& Field, const TFormulaOutcome& Outcome)
{
    if (!Outcome.Marked()) {
        // An empty palette sets no colour of its own: the field takes the
        // panel's again.
        Field.setPalette(QPalette());
        Field.setToolTip(QString());
        return;
    }
    QPalette palette = Field.palette();
    palette.setColor(QPalette::Base, MarkedFormulaBackground());
    Field.setPalette(palette);
    QStringList lines;
    for (const std::string& line : OutcomeLines(Outcome))
        lines << Utf8(line);
    Field.setToolTip(lines.join(QLatin1Char('\n')));
}

void MarkFormulaFields(QLineEdit& FieldX, QLineEdit& FieldY, QLineEdit& FieldZ,
                       const TFormulaReport& Report)
{
    MarkFormulaField(FieldX, Report.Outcome(TFormula::X));
    MarkFormulaField(FieldY, Report.Outcome(TFormula::Y));
    MarkFormulaField(FieldZ, Report.Outcome(TFormula::Z));
}
