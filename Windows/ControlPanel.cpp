#include "ControlPanel.h"

#include "FieldLeave.h"
#include "FieldReadings.h"
#include "FormulaMarks.h"
#include "PanelLayout.h"
#include "PresetNames.h"
#include "QtText.h"
#include "SpinEdit.h"
#include "Workbench.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include <map>

namespace {

// Where each field sits in the panel's client area.
const std::map<PanelField, Bounds> Places = {
    {PanelField::Alpha, {124, 33, 39, 22}},     {PanelField::Beta, {124, 59, 39, 22}},
    {PanelField::EyeDistance, {124, 85, 39, 21}}, {PanelField::LightAlpha, {170, 33, 41, 21}},
    {PanelField::LightBeta, {170, 59, 41, 21}}, {PanelField::X1, {253, 59, 39, 21}},
    {PanelField::X2, {298, 59, 40, 21}},        {PanelField::Y1, {253, 85, 39, 21}},
    {PanelField::Y2, {298, 85, 40, 21}},        {PanelField::FormulaX, {59, 144, 150, 21}},
    {PanelField::FormulaY, {59, 170, 150, 21}}, {PanelField::FormulaZ, {59, 196, 150, 21}},
    {PanelField::R1, {253, 170, 39, 21}},       {PanelField::R2, {298, 170, 40, 21}},
    {PanelField::S1, {253, 196, 39, 21}},       {PanelField::S2, {298, 196, 40, 21}},
};

bool IsAngle(PanelField field)
{
    return field == PanelField::Alpha || field == PanelField::Beta;
}

// The fields a Monge sheet does not read (y2 is never typed).
bool UnusedOnASheet(PanelField field)
{
    switch (field) {
    case PanelField::Alpha:
    case PanelField::Beta:
    case PanelField::EyeDistance:
    case PanelField::X1:
    case PanelField::X2:
    case PanelField::Y1: return true;
    default: return false;
    }
}

}  // namespace

ControlPanel::ControlPanel(Workbench& workbench, QWidget* parent)
    : QWidget(parent), workbench_(workbench)
{
    setObjectName(QStringLiteral("ControlPanel"));
    setWindowTitle(tr("Control Panel"));
    resize(385, 298);
    // The view window is the main window: closing the panel only hides it.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(PanelFont(ControlFontHeight));
    CreateControls();
    ShowSetup();
    ShowWhatApplies();
    ConnectEvents();
    // Says, as the user types, how each field is read.
    new FieldReadings(*this, workbench_, [this](PanelField which) { return EditOf(which); });
    workbench_.AddView(*this);
}

ControlPanel::~ControlPanel()
{
    workbench_.RemoveView(*this);
}

void ControlPanel::CreateControls()
{
    startButton_ = CreateButton(this, "StartButton", tr("Start"), {252, 7, 39, 20});
    exitButton_ = CreateButton(this, "ExitButton", tr("Exit"), {297, 7, 40, 20});
    CreateSpinEdits();
    CreateEdits();
    CreateComboBox();
    CreatePanelLabels(this);
    // Tab order follows the panel from top to bottom: the type list comes
    // between the window inputs and the formulas.
    setTabOrder(EditOf(PanelField::Y2), presetList_);
}

void ControlPanel::CreateSpinEdits()
{
    for (PanelField angle : {PanelField::Alpha, PanelField::Beta}) {
        const PanelFieldEntry& entry = PanelFields()[static_cast<std::size_t>(angle)];
        SpinEdit* spin = CreateSpinEdit(this, entry.Name, TextOf(PanelTexts{}, angle),
                                        Places.at(angle));
        fields_.push_back({angle, spin->Editor, spin});
    }
}

void ControlPanel::CreateEdits()
{
    // Created, and so tabbed through, in the panel's order.
    for (const PanelFieldEntry& entry : PanelFields()) {
        if (IsAngle(entry.Field))
            continue;
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(entry.Name));
        edit->setGeometry(Places.at(entry.Field).Rect());
        fields_.push_back({entry.Field, edit, nullptr});
    }
    // y2 follows x1, x2 and y1 when they are left; it is not typed.
    EditOf(PanelField::Y2)->setEnabled(false);
}

void ControlPanel::CreateComboBox()
{
    presetList_ = new QComboBox(this);
    presetList_->setObjectName(QStringLiteral("PresetList"));
    presetList_->setGeometry(59, 117, 150, 21);
    presetList_->setEditable(true);
    // The list stays the seven presets, and typing is taken as it is typed:
    // no item is added on Return and no completion is filled in.
    presetList_->setInsertPolicy(QComboBox::NoInsert);
    presetList_->setCompleter(nullptr);
    for (const Preset& preset : Presets)
        presetList_->addItem(PresetShownName(preset));
}

