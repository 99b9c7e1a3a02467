#include "PanelWording.h"

#include "FieldWarnings.h"
#include "FillPattern.h"
#include "FloatFault.h"
#include "FormulaWarningText.h"
#include "FormulaWarnings.h"

#include <exception>
#include <optional>

namespace {

bool IsFormula(PanelField field)
{
    return field == PanelField::FormulaX || field == PanelField::FormulaY ||
           field == PanelField::FormulaZ;
}

// A message kind's text as a line of the panel begins.
std::string Line(MessageKind kind, MessageLanguage language)
{
    return Capitalized(MessageText(kind, language));
}

std::string ReadingText(const FormulaReading& reading, int formulaSize, MessageLanguage language)
{
    const auto text = [language](MessageKind kind) { return MessageText(kind, language); };
    switch (reading.Kind) {
    case ReadingKind::Reading:
        return FillPattern(Line(MessageKind::ReadingAs, language), {reading.Text});
    case ReadingKind::AsWritten: return Line(MessageKind::ReadingAsWritten, language);
    case ReadingKind::Malformed: {
        const std::string where = reading.Position > formulaSize
                                      ? text(MessageKind::ReadingMalformedAtItsEnd)
                                      : FillPattern(text(MessageKind::ReadingMalformedAt),
                                                    {std::to_string(reading.Position)});
        return FillPattern(Line(MessageKind::ReadingCannotBeRead, language), {where});
    }
    case ReadingKind::Refused:
        return FillPattern(Line(MessageKind::ReadingRefusedInPanel, language),
                           {std::to_string(reading.Position)});
    case ReadingKind::NumberFault:
        return FillPattern(Line(MessageKind::ReadingNumberFault, language),
                           {text(FaultMessage(reading.Fault))});
    }
    return {};
}

// "'4O' is not a number; read as 4": the text as typed, then what is wrong.
std::string FieldWarningText(const FieldWarning& warning, MessageLanguage language)
{
    const auto text = [language](MessageKind kind) { return MessageText(kind, language); };
    std::string complaint;
    switch (warning.Problem) {
    case FieldProblem::NotANumber:
        // A decimal comma is what a Czech hand types first; it ends the
        // number as any other character does.
        complaint = FillPattern(text(warning.Text.find(',') != std::string::npos
                                         ? MessageKind::FieldNotANumberComma
                                         : MessageKind::FieldNotANumber),
                                {warning.ReadAs});
        break;
    case FieldProblem::DigitsOverflow: complaint = text(MessageKind::FieldDigitsOverflow); break;
    case FieldProblem::NotAnInteger:
        complaint = FillPattern(text(MessageKind::FieldNotAnInteger), {warning.ReadAs});
        break;
    case FieldProblem::AngleOutsideRange:
        return FillPattern(text(MessageKind::FieldAngleOutsideRange),
                           {warning.ReadAs, warning.ReadAs.front() == '-' ? "0" : "90"});
    }
    return "'" + warning.Text + "' " + complaint;
}

void ReadFormulaField(const std::string& text, MessageLanguage language, FieldReading& read)
{
    const FormulaExplanation explanation = ExplainFormula(text);
    read.Reading = ReadingText(explanation.Reading, static_cast<int>(text.size()), language);
    for (const FormulaWarning& warning : explanation.Warnings)
        read.Warnings.push_back(
            Capitalized(FormulaWarningText(warning, language, SpanDash::EnDash)));
}

void ReadNumberField(PanelField field, const std::string& text, MessageLanguage language,
                     FieldReading& read)
{
    std::string PanelTexts::*const member = PanelFields()[static_cast<std::size_t>(field)].Text;
    for (const std::optional<FieldWarning>& warning :
         {NumberFieldWarning(member, text), SpinEditWarning(member, text)})
        if (warning)
            read.Warnings.push_back(FieldWarningText(*warning, language));
}

// The capital of the letter whose code point is Letter, or Letter itself.
char32_t CapitalOf(char32_t letter)
{
    if (letter >= U'a' && letter <= U'z')
        return letter - 32;
    // Latin-1: à to þ, but for the division sign.
    if (letter >= 0xE0 && letter <= 0xFE && letter != 0xF7)
        return letter - 32;
    // Latin Extended-A pairs each capital with the small letter after it:
    // capitals at even code points up to 0x137 and from 0x14A to 0x177, at
    // odd ones from 0x139 to 0x148 and from 0x179 to 0x17E (ĸ at 0x138 and
    // ŉ at 0x149 have no capital and shift the pairs). ı (0x131) is the
    // small letter of I, not of İ.
    const bool capitalsOdd =
        (letter >= 0x139 && letter <= 0x148) || (letter >= 0x179 && letter <= 0x17E);
    if (letter >= 0x100 && letter <= 0x17E && letter != 0x131 && letter != 0x138 &&
        letter != 0x149 && letter % 2 == (capitalsOdd ? 0 : 1))
        return letter - 1;
    return letter;
}

}  // namespace

FieldReading ReadField(PanelField field, const std::string& text, MessageLanguage language)
{
    FieldReading read;
    try {
        if (IsFormula(field))
            ReadFormulaField(text, language, read);
        else
            ReadNumberField(field, text, language, read);
    } catch (const std::exception&) {
        // Reading is only advice: a field it cannot read is left unmarked.
        read.Reading = Line(MessageKind::ReadingAsWritten, language);
    }
    return read;
}

std::string Capitalized(std::string text)
{
    if (text.empty())
        return text;
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < 0x80) {
        text[0] = static_cast<char>(CapitalOf(first));
        return text;
    }
    // Two-byte sequences only: every letter that has a capital here.
    if ((first & 0xE0) != 0xC0 || text.size() < 2)
        return text;
    const char32_t letter = ((first & 0x1Fu) << 6) | (static_cast<unsigned char>(text[1]) & 0x3Fu);
    const char32_t capital = CapitalOf(letter);
    text[0] = static_cast<char>(0xC0 | (capital >> 6));
    text[1] = static_cast<char>(0x80 | (capital & 0x3F));
    return text;
}
