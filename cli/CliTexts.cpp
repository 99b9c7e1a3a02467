#include "CliTexts.h"

#include "FieldWarnings.h"
#include "FormulaReading.h"
#include "FormulaReport.h"
#include "FormulaWarnings.h"

#include <cstring>

namespace {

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
    for (const char* value : {lcAll, lcMessages, lang})
        if (value != nullptr && *value != '\0')
            return StartsCzech(value) ? MessageLanguage::Czech : MessageLanguage::English;
    return MessageLanguage::English;
}

std::vector<std::string> CliTexts::OutcomeLines(const FormulaOutcome& outcome) const
{
    return ::OutcomeLines(outcome, language_);
}

std::string CliTexts::Reading(const FormulaReading& reading, int formulaSize) const
{
    if (language_ == MessageLanguage::English)
        return ReadingLine(reading, formulaSize);
    const std::string position = std::to_string(reading.Position);
    switch (reading.Kind) {
    case ReadingKind::Reading: return reading.Text;
    case ReadingKind::AsWritten: return "čte se tak, jak je napsán";
    case ReadingKind::Malformed:
        if (reading.Position > formulaSize)
            return "chybný zápis na konci";
        return "chybný zápis na pozici " + position;
    case ReadingKind::Refused: return "odmítnut: znak na pozici " + position + " není ASCII";
    case ReadingKind::NumberFault: return "chyba už při čtení: " + Fault(reading.Fault);
    }
    return {};
}

std::string CliTexts::Place(const FormulaWarning& w) const
{
    if (w.Typed.empty())
        return Pick("at the end", "na konci");
    if (w.First == w.Last)
        return Pick("at position ", "na pozici ") + std::to_string(w.First);
    return Pick("at positions ", "na pozicích ") + std::to_string(w.First) + "-" +
           std::to_string(w.Last);
}

std::string CliTexts::Instead(const FormulaWarning& w) const
{
    std::string text;
    for (std::size_t i = 0; i < w.Instead.size(); ++i)
        text += (i == 0 ? "; pište " : " nebo ") + w.Instead[i];
    return text;
}

std::string CliTexts::FormulaWarningText(const FormulaWarning& w) const
{
    if (language_ == MessageLanguage::English)
        return ::FormulaWarningText(w);
    const std::string typed = "'" + w.Typed + "' " + Place(w);
    switch (w.Trap) {
    case FormulaTrap::Refused: return "znak " + Place(w) + " není ASCII: vzorec je odmítnut";
    case FormulaTrap::NumberTooLarge:
        return "číslo je příliš velké, než aby se dalo přečíst: každý bod skončí chybou";
    case FormulaTrap::Malformed:
        return "vzorec nelze přečíst " +
               (w.Typed.empty() ? std::string("až do konce")
                                : "za pozici " + std::to_string(w.First)) +
               ": každý bod dostane 1e+20";
    case FormulaTrap::LetterReadAsZero: return typed + " se čte jako 0: hodnotu mají jen r a s";
    case FormulaTrap::DigitsBeforeName:
        return typed + " se čte jako číslo " + w.ReadAs + Instead(w);
    case FormulaTrap::FunctionPower:
        return typed + " se čte jako " + (w.ReadAs.empty() ? "mocnina argumentu" : w.ReadAs) +
               ": mocnina patří argumentu" + Instead(w);
    case FormulaTrap::NameByPosition:
        return typed + " se čte jako název " + w.ReadAs +
               ": názvy se poznávají podle poloh svých písmen";
    case FormulaTrap::Factorial: return typed + " se čte jako faktoriál: f a jakýkoli znak za ním";
    case FormulaTrap::Space:
        return std::string(w.First == w.Last ? "mezera " : "mezery ") + Place(w) +
               ": mezery se nepřeskakují";
    case FormulaTrap::ExponentForm: return typed + ": exponenty se nečtou" + Instead(w);
    case FormulaTrap::UnmatchedParenthesis: return "nepárová závorka " + typed;
    case FormulaTrap::UnknownCharacter: return typed + " do vzorce nepatří";
    case FormulaTrap::NoOperand:
        if (w.Typed.empty())
            return "na konci chybí operand: použije se 1e-20";
        return typed + " stojí na místě operandu: použije se 1e-20";
    }
    return {};
}

std::string CliTexts::FieldComplaint(const FieldWarning& warning) const
{
    switch (warning.Problem) {
    case FieldProblem::NotAnInteger:
        return Pick("is not an integer; read as ", "není celé číslo; čte se jako ") +
               warning.ReadAs;
    case FieldProblem::DigitsOverflow:
        return Pick("is not a number, and its digits overflow",
                    "není číslo a jeho číslice přetékají");
    default: break;
    }
    std::string complaint =
        Pick("is not a number; read as ", "není číslo; čte se jako ") + warning.ReadAs;
    // A decimal comma is what a Czech hand types first.
    if (language_ == MessageLanguage::Czech && warning.Text.find(',') != std::string::npos)
        complaint += ": desetinná čárka číslo ukončí, pište tečku";
    return complaint;
}