void ControlPanel::ConnectEvents()
{
    for (const Field& field : fields_) {
        const Field* which = &field;
        if (field.Spin != nullptr) {
            connect(field.Spin, &SpinEdit::Changed, this, [this, which] { Edited(*which); });
            connect(field.Spin, &SpinEdit::Left, this,
                    [this, which] { workbench_.LeaveField(which->Which); });
        } else {
            connect(field.Edit, &QLineEdit::textChanged, this, [this, which] { Edited(*which); });
            field.Edit->installEventFilter(this);
        }
    }
    connect(presetList_, &QComboBox::editTextChanged, this, &ControlPanel::ChoosePreset);
    connect(startButton_, &QPushButton::clicked, this, &ControlPanel::StartOrStop);
    connect(exitButton_, &QPushButton::clicked, this, &ControlPanel::ExitRequested);
}

QLineEdit* ControlPanel::EditOf(PanelField which) const
{
    for (const Field& field : fields_)
        if (field.Which == which)
            return field.Edit;
    return nullptr;
}

const ControlPanel::Field* ControlPanel::FieldOf(const QObject* edit) const
{
    for (const Field& field : fields_)
        if (field.Edit == edit)
            return &field;
    return nullptr;
}

// A spin edit's arrow is a step of its own; a keystroke belongs to the
// typing in its field.
void ControlPanel::Edited(const Field& field)
{
    if (showing_)
        return;
    const std::string text = Utf8Bytes(field.Edit->text());
    if (field.Spin != nullptr && field.Spin->Stepping())
        workbench_.SetField(field.Which, text);
    else
        workbench_.Type(field.Which, text);
}

void ControlPanel::ChoosePreset()
{
    // An exact match only; the new formulas are drawn by the next pass.
    if (!showing_)
        workbench_.ChoosePreset(FindShownPreset(presetList_->currentText()));
}

void ControlPanel::StartOrStop()
{
    // While the animation plays the click comes between its frames.
    if (workbench_.Running())
        workbench_.Cancel();
    else
        workbench_.Animate();
}

// The fields take the setup's texts; a field that shows its text already
// is left alone, so typing in it keeps its cursor. The type list shows the
// setup's preset, or keeps a typed text that names none while the setup
// has none.
void ControlPanel::ShowSetup()
{
    const PictureSetup& setup = workbench_.Setup();
    showing_ = true;
    if (FindShownPreset(presetList_->currentText()) != setup.ChosenPreset)
        presetList_->setEditText(setup.ChosenPreset ? PresetShownName(*setup.ChosenPreset)
                                                    : QString());
    for (const Field& field : fields_) {
        const QString text = Utf8(TextOf(setup.Panel, field.Which));
        if (field.Edit->text() != text)
            field.Edit->setText(text);
    }
    showing_ = false;
}

// Only a change of the projection enables or disables the fields, which
// no pass sees (a pass's input lock gives the fields back the state they
// had as it started). A focused field about to be disabled first hands the
// focus to its window, for a reason that is no leave (FieldLeave.h), as
// the input lock does: leaving x1 would change y2.
void ControlPanel::ShowWhatApplies()
{
    const bool sheet = workbench_.Setup().View.Projection == ProjectionKind::Monge;
    if (sheet == sheetFieldsOff_)
        return;
    sheetFieldsOff_ = sheet;
    const QString why =
        sheet ? tr("Not used on a Monge sheet:\nits front view and plan are seen from the front\n"
                   "and from above, at the scale that fills the picture.")
              : QString();
    for (const Field& field : fields_) {
        if (!UnusedOnASheet(field.Which))
            continue;
        QWidget* widget = field.Spin != nullptr ? static_cast<QWidget*>(field.Spin) : field.Edit;
        const QWidget* focus = QApplication::focusWidget();
        if (sheet && focus != nullptr && (focus == widget || widget->isAncestorOf(focus)))
            window()->setFocus(Qt::ActiveWindowFocusReason);
        widget->setEnabled(!sheet);
        widget->setToolTip(why);
        field.Edit->setToolTip(why);
    }
}

void ControlPanel::SetupChanged()
{
    ShowSetup();
    ShowWhatApplies();
}

void ControlPanel::PassStarted(PassKind kind)
{
    if (kind != PassKind::Animation)
        return;
    startText_ = startButton_->text();
    startButton_->setText(tr("Stop"));
}

void ControlPanel::PassEnded(PassKind kind, PassEnd end)
{
    if (kind == PassKind::Animation)
        startButton_->setText(startText_);
    // A cancelled pass leaves the marks of the one before it.
    if (end == PassEnd::Cancelled)
        return;
    MarkFormulaFields(*EditOf(PanelField::FormulaX), *EditOf(PanelField::FormulaY),
                      *EditOf(PanelField::FormulaZ), workbench_.Report());
}

std::vector<QWidget*> ControlPanel::PassInputs(PassKind kind) const
{
    std::vector<QWidget*> inputs;
    for (const Field& field : fields_)
        inputs.push_back(field.Spin != nullptr ? static_cast<QWidget*>(field.Spin) : field.Edit);
    inputs.push_back(presetList_);
    if (kind == PassKind::Surface)
        inputs.push_back(startButton_);
    return inputs;
}

bool ControlPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut &&
        LeavesTheField(static_cast<const QFocusEvent&>(*event)))
        if (const Field* field = FieldOf(watched))
            workbench_.LeaveField(field->Which);
    return QWidget::eventFilter(watched, event);
}
