#include "ControlPanel.h"

#include "Draw3D.h"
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

// Place of a control in the panel's client area: left, top, width, height.
struct TPlace {
    int Left, Top, Width, Height;
    QRect Rect() const { return QRect(Left, Top, Width, Height); }
};

// The controls' font, asked for by name; another sans-serif font stands in
// where this one is not installed.
QFont PanelFont(int PixelHeight)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(PixelHeight);
    return font;
}

constexpr int LabelFontHeight = 15;
constexpr int ControlFontHeight = 10;

struct TLabelPlace {
    const char* Name;
    const char* Text;
    TPlace Place;
};

const TLabelPlace Labels[] = {
    {"StaticText10", "Perspective", {61, 7, 76, 20}},
    {"StaticText13", "Light", {168, 8, 32, 20}},
    {"StaticText7", "Horizont. angle", {13, 33, 93, 20}},
    {"StaticText8", "Vertical angle", {13, 59, 86, 20}},
    {"StaticText9", "Center Dist", {13, 85, 69, 20}},
    {"StaticText14", "Scale", {279, 33, 39, 20}},
    {"StaticText15", "x =", {233, 59, 20, 20}},
    {"StaticText16", "y =", {233, 85, 21, 20}},
    {"StaticText17", "Typ", {13, 117, 28, 20}},
    {"StaticText4", "x(r,s)=", {13, 144, 39, 20}},
    {"StaticText5", "y(r,s)=", {13, 170, 40, 20}},
    {"StaticText6", "z(r,s)=", {13, 196, 39, 20}},
    {"StaticText1", "Parameters Limits", {233, 144, 111, 20}},
    {"StaticText2", "r=", {233, 170, 15, 20}},
    {"StaticText3", "s=", {233, 196, 18, 20}},
};

struct TEditPlace {
    QLineEdit* TControl_Panel::*Field;
    const char* Name;
    // The initial content; none for the formulas, which SetDraw3D fills at
    // start-up.
    std::string TPanelTexts::*Text;
    TPlace Place;
};

// Created, and so tabbed through, in this order.
const TEditPlace Edits[] = {
    {&TControl_Panel::EditD, "EditD", &TPanelTexts::EditD, {124, 85, 39, 21}},
    {&TControl_Panel::EditAlfaLight,
     "EditAlfaLight",
     &TPanelTexts::EditAlfaLight,
     {170, 33, 41, 21}},
    {&TControl_Panel::EditBetaLight,
     "EditBetaLight",
     &TPanelTexts::EditBetaLight,
     {170, 59, 41, 21}},
    {&TControl_Panel::EditX1, "EditX1", &TPanelTexts::EditX1, {253, 59, 39, 21}},
    {&TControl_Panel::EditX2, "EditX2", &TPanelTexts::EditX2, {298, 59, 40, 21}},
    {&TControl_Panel::EditY1, "EditY1", &TPanelTexts::EditY1, {253, 85, 39, 21}},
    {&TControl_Panel::EditY2, "EditY2", &TPanelTexts::EditY2, {298, 85, 40, 21}},
    {&TControl_Panel::EditRovX, "EditRovX", nullptr, {59, 144, 150, 21}},
    {&TControl_Panel::EditRovY, "EditRovY", nullptr, {59, 170, 150, 21}},
    {&TControl_Panel::EditRovZ, "EditRovZ", nullptr, {59, 196, 150, 21}},
    {&TControl_Panel::EditR1, "EditR1", &TPanelTexts::EditR1, {253, 170, 39, 21}},
    {&TControl_Panel::EditR2, "EditR2", &TPanelTexts::EditR2, {298, 170, 40, 21}},
    {&TControl_Panel::EditS1, "EditS1", &TPanelTexts::EditS1, {253, 196, 39, 21}},
    {&TControl_Panel::EditS2, "EditS2", &TPanelTexts::EditS2, {298, 196, 40, 21}},
};

// The panel's initial contents.
const TPanelTexts Initial;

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
        for (const TLabelPlace& place : Labels)
            fits = fits && metrics.horizontalAdvance(QString::fromUtf8(place.Text)) <=
                               place.Place.Width + Overhang;
        if (fits)
            return font;
    }
    return PanelFont(ControlFontHeight);
}

QPushButton* CreateButton(QWidget* Panel, const char* Name, const char* Caption, TPlace Place)
{
    auto* button = new QPushButton(QString::fromUtf8(Caption), Panel);
    button->setObjectName(QString::fromUtf8(Name));
    button->setGeometry(Place.Rect());
    return button;
}

