#include "ControlPanel.h"

#include "ViewWindow.h"
#include "PanelTexts.h"
#include "Presets.h"
#include "QtText.h"
#include "ReadInteger.h"
#include "ScrewAnimation.h"
#include "SpinEdit.h"
#include "ViewExploration.h"
#include "ViewExport.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Bounds of a control in the panel's client area: left, top, width, height.
struct Bounds {
    int Left, Top, Width, Height;
    QRect Rect() const { return QRect(Left, Top, Width, Height); }
};

// The controls' font, asked for by name; another sans-serif font stands in
// where this one is not installed.
QFont PanelFont(int pixelHeight)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

constexpr int LabelFontHeight = 15;
constexpr int ControlFontHeight = 10;

struct LabelPlace {
    const char* Name;
    const char* Text;
    Bounds Place;
};

const LabelPlace Labels[] = {
    {"PerspectiveCaption", "Perspective", {61, 7, 76, 20}},
    {"LightCaption", "Light", {168, 8, 32, 20}},
    {"AlphaCaption", "Horizont. angle", {13, 33, 93, 20}},
    {"BetaCaption", "Vertical angle", {13, 59, 86, 20}},
    {"EyeDistanceCaption", "Center Dist", {13, 85, 69, 20}},
    {"ScaleCaption", "Scale", {279, 33, 39, 20}},
    {"WindowXCaption", "x =", {233, 59, 20, 20}},
    {"WindowYCaption", "y =", {233, 85, 21, 20}},
    {"PresetCaption", "Typ", {13, 117, 28, 20}},
    {"FormulaXCaption", "x(r,s)=", {13, 144, 39, 20}},
    {"FormulaYCaption", "y(r,s)=", {13, 170, 40, 20}},
    {"FormulaZCaption", "z(r,s)=", {13, 196, 39, 20}},
    {"LimitsCaption", "Parameters Limits", {233, 144, 111, 20}},
    {"RLimitsCaption", "r=", {233, 170, 15, 20}},
    {"SLimitsCaption", "s=", {233, 196, 18, 20}},
};

struct EditPlace {
    QLineEdit* ControlPanel::*Field;
    const char* Name;
    // The initial content; none for the formulas, which CreateViewWindow fills at
    // start-up.
    std::string PanelTexts::*Text;
    Bounds Place;
};

// Created, and so tabbed through, in this order.
const EditPlace Edits[] = {
    {&ControlPanel::EyeDistance, "EyeDistance", &PanelTexts::EyeDistance, {124, 85, 39, 21}},
    {&ControlPanel::LightAlpha,
     "LightAlpha",
     &PanelTexts::LightAlpha,
     {170, 33, 41, 21}},
    {&ControlPanel::LightBeta,
     "LightBeta",
     &PanelTexts::LightBeta,
     {170, 59, 41, 21}},
    {&ControlPanel::X1, "X1", &PanelTexts::X1, {253, 59, 39, 21}},
    {&ControlPanel::X2, "X2", &PanelTexts::X2, {298, 59, 40, 21}},
    {&ControlPanel::Y1, "Y1", &PanelTexts::Y1, {253, 85, 39, 21}},
    {&ControlPanel::Y2, "Y2", &PanelTexts::Y2, {298, 85, 40, 21}},
    {&ControlPanel::FormulaX, "FormulaX", nullptr, {59, 144, 150, 21}},
    {&ControlPanel::FormulaY, "FormulaY", nullptr, {59, 170, 150, 21}},
    {&ControlPanel::FormulaZ, "FormulaZ", nullptr, {59, 196, 150, 21}},
    {&ControlPanel::R1, "R1", &PanelTexts::R1, {253, 170, 39, 21}},
    {&ControlPanel::R2, "R2", &PanelTexts::R2, {298, 170, 40, 21}},
    {&ControlPanel::S1, "S1", &PanelTexts::S1, {253, 196, 39, 21}},
    {&ControlPanel::S2, "S2", &PanelTexts::S2, {298, 196, 40, 21}},
};

// The panel's initial contents.
const PanelTexts Initial;

// The labels' font: the given height where the font standing in for the
// original fits every label's text into the label's place, otherwise the
// largest height that does (the places are the original texts' extents, and
// a wider substitute would cut them off). A pixel or two of overhang is
// only the last glyph's side bearing.
QFont LabelFont()
{
    constexpr int Overhang = 2;
    for (int height = LabelFontHeight; height > ControlFontHeight; --height) {
        const QFont font = PanelFont(height);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const LabelPlace& place : Labels)
            fits = fits && metrics.horizontalAdvance(QString::fromUtf8(place.Text)) <=
                               place.Place.Width + Overhang;
        if (fits)
            return font;
    }
    return PanelFont(ControlFontHeight);
}

QPushButton* CreateButton(QWidget* panel, const char* name, const char* caption, Bounds place)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), panel);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(place.Rect());
    return button;
}

