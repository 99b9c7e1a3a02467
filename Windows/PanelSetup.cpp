#include "PanelSetup.h"

#include "ControlPanel.h"
#include "PresetNames.h"
#include "QtText.h"
#include "SpinEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

struct FieldText {
    QLineEdit* ControlPanel::*Field;
    std::string PanelTexts::*Text;
};

// Every line edit of the panel with the text it holds; the formulas come
// after the type list is set.
const FieldText Fields[] = {
    {&ControlPanel::FormulaX, &PanelTexts::FormulaX},
    {&ControlPanel::FormulaY, &PanelTexts::FormulaY},
    {&ControlPanel::FormulaZ, &PanelTexts::FormulaZ},
    {&ControlPanel::X1, &PanelTexts::X1},
    {&ControlPanel::X2, &PanelTexts::X2},
    {&ControlPanel::Y1, &PanelTexts::Y1},
    {&ControlPanel::Y2, &PanelTexts::Y2},
    {&ControlPanel::R1, &PanelTexts::R1},
    {&ControlPanel::R2, &PanelTexts::R2},
    {&ControlPanel::S1, &PanelTexts::S1},
    {&ControlPanel::S2, &PanelTexts::S2},
    {&ControlPanel::EyeDistance, &PanelTexts::EyeDistance},
    {&ControlPanel::LightAlpha, &PanelTexts::LightAlpha},
    {&ControlPanel::LightBeta, &PanelTexts::LightBeta},
};

// Sets a spin edit's text without its change event, which would run a pass.
void SetQuietly(SpinEdit& spinEdit, const std::string& text)
{
    const QSignalBlocker blocker(&spinEdit);
    spinEdit.Editor->setText(Utf8(text));
}

}  // namespace

PictureSetup PanelSetup(const ControlPanel& panel, const ViewOptions& view)
{
    return {panel.Texts(), FindShownPreset(panel.PresetList->currentText()), view};
}

void FillPanel(ControlPanel& panel, const PictureSetup& setup)
{
    panel.PresetList->setEditText(setup.ChosenPreset ? PresetShownName(*setup.ChosenPreset)
                                                     : QString());
    for (const FieldText& field : Fields)
        (panel.*field.Field)->setText(Utf8(setup.Panel.*field.Text));
    SetQuietly(*panel.Alpha, setup.Panel.Alpha);
    SetQuietly(*panel.Beta, setup.Panel.Beta);
}