TSpinEdit* CreateSpinEdit(QWidget* Panel, const char* Name, const std::string& Text, TPlace Place)
{
    auto* spinEdit = new TSpinEdit(Panel);
    spinEdit->setObjectName(QString::fromUtf8(Name));
    spinEdit->setGeometry(Place.Rect());
    spinEdit->MinValue = 0;
    spinEdit->MaxValue = 90;
    spinEdit->Increment = 5;
    spinEdit->SetValue(ReadInteger(Text).value_or(0));
    return spinEdit;
}

}  // namespace

TControl_Panel::TControl_Panel(QWidget* Parent)
    : QWidget(Parent), Platform(DefaultPlatformActions(this))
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
    SetDraw3D();
    // Dragging, the wheel and the context menu of the view window, which
    // owns the object.
    new TViewExploration(*this);
}

TControl_Panel::~TControl_Panel() = default;

void TControl_Panel::SetCalculForm(TCalculForm& Form)
{
    CalculForm_ = &Form;
}

void TControl_Panel::CreateControls()
{
    Start_Button = CreateButton(this, "Start_Button", "Start", {252, 7, 39, 20});
    Exit_Button = CreateButton(this, "Exit_Button", "Exit", {297, 7, 40, 20});
    CreateSpinEdits();
    CreateEdits();
    CreateComboBox();
    CreateLabels();
    // Tab order follows the panel from top to bottom: the type list comes
    // between the window inputs and the formulas.
    setTabOrder(EditY2, ComboBox1);
}

void TControl_Panel::CreateLabels()
{
    const QFont font = LabelFont();
    for (const TLabelPlace& place : Labels) {
        auto* label = new QLabel(QString::fromUtf8(place.Text), this);
        label->setObjectName(QString::fromUtf8(place.Name));
        label->setFont(font);
        label->setGeometry(place.Place.Rect());
    }
}

void TControl_Panel::CreateSpinEdits()
{
    SpinEditAlfa = CreateSpinEdit(this, "SpinEditAlfa", Initial.SpinEditAlfa, {124, 33, 39, 22});
    SpinEditBeta = CreateSpinEdit(this, "SpinEditBeta", Initial.SpinEditBeta, {124, 59, 39, 22});
}

void TControl_Panel::CreateEdits()
{
    for (const TEditPlace& place : Edits) {
        auto* edit = new QLineEdit(place.Text ? Utf8(Initial.*place.Text) : QString(), this);
        edit->setObjectName(QString::fromUtf8(place.Name));
        edit->setGeometry(place.Place.Rect());
        this->*place.Field = edit;
    }
    // Written only by SetY2.
    EditY2->setEnabled(false);
}

void TControl_Panel::CreateComboBox()
{
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(59, 117, 150, 21);
    ComboBox1->setEditable(true);
    // The list stays the seven presets, and typing is taken as it is typed:
    // no item is added on Return and no completion is filled in.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setCompleter(nullptr);
    for (const TPreset& preset : Presets)
        ComboBox1->addItem(Utf8(preset.Name));
    ComboBox1->setEditText(Utf8(Presets.front().Name));  // "pravoúhlá uzavřená"
}

void TControl_Panel::ConnectEvents()
{
    connect(SpinEditAlfa, &TSpinEdit::Changed, this, &TControl_Panel::Plocha);
    connect(SpinEditBeta, &TSpinEdit::Changed, this, &TControl_Panel::Plocha);
    connect(Start_Button, &QPushButton::clicked, this, &TControl_Panel::Sroubuj);
    for (QLineEdit* edit : {EditX1, EditX2, EditY1})
        edit->installEventFilter(this);
    connect(ComboBox1, &QComboBox::editTextChanged, this, &TControl_Panel::ComboBox1Change);
    connect(Exit_Button, &QPushButton::clicked, this, &TControl_Panel::Exit);
}

void TControl_Panel::SetDraw3D()
{
    Draw3D = std::make_unique<TDraw3D>();
    // The image control keeps its own size from here on (TImageView always
    // does), so the client area can be set apart from the picture.
    Draw3D->resize(500, 500);
    Draw3D->SetImageSize(500, 600);
    Draw3D->move(400, 40);
    Draw3D->setWindowTitle(QStringLiteral("Param Plane - Constant Shading"));
    Draw3D->show();
    // "Save animation…" in the view window plays the animation Start plays.
    Draw3D->Export->PlayAnimation = [this](PassHost& Host) {
        ::Sroubuj(Texts(), *Draw3D, *CalculForm_, Host);
    };
    EditRovX->setText(Utf8(Initial.EditRovX));
    EditRovY->setText(Utf8(Initial.EditRovY));
    EditRovZ->setText(Utf8(Initial.EditRovZ));
}
