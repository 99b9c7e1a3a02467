#include "NumberWarnings.h"

#include "FieldWarnings.h"
#include "FormulaWarnings.h"
#include "RenderOptions.h"

std::vector<std::string> NumberWarnings(const PanelTexts& panel, const CliTexts& texts)
{
    std::vector<std::string> warnings;
    for (const FieldWarning& warning : FieldWarnings(panel))
        warnings.push_back(std::string(FieldOptionName(warning.Field)) + " '" + warning.Text +
                           "' " + texts.FieldComplaint(warning));
    return warnings;
}

std::vector<std::string> FormulaTextWarnings(const PanelTexts& panel, const CliTexts& texts)
{
    std::vector<std::string> warnings;
    for (std::string PanelTexts::*field :
         {&PanelTexts::FormulaX, &PanelTexts::FormulaY, &PanelTexts::FormulaZ})
        for (const FormulaWarning& warning : ExplainFormula(panel.*field).Warnings)
            warnings.push_back(std::string(FieldOptionName(field)) + ": " +
                               texts.FormulaWarningText(warning));
    return warnings;
}
