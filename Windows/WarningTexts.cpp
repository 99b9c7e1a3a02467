/*
 * Turns a formula's reading, formula warnings and numeric-field warnings into window text in the
 * interface's language, drawn from MessageTexts. Line is the shared path: it fetches a message
 * kind's text and raises its first letter, and Reading and More build on it. Field does not pass
 * through Capitalized; it joins the field's quoted text with a complaint. No state is kept between
 * calls.
 */
#include "WarningTexts.h"

#include "FieldWarnings.h"
#include "FormulaReading.h"
#include "FormulaWarningText.h"
#include "MessageTexts.h"
#include "QtText.h"
#include "ShownText.h"

namespace {

QString Capitalized(QString text)
{
    // An empty text is returned as it is; only the first character changes.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

}  // namespace

QString WarningTexts::Line(MessageKind kind)
{
    return Capitalized(MessageTexts::Text(kind));
}

QString WarningTexts::Reading(const FormulaReading& reading, int formulaSize)
{
    switch (reading.Kind) {
    case ReadingKind::Reading:
        return Line(MessageKind::ReadingAs).arg(Utf8(ShownText(reading.Text)));
    case ReadingKind::AsWritten: return Line(MessageKind::ReadingAsWritten);
    case ReadingKind::Malformed:
        // A position past the formula's size, such as 12 for a formula of size 10, is reported as
        // "at its end" rather than as a number.
        return Line(MessageKind::ReadingCannotBeRead)
            .arg(reading.Position > formulaSize
                     ? MessageTexts::Text(MessageKind::ReadingMalformedAtItsEnd)
                     : MessageTexts::Text(MessageKind::ReadingMalformedAt).arg(reading.Position));
    case ReadingKind::Refused:
        return Line(MessageKind::ReadingRefusedInPanel).arg(reading.Position);
    case ReadingKind::NumberFault:
        return Line(MessageKind::ReadingNumberFault).arg(MessageTexts::Fault(reading.Fault));
    }
    // Reached only when Kind holds a value no case names; the result is then an empty string.
    return {};
}

QString WarningTexts::Formula(const FormulaWarning& warning)
{
    // English is used when the interface has no language set.
    const MessageLanguage language =
        MessageTexts::InterfaceLanguage().value_or(MessageLanguage::English);
    return Capitalized(Utf8(FormulaWarningText(warning, language, SpanDash::EnDash)));
}

QString WarningTexts::Field(const FieldWarning& w)
{
    const QString readAs = Utf8(w.ReadAs);
    QString complaint;
    switch (w.Problem) {
    case FieldProblem::NotANumber:
        // A decimal comma is what a Czech hand types first; it ends the
        // number as any other character does.
        complaint = MessageTexts::Text(w.Text.find(',') != std::string::npos
                                           ? MessageKind::FieldNotANumberComma
                                           : MessageKind::FieldNotANumber)
                        .arg(readAs);
        break;
    case FieldProblem::DigitsOverflow:
        complaint = MessageTexts::Text(MessageKind::FieldDigitsOverflow);
        break;
    case FieldProblem::NotAnInteger:
        complaint = MessageTexts::Text(MessageKind::FieldNotAnInteger).arg(readAs);
        break;
    case FieldProblem::AngleOutsideRange:
        // The named limit is 0 when the read value starts with '-', otherwise 90; this case
        // returns without the quoted field text.
        return MessageTexts::Text(MessageKind::FieldAngleOutsideRange)
            .arg(readAs, w.ReadAs.front() == '-' ? QStringLiteral("0") : QStringLiteral("90"));
    }
    // The field's text as typed or read from a setup file, which may hold
    // any byte: shown safely, as the command line shows it.
    return QStringLiteral("%1 %2").arg(Utf8(QuotedText(w.Text)), complaint);
}

QString WarningTexts::More(std::size_t more)
{
    // The count is widened to long long for MessageTexts::Count.
    return Line(MessageKind::MoreWarnings).arg(MessageTexts::Count(static_cast<long long>(more)));
}
