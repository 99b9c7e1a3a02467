#include "MessageTexts.h"

#include "EvaluatorMessages.h"
#include "FormulaReport.h"
#include "Language.h"
#include "QtText.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// A parameter value as the core writes it, six significant digits at most,
// with a point: it is read back as it is typed into the panel.
QString Short(double value)
{
    return QString::number(value, 'g', 6);
}

}  // namespace

std::optional<MessageLanguage> MessageTexts::InterfaceLanguage()
{
    const std::optional<Language> chosen = CurrentLanguage(*QCoreApplication::instance());
    if (!chosen)
        return std::nullopt;
    return *chosen == Language::Czech ? MessageLanguage::Czech : MessageLanguage::English;
}

QString MessageTexts::Text(MessageKind kind)
{
    const std::optional<MessageLanguage> language = InterfaceLanguage();
    return Utf8(language ? MessageText(kind, *language) : UntranslatedText(kind));
}

QStringList MessageTexts::Outcome(const FormulaOutcome& outcome)
{
    QStringList lines;
    for (const FormulaOutcome::MessageCount& entry : outcome.Messages)
        lines << Text(MessageKind::OutcomeMessage)
                     .arg(Text(entry.Message), Count(entry.Points), Count(outcome.Points));
    if (outcome.Fault)
        lines << Text(MessageKind::OutcomeFault)
                     .arg(Fault(*outcome.Fault), Short(outcome.FaultR), Short(outcome.FaultS));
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
