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
    std::string TPanelTexts::*Field;
    Reading How;
};

const NumericField NumericFields[] = {
    {&TPanelTexts::EditX1, Reading::Number},        {&TPanelTexts::EditX2, Reading::Number},
    {&TPanelTexts::EditY1, Reading::Number},        {&TPanelTexts::EditY2, Reading::Number},
    {&TPanelTexts::EditR1, Reading::Number},        {&TPanelTexts::EditR2, Reading::Number},
    {&TPanelTexts::EditS1, Reading::Number},        {&TPanelTexts::EditS2, Reading::Number},
    {&TPanelTexts::SpinEditAlfa, Reading::Integer}, {&TPanelTexts::SpinEditBeta, Reading::Integer},
    {&TPanelTexts::EditAlfaLight, Reading::Number}, {&TPanelTexts::EditBetaLight, Reading::Number},
    {&TPanelTexts::EditD, Reading::Number},
};

// The shortest text that reads back as Value.
std::string ShortestText(double Value)
{
    char buffer[32];
    const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, Value);
    return std::string(buffer, end.ptr);
}

// What is wrong with Text and what it is read as; nothing for a good text.
std::optional<std::string> Complaint(Reading How, const std::string& Text)
{
    if (How == Reading::Integer) {
        if (ReadInteger(Text))
            return std::nullopt;
        // The spin edit's minimum, which SpinEditValue falls back to.
        return "is not an integer; read as 0";
    }
    if (IsWholeNumber(Text))
        return std::nullopt;
    try {
        return "is not a number; read as " + ShortestText(ReadNumber(Text));
    } catch (const FloatFault&) {
        // The pass faults at this field with the same overflow.
        return std::string("is not a number, and its digits overflow");
    }
}

}  // namespace

std::vector<std::string> NumberWarnings(const TPanelTexts& Panel)
{
    std::vector<std::string> warnings;
    for (const NumericField& field : NumericFields) {
        const std::string& text = Panel.*(field.Field);
        if (const std::optional<std::string> complaint = Complaint(field.How, text))
            warnings.push_back(std::string(FieldOptionName(field.Field)) + " '" + text + "' " +
                               *complaint);
    }
    return warnings;
}
