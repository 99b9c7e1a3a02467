/*
 * Finds, for each numeric field of the panel, whether a pass reads its text otherwise than it was
 * typed, and what value it reads instead. NumberFieldWarning judges one field. View angles must
 * read as integers, and other fields must pass IsWholeNumber; otherwise the warning carries
 * ReadNumber's value, or an overflow. FieldWarnings runs it over NumericFields in read order.
 * SpinEditWarning separately flags integer angles outside 0 to 90.
 */
#include "FieldWarnings.h"

#include "DoubleToChars.h"
#include "FloatFault.h"
#include "ReadInteger.h"
#include "ReadNumber.h"

#include <charconv>

namespace {

// The shortest text that reads back as Value.
std::string ShortestText(double value)
{
    char buffer[32];
    const std::to_chars_result end = DoubleToChars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end.ptr);
}

}  // namespace

bool IsViewAngle(std::string PanelTexts::*field)
{
    // The comparison is by member pointer, so only these two fields of PanelTexts match.
    return field == &PanelTexts::Alpha || field == &PanelTexts::Beta;
}

const std::vector<std::string PanelTexts::*>& NumericFields()
{
    // The list is built once, on the first call. Its order is the order in which warnings are
    // listed.
    static const std::vector<std::string PanelTexts::*> fields = {
        &PanelTexts::X1,          &PanelTexts::X2,         &PanelTexts::Y1,
        &PanelTexts::Y2,          &PanelTexts::R1,         &PanelTexts::R2,
        &PanelTexts::S1,          &PanelTexts::S2,         &PanelTexts::Alpha,
        &PanelTexts::Beta,        &PanelTexts::LightAlpha, &PanelTexts::LightBeta,
        &PanelTexts::EyeDistance,
    };
    return fields;
}

std::optional<FieldWarning> NumberFieldWarning(std::string PanelTexts::*field,
                                               const std::string& text)
{
    if (IsViewAngle(field)) {
        if (ReadInteger(text))
            return std::nullopt;
        // The spin edit's minimum, which SpinEditValue falls back to.
        return FieldWarning{field, FieldProblem::NotAnInteger, text, "0"};
    }
    // A text that IsWholeNumber accepts gets no warning.
    if (IsWholeNumber(text))
        return std::nullopt;
    try {
        // The value is read again here only to report it; ReadNumber throws FloatFault when the
        // digits overflow.
        return FieldWarning{field, FieldProblem::NotANumber, text, ShortestText(ReadNumber(text))};
    } catch (const FloatFault&) {
        // The pass faults at this field with the same overflow.
        return FieldWarning{field, FieldProblem::DigitsOverflow, text, ""};
    }
}

std::optional<FieldWarning> SpinEditWarning(std::string PanelTexts::*field, const std::string& text)
{
    const std::optional<std::int32_t> value = ReadInteger(text);
    // Integer angles from 0 to 90 inclusive pass, and so do non-angles and non-integers, which
    // NumberFieldWarning covers. For example, 120 gives the warning with ReadAs "120".
    if (!IsViewAngle(field) || !value || (*value >= 0 && *value <= 90))
        return std::nullopt;
    return FieldWarning{field, FieldProblem::AngleOutsideRange, text, std::to_string(*value)};
}

std::vector<FieldWarning> FieldWarnings(const PanelTexts& panel)
{
    std::vector<FieldWarning> warnings;
    for (std::string PanelTexts::*field : NumericFields())
        if (std::optional<FieldWarning> warning = NumberFieldWarning(field, panel.*field))
            warnings.push_back(std::move(*warning));
    return warnings;
}
