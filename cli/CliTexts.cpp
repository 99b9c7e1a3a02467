/*
 * Picks the message language, either from a command-line code or from the locale variables. It
 * turns evaluator outcomes, formula readings and formula and field warnings into text by passing
 * the stored language to the shared message-table functions and filling the patterns with the
 * values.
 */
#include "CliTexts.h"

#include "FieldWarnings.h"
#include "FillPattern.h"
#include "FormulaReading.h"
#include "FormulaReport.h"
#include "FormulaWarningText.h"

#include <cstring>

namespace {

// Matches "cs" alone or followed by '_', '.' or '@', as in "cs_CZ.UTF-8" or "cs@euro". A longer
// code such as "csb" does not match.
bool StartsCzech(const char* value)
{
    return std::strncmp(value, "cs", 2) == 0 &&
           (value[2] == '\0' || value[2] == '_' || value[2] == '.' || value[2] == '@');
}

}  // namespace

std::optional<MessageLanguage> CliLanguageOfCode(std::string_view code)
{
    if (code == "cs")
        return MessageLanguage::Czech;
    if (code == "en")
        return MessageLanguage::English;
    return std::nullopt;
}

MessageLanguage CliLanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang)
{
    // The first non-empty variable decides even when it is not Czech: LC_ALL="C" with LANG="cs_CZ"
    // gives English.
    for (const char* value : {lcAll, lcMessages, lang})
        if (value != nullptr && *value != '\0')
            return StartsCzech(value) ? MessageLanguage::Czech : MessageLanguage::English;
    return MessageLanguage::English;
}

std::vector<std::string> CliTexts::OutcomeLines(const FormulaOutcome& outcome) const
{
    // The global qualifier calls the free function of the same name; without it the call would
    // recurse into this member.
    return ::OutcomeLines(outcome, language_);
}

std::string CliTexts::Reading(const FormulaReading& reading, int formulaSize) const
{
    return ReadingLine(reading, formulaSize, language_);
}

std::string CliTexts::FormulaWarningText(const FormulaWarning& warning) const
{
    return ::FormulaWarningText(warning, language_);
}

std::string CliTexts::FieldComplaint(const FieldWarning& warning) const
{
    // Only these two problems have their own messages; every other problem falls through to the
    // not-a-number complaint below.
    switch (warning.Problem) {
    case FieldProblem::NotAnInteger:
        return FillPattern(Text(MessageKind::FieldNotAnInteger), {warning.ReadAs});
    case FieldProblem::DigitsOverflow: return Text(MessageKind::FieldDigitsOverflow);
    default: break;
    }
    // A decimal comma is what a Czech hand types first: the Czech complaint
    // adds how to write the number.
    const bool comma =
        language_ == MessageLanguage::Czech && warning.Text.find(',') != std::string::npos;
    return FillPattern(
        Text(comma ? MessageKind::FieldNotANumberComma : MessageKind::FieldNotANumber),
        {warning.ReadAs});
}

std::string CliTexts::MoreWarnings(std::size_t more) const
{
    return FillPattern(Text(MessageKind::MoreWarnings),
                       {GroupedCount(static_cast<long long>(more))});
}
