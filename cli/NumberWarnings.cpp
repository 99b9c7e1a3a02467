#include "NumberWarnings.h"

#include "FieldWarnings.h"
#include "FormulaWarnings.h"
#include "RenderOptions.h"

namespace {

// What is wrong with the text and what it is read as.
std::string Complaint(const FieldWarning& warning)
{
    switch (warning.Problem) {
    case FieldProblem::NotAnInteger: return "is not an integer; read as " + warning.ReadAs;
    case FieldProblem::DigitsOverflow: return "is not a number, and its digits overflow";
    default: return "is not a number; read as " + warning.ReadAs;
    }
}

}  // namespace

std::vector<std::string> NumberWarnings(const PanelTexts& panel)
{
    std::vector<std::string> warnings;
    for (const FieldWarning& warning : FieldWarnings(panel))
        warnings.push_back(std::string(FieldOptionName(warning.Field)) + " '" + warning.Text +
                           "' " + Complaint(warning));
    return warnings;
}

std::vector<std::string> FormulaTextWarnings(const PanelTexts& panel)
{
    std::vector<std::string> warnings;
    for (std::string PanelTexts::*field :
         {&PanelTexts::FormulaX, &PanelTexts::FormulaY, &PanelTexts::FormulaZ})
        for (const FormulaWarning& warning : ExplainFormula(panel.*field).Warnings)
            warnings.push_back(std::string(FieldOptionName(field)) + ": " +
                               FormulaWarningText(warning));
    return warnings;
}
