/*
 * Maps each panel field to the PanelTexts member it edits and to its name through one table in the
 * enum's order, so a field's value indexes its row directly; TextOf reaches a panel's text through
 * that row's member pointer.
 */
#include "PanelField.h"

#include <array>

namespace {

constexpr std::array<PanelFieldEntry, 16> Fields = {{
    {PanelField::EyeDistance, &PanelTexts::EyeDistance, "EyeDistance"},
    {PanelField::LightAlpha, &PanelTexts::LightAlpha, "LightAlpha"},
    {PanelField::LightBeta, &PanelTexts::LightBeta, "LightBeta"},
    {PanelField::X1, &PanelTexts::X1, "X1"},
    {PanelField::X2, &PanelTexts::X2, "X2"},
    {PanelField::Y1, &PanelTexts::Y1, "Y1"},
    {PanelField::Y2, &PanelTexts::Y2, "Y2"},
    {PanelField::FormulaX, &PanelTexts::FormulaX, "FormulaX"},
    {PanelField::FormulaY, &PanelTexts::FormulaY, "FormulaY"},
    {PanelField::FormulaZ, &PanelTexts::FormulaZ, "FormulaZ"},
    {PanelField::R1, &PanelTexts::R1, "R1"},
    {PanelField::R2, &PanelTexts::R2, "R2"},
    {PanelField::S1, &PanelTexts::S1, "S1"},
    {PanelField::S2, &PanelTexts::S2, "S2"},
    {PanelField::Alpha, &PanelTexts::Alpha, "Alpha"},
    {PanelField::Beta, &PanelTexts::Beta, "Beta"},
}};

// The table is indexed by the enum's value.
constexpr bool InEnumOrder()
{
    for (std::size_t i = 0; i < Fields.size(); ++i)
        if (static_cast<std::size_t>(Fields[i].Field) != i)
            return false;
    return true;
}
// A row out of the enum's order fails to compile here, since TextOf indexes the table by the
// enum's value.
static_assert(InEnumOrder(), "PanelFields follows the order of PanelField");

}  // namespace

std::span<const PanelFieldEntry> PanelFields()
{
    return Fields;
}

std::string& TextOf(PanelTexts& panel, PanelField field)
{
    // Picks the row by the enum's value and applies its member pointer to this panel, returning
    // the panel's own string to edit.
    return panel.*Fields[static_cast<std::size_t>(field)].Text;
}

const std::string& TextOf(const PanelTexts& panel, PanelField field)
{
    return panel.*Fields[static_cast<std::size_t>(field)].Text;
}

bool DrawsOnChange(PanelField field)
{
    return field == PanelField::Alpha || field == PanelField::Beta;
}

bool KeepsProportion(PanelField field)
{
    // Y2 is left out: it is the value the proportion sets.
    return field == PanelField::X1 || field == PanelField::X2 || field == PanelField::Y1;
}
