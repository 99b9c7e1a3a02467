#include "NumberWarnings.h"

#include "FloatFault.h"
#include "ReadInteger.h"
#include "ReadNumber.h"
#include "RenderOptions.h"

#include <charconv>
#include <optional>

namespace {

// How a pass reads a field: the view angles as the spin edits' integers,
// everything else by ReadNumber.
enum class Reading { Number, Integer };

struct NumericField {
    std::string PanelTexts::*Field;
    Reading How;
};

const NumericField NumericFields[] = {
    {&PanelTexts::X1, Reading::Number},        {&PanelTexts::X2, Reading::Number},
    {&PanelTexts::Y1, Reading::Number},        {&PanelTexts::Y2, Reading::Number},
    {&PanelTexts::R1, Reading::Number},        {&PanelTexts::R2, Reading::Number},
    {&PanelTexts::S1, Reading::Number},        {&PanelTexts::S2, Reading::Number},
    {&PanelTexts::Alpha, Reading::Integer}, {&PanelTexts::Beta, Reading::Integer},
    {&PanelTexts::LightAlpha, Reading::Number}, {&PanelTexts::LightBeta, Reading::Number},
    {&PanelTexts::EyeDistance, Reading::Number},
};

// The shortest text that reads back as Value.
std::string ShortestText(double value)
{
    char buffer[32];
    const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end.ptr);
}

// What is wrong with Text and what it is read as; nothing for a good text.
std::optional<std::string> Complaint(Reading how, const std::string& text)
{
    if (how == Reading::Integer) {
        if (ReadInteger(text))
            return std::nullopt;
        // The spin edit's minimum, which SpinEditValue falls back to.
        return "is not an integer; read as 0";
    }
    if (IsWholeNumber(text))
        return std::nullopt;
    try {
        return "is not a number; read as " + ShortestText(ReadNumber(text));
    } catch (const FloatFault&) {
        // The pass faults at this field with the same overflow.
        return std::string("is not a number, and its digits overflow");
    }
}

}  // namespace

std::vector<std::string> NumberWarnings(const PanelTexts& panel)
{
    std::vector<std::string> warnings;
    for (const NumericField& field : NumericFields) {
        const std::string& text = panel.*(field.Field);
        if (const std::optional<std::string> complaint = Complaint(field.How, text))
            warnings.push_back(std::string(FieldOptionName(field.Field)) + " '" + text + "' " +
                               *complaint);
    }
    return warnings;
}
