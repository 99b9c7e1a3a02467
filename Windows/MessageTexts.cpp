#include "MessageTexts.h"

#include "EvaluatorMessages.h"
#include "FormulaReport.h"
#include "QtText.h"

#include <QLocale>

namespace {

// The evaluator's texts with their translation context's source texts, in
// the order of EvaluatorMessages.h.
struct KnownMessage {
    const char* Core;
    const char* Source;
};

const KnownMessage Messages[] = {
    {LogarithmMessage, QT_TRANSLATE_NOOP("MessageTexts", "Záporný argument logaritmu")},
    {TangentMessage, QT_TRANSLATE_NOOP("MessageTexts", "Nedefinovaný tangens")},
    {SquareRootMessage, QT_TRANSLATE_NOOP("MessageTexts", "Záporný argument odmocniny")},
    {ArcSinMessage, QT_TRANSLATE_NOOP("MessageTexts", "Nepřípustný argument arcsin")},
    {ArcCosMessage, QT_TRANSLATE_NOOP("MessageTexts", "Nepřípustný argument arccos")},
    {FactorialMessage, QT_TRANSLATE_NOOP("MessageTexts", "Nepřípustný argument faktoriálu")},
    {DivisionMessage, QT_TRANSLATE_NOOP("MessageTexts", "Děleni nulou")},
    {MalformedMessage, QT_TRANSLATE_NOOP("MessageTexts", "Chybný zápis vzorce")},
    {ForbiddenCharMessage, QT_TRANSLATE_NOOP("MessageTexts", "Nepřípustný znak ve vzorci")},
};

// A parameter value as the core writes it, six significant digits at most,
// with a point: it is read back as it is typed into the panel.
QString Short(double value)
{
    return QString::number(value, 'g', 6);
}

// The report keeps a fault as its text; the fault of that text, shown in
// the interface's language.
QString FaultText(const std::string& what)
{
    for (FloatFault::Kind kind : {FloatFault::Kind::DivisionByZero, FloatFault::Kind::Overflow,
                                  FloatFault::Kind::InvalidOperation})
        if (what == FloatFault(kind).what())
            return MessageTexts::Fault(kind);
    return Utf8(what);
}

}  // namespace

QString MessageTexts::Evaluator(const std::string& message)
{
    for (const KnownMessage& known : Messages)
        if (message == known.Core)
            return tr(known.Source);
    return Utf8(message);
}

QString MessageTexts::Fault(FloatFault::Kind kind)
{
    switch (kind) {
    case FloatFault::Kind::DivisionByZero: return tr("Floating point division by zero");
    case FloatFault::Kind::Overflow: return tr("Floating point overflow");
    case FloatFault::Kind::InvalidOperation: break;
    }
    return tr("Invalid floating point operation");
}

QStringList MessageTexts::Outcome(const FormulaOutcome& outcome)
{
    QStringList lines;
    for (const FormulaOutcome::MessageCount& entry : outcome.Messages)
        lines << tr("%1: %2 of %3 points")
                     .arg(Evaluator(entry.Message), Count(entry.Points), Count(outcome.Points));
    if (!outcome.Fault.empty())
        lines << tr("%1 at r = %2, s = %3: the drawing stopped there")
                     .arg(FaultText(outcome.Fault), Short(outcome.FaultR), Short(outcome.FaultS));
    return lines;
}

QString MessageTexts::Count(long long count)
{
    // Without a language chosen (the C locale) the core's own grouping.
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return Utf8(GroupedCount(count));
    return locale.toString(count);
}