SpinEdit* CreateSpinEdit(QWidget* panel, const char* name, const std::string& text, Bounds place)
{
    auto* spinEdit = new SpinEdit(panel);
    spinEdit->setObjectName(QString::fromUtf8(name));
    spinEdit->setGeometry(place.Rect());
    spinEdit->MinValue = 0;
    spinEdit->MaxValue = 90;
    spinEdit->Increment = 5;
    spinEdit->SetValue(ReadInteger(text).value_or(0));
    return spinEdit;
}

}  // namespace

ControlPanel::ControlPanel(QWidget* parent)
    : QWidget(parent), Platform(DefaultPlatformActions(this))
{
    setObjectName(QStringLiteral("Control_Panel"));
    setWindowTitle(QStringLiteral("Control Panel"));
    move(21, 9);
    resize(385, 298);
    // The view window is the main window: closing the panel only hides it.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(PanelFont(ControlFontHeight));
    CreateControls();
    ConnectEvents();
    CreateViewWindow();
    // Dragging, the wheel and the context menu of the view window, which
    // owns the object.
    new ViewExploration(*this);
}

ControlPanel::~ControlPanel() = default;

void ControlPanel::SetEvaluator(Evaluator& form)
{
    evaluator_ = &form;
}

void ControlPanel::CreateControls()
{
    StartButton = CreateButton(this, "StartButton", "Start", {252, 7, 39, 20});
    ExitButton = CreateButton(this, "ExitButton", "Exit", {297, 7, 40, 20});
    CreateSpinEdits();
    CreateEdits();
    CreateComboBox();
    CreateLabels();
    // Tab order follows the panel from top to bottom: the type list comes
    // between the window inputs and the formulas.
    setTabOrder(Y2, PresetList);
}

void ControlPanel::CreateLabels()
{
    const QFont font = LabelFont();
    for (const LabelPlace& place : Labels) {
        auto* label = new QLabel(QString::fromUtf8(place.Text), this);
        label->setObjectName(QString::fromUtf8(place.Name));
        label->setFont(font);
        label->setGeometry(place.Place.Rect());
    }
}

void ControlPanel::CreateSpinEdits()
{
    Alpha = CreateSpinEdit(this, "Alpha", Initial.Alpha, {124, 33, 39, 22});
    Beta = CreateSpinEdit(this, "Beta", Initial.Beta, {124, 59, 39, 22});
}

void ControlPanel::CreateEdits()
{
    for (const EditPlace& place : Edits) {
        auto* edit = new QLineEdit(place.Text ? Utf8(Initial.*place.Text) : QString(), this);
        edit->setObjectName(QString::fromUtf8(place.Name));
        edit->setGeometry(place.Place.Rect());
        this->*place.Field = edit;
    }
    // Written only by SetY2.
    Y2->setEnabled(false);
}

void ControlPanel::CreateComboBox()
{
    PresetList = new QComboBox(this);
    PresetList->setObjectName(QStringLiteral("PresetList"));
    PresetList->setGeometry(59, 117, 150, 21);
    PresetList->setEditable(true);
    // The list stays the seven presets, and typing is taken as it is typed:
    // no item is added on Return and no completion is filled in.
    PresetList->setInsertPolicy(QComboBox::NoInsert);
    PresetList->setCompleter(nullptr);
    for (const Preset& preset : Presets)
        PresetList->addItem(Utf8(preset.Name));
    PresetList->setEditText(Utf8(Presets.front().Name));  // "pravoúhlá uzavřená"
}

void ControlPanel::ConnectEvents()
{
    connect(Alpha, &SpinEdit::Changed, this, &ControlPanel::DrawSurface);
    connect(Beta, &SpinEdit::Changed, this, &ControlPanel::DrawSurface);
    connect(StartButton, &QPushButton::clicked, this, &ControlPanel::PlayScrewAnimation);
    for (QLineEdit* edit : {X1, X2, Y1})
        edit->installEventFilter(this);
    connect(PresetList, &QComboBox::editTextChanged, this, &ControlPanel::ChoosePreset);
    connect(ExitButton, &QPushButton::clicked, this, &ControlPanel::Exit);
}

void ControlPanel::CreateViewWindow()
{
    View = std::make_unique<ViewWindow>();
    // The image control keeps its own size from here on (ImageView always
    // does), so the client area can be set apart from the picture.
    View->resize(500, 500);
    View->SetImageSize(500, 600);
    View->move(400, 40);
    View->setWindowTitle(QStringLiteral("Param Plane - Constant Shading"));
    View->show();
    // "Save animation…" in the view window plays the animation Start plays.
    View->Export->PlayAnimation = [this](PassHost& host) {
        ::PlayScrewAnimation(Texts(), *View, *evaluator_, host);
    };
    FormulaX->setText(Utf8(Initial.FormulaX));
    FormulaY->setText(Utf8(Initial.FormulaY));
    FormulaZ->setText(Utf8(Initial.FormulaZ));
}
