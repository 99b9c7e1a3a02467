#include "WarningTexts.h"

#include "FieldWarnings.h"
#include "FloatFault.h"
#include "FormulaWarnings.h"
#include "MessageTexts.h"
#include "QtText.h"

QString WarningTexts::Reading(const FormulaReading& reading, int formulaSize)
{
    switch (reading.Kind) {
    case ReadingKind::Reading: return tr("Read as: %1").arg(Utf8(reading.Text));
    case ReadingKind::AsWritten: return tr("Read as written");
    case ReadingKind::Malformed:
        if (reading.Position > formulaSize)
            return tr("Cannot be read: malformed at its end");
        return tr("Cannot be read: malformed at position %1").arg(reading.Position);
    case ReadingKind::Refused:
        return tr("Refused: the character at position %1 is not ASCII").arg(reading.Position);
    case ReadingKind::NumberFault:
        return tr("Faults as it is read: %1").arg(MessageTexts::Fault(reading.Fault));
    }
    return {};
}

QString WarningTexts::Place(const FormulaWarning& warning)
{
    if (warning.Typed.empty())
        return tr("at the end");
    if (warning.First == warning.Last)
        return tr("at position %1").arg(warning.First);
    return tr("at positions %1–%2").arg(warning.First).arg(warning.Last);
}

QString WarningTexts::Instead(const FormulaWarning& warning)
{
    if (warning.Instead.empty())
        return {};
    if (warning.Instead.size() == 1)
        return tr("; write %1").arg(Utf8(warning.Instead[0]));
    return tr("; write %1 or %2").arg(Utf8(warning.Instead[0]), Utf8(warning.Instead[1]));
}

QString WarningTexts::Formula(const FormulaWarning& w)
{
    const QString typed = QStringLiteral("'%1' %2").arg(Utf8(w.Typed), Place(w));
    switch (w.Trap) {
    case FormulaTrap::Refused:
        return tr("The character %1 is not ASCII: the formula is refused").arg(Place(w));
    case FormulaTrap::NumberTooLarge:
        return tr("A number is too large to be read: every point faults");
    case FormulaTrap::Malformed:
        if (w.Typed.empty())
            return tr("The formula cannot be read past its end: every point gets 1e20");
        return tr("The formula cannot be read past position %1: every point gets 1e20")
            .arg(w.First);
    case FormulaTrap::LetterReadAsZero:
        return tr("%1 is read as 0: only r and s have values").arg(typed);
    case FormulaTrap::DigitsBeforeName:
        return tr("%1 is read as the number %2").arg(typed, Utf8(w.ReadAs)) + Instead(w);
    case FormulaTrap::FunctionPower:
        return tr("%1 is read as %2: the power goes to the argument")
                   .arg(typed, w.ReadAs.empty() ? tr("a power of the argument") : Utf8(w.ReadAs)) +
               Instead(w);
    case FormulaTrap::NameByPosition:
        return tr("%1 is read as the name %2: names are known by the places of their letters")
            .arg(typed, Utf8(w.ReadAs));
    case FormulaTrap::Factorial:
        return tr("%1 is read as the factorial: f and whatever character follows it").arg(typed);
    case FormulaTrap::Space:
        if (w.First == w.Last)
            return tr("A space %1: spaces are not skipped").arg(Place(w));
        return tr("Spaces %1: spaces are not skipped").arg(Place(w));
    case FormulaTrap::ExponentForm: return tr("%1: exponents are not read").arg(typed) + Instead(w);
    case FormulaTrap::UnmatchedParenthesis: return tr("Unmatched %1").arg(typed);
    case FormulaTrap::UnknownCharacter: return tr("%1 is no part of a formula").arg(typed);
    case FormulaTrap::NoOperand:
        if (w.Typed.empty())
            return tr("An operand is missing at the end: 1e-20 is used");
        return tr("%1 stands for an operand: 1e-20 is used").arg(typed);
    }
    return {};
}

QString WarningTexts::Field(const FieldWarning& w)
{
    const QString text = Utf8(w.Text);
    switch (w.Problem) {
    case FieldProblem::NotANumber:
        // A decimal comma is what a Czech hand types first; it ends the
        // number as any other character does.
        if (text.contains(QLatin1Char(',')))
            return tr("'%1' is not a number; read as %2: a decimal comma ends the number, "
                      "write a point")
                .arg(text, Utf8(w.ReadAs));
        return tr("'%1' is not a number; read as %2").arg(text, Utf8(w.ReadAs));
    case FieldProblem::DigitsOverflow:
        return tr("'%1' is not a number, and its digits overflow").arg(text);
    case FieldProblem::NotAnInteger: return tr("'%1' is not an integer; read as 0").arg(text);
    case FieldProblem::AngleOutsideRange:
        return tr("%1 lies outside 0 to 90: the picture is drawn with %1, and leaving the field "
                  "sets %2")
            .arg(Utf8(w.ReadAs),
                 w.ReadAs.front() == '-' ? QStringLiteral("0") : QStringLiteral("90"));
    }
    return {};
}
