/*
 * Turns the checks of the panel's numeric fields and formulas into warning lines for the command
 * line, each beginning with the option's name from FieldOptionName. The checks themselves are made
 * by FieldWarnings and ExplainFormula; these functions only word and limit them.
 */
#include "NumberWarnings.h"

#include "FieldWarnings.h"
#include "FormulaWarnings.h"
#include "RenderOptions.h"
#include "ShownText.h"

std::vector<std::string> NumberWarnings(const PanelTexts& panel, const CliTexts& texts)
{
    std::vector<std::string> warnings;
    for (const FieldWarning& warning : FieldWarnings(panel))
        warnings.push_back(std::string(FieldOptionName(warning.Field)) + " " +
                           QuotedText(warning.Text) + " " + texts.FieldComplaint(warning));
    return warnings;
}

std::vector<std::string> FormulaTextWarnings(const PanelTexts& panel, const CliTexts& texts)
{
    std::vector<std::string> warnings;
    for (std::string PanelTexts::*field :
         {&PanelTexts::FormulaX, &PanelTexts::FormulaY, &PanelTexts::FormulaZ}) {
        const std::string label = std::string(FieldOptionName(field)) + ": ";
        const std::vector<FormulaWarning> found = ExplainFormula(panel.*field).Warnings;
        // Only the first WarningsShown warnings of a formula get a line each; with 12 found and a
        // WarningsShown of 10, ten lines follow and then one line for the 2 left over.
        for (std::size_t i = 0; i < found.size() && i < WarningsShown; ++i)
            warnings.push_back(label + texts.FormulaWarningText(found[i]));
        if (found.size() > WarningsShown)
            warnings.push_back(label + texts.MoreWarnings(found.size() - WarningsShown));
    }
    return warnings;
}
