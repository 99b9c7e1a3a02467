/*
 * Builds the rows of the formula-traps table. For each typed formula, the middle column is made at
 * run time: ReadFormula reads the text and WarningTexts::Reading words the result, so the column
 * follows whatever the reader really does. Two more rows come from the number-field warnings, one
 * for a comma decimal and one for a fractional angle, shown as "reading as" lines. Rows returns
 * them all in table order.
 */
#include "FormulaTraps.h"

#include "FieldWarnings.h"
#include "FormulaReading.h"
#include "WarningTexts.h"

#include <optional>
#include <string>

namespace {

// What the program computes from a formula, as the reading says it.
QString Computed(const std::string& formula)
{
    // The reading is worded together with the formula's size in bytes, the std::string size cast
    // to int.
    return WarningTexts::Reading(ReadFormula(formula), static_cast<int>(formula.size()));
}

}  // namespace

std::vector<FormulaTrapRow> FormulaTraps::Rows()
{
    // Typed and Instead are fixed texts. Only the prose ones go through tr; the formulas
    // themselves stay the same in every language.
    std::vector<FormulaTrapRow> rows = {
        {QStringLiteral("sin(r)^2"), Computed("sin(r)^2"), tr("(sin(r))^2 or sqr(sin(r))")},
        {QStringLiteral("2r"), Computed("2r"), QStringLiteral("2*r")},
        {QStringLiteral("s*r"), Computed("s*r"), QStringLiteral("r*s")},
        {QStringLiteral("r*x"), Computed("r*x"),
         tr("only r and s have values; x, y, z, t, j, c and n are 0")},
        {QStringLiteral("fact(3)"), Computed("fact(3)"), QStringLiteral("fa(3)")},
        {QStringLiteral("sin-r"), Computed("sin-r"), QStringLiteral("sin(-r)")},
        {QStringLiteral("2^3^2"), Computed("2^3^2"), QStringLiteral("2^(3^2)")},
        {QStringLiteral("r * s"), Computed("r * s"), QStringLiteral("r*s")},
        {QStringLiteral("1e3"), Computed("1e3"), QStringLiteral("1000")},
    };
    // Number fields read what they can and keep quiet about the rest.
    const std::optional<FieldWarning> comma = NumberFieldWarning(&PanelTexts::S2, "3,14");
    // ReadAs is the text the field is really taken as. It fills the placeholder of the ReadingAs
    // line, so the row shows the same words a pass's warning would.
    rows.push_back({tr("3,14 in a number field"),
                    WarningTexts::Line(MessageKind::ReadingAs).arg(QString::fromStdString(comma->ReadAs)),
                    QStringLiteral("3.14")});
    // The same for an angle field given a fractional value: the row shows the reading the pass
    // itself makes of 30.5.
    const std::optional<FieldWarning> angle = NumberFieldWarning(&PanelTexts::Alpha, "30.5");
    rows.push_back({tr("30.5 as an angle"),
                    WarningTexts::Line(MessageKind::ReadingAs).arg(QString::fromStdString(angle->ReadAs)),
                    tr("30 or 31: angles are whole degrees")});
    return rows;
}
