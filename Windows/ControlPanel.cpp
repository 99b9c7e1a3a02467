#include "ControlPanel.h"

#include "DrawingMenu.h"
#include "Evaluator.h"
#include "FieldLeave.h"
#include "FieldReadings.h"
#include "FloatChecks.h"
#include "FloatFault.h"
#include "FormulaMarks.h"
#include "FormulaReport.h"
#include "MessageTexts.h"
#include "PanelLayout.h"
#include "PanelTexts.h"
#include "PictureViewCommands.h"
#include "PresetNames.h"
#include "Presets.h"
#include "QtText.h"
#include "ReadNumber.h"
#include "RunningPass.h"
#include "ScrewAnimation.h"
#include "SetupCommands.h"
#include "SpinEdit.h"
#include "SurfacePass.h"
#include "ViewExploration.h"
#include "ViewExport.h"
#include "ViewMenus.h"
#include "ViewWindow.h"
#include "ViewWindowHost.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <string>

namespace {

// A drawing pass that reports what the evaluator said about each formula.
using ReportingPass = void (*)(const PanelTexts&, Scene&, Picture&, Evaluator&, PassHost&,
                               FormulaReport&);

// Fixed notation, two decimals, at least four characters, blanks on the left.
QString FixedTwoDecimals(double value)
{
    // The largest double has 309 digits before the point.
    char text[320];
    const int length = std::snprintf(text, sizeof text, "%4.2f", value);
    return QString::fromLatin1(text, length);
}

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
    {&ControlPanel::LightAlpha, "LightAlpha", &PanelTexts::LightAlpha, {170, 33, 41, 21}},
    {&ControlPanel::LightBeta, "LightBeta", &PanelTexts::LightBeta, {170, 59, 41, 21}},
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

}  // namespace

ControlPanel::ControlPanel(QWidget* parent)
    : QWidget(parent), Platform(DefaultPlatformActions(this))
{
    setObjectName(QStringLiteral("Control_Panel"));
    setWindowTitle(tr("Control Panel"));
    move(21, 9);
    resize(385, 298);
    // The view window is the main window: closing the panel only hides it.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(PanelFont(ControlFontHeight));
    CreateControls();
    ConnectEvents();
    CreateViewWindow();
    Readings = new FieldReadings(*this);
    // Dragging, the wheel and the context menu of the view window, which
    // owns the object, as it owns the setup commands and the menus.
    auto* exploration = new ViewExploration(*this);
    View->Sizing = new PictureViewCommands(*this);
    Setups = new SetupCommands(*this, *exploration);
    FillViewMenus(*View, *Setups, *exploration);
}

ControlPanel::~ControlPanel() = default;

void ControlPanel::SetEvaluator(Evaluator& form)
{
    evaluator_ = &form;
}

void ControlPanel::CreateControls()
{
    StartButton = CreateButton(this, "StartButton", tr("Start"), {252, 7, 39, 20});
    ExitButton = CreateButton(this, "ExitButton", tr("Exit"), {297, 7, 40, 20});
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
    CreatePanelLabels(this);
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
        PresetList->addItem(PresetShownName(preset));
    PresetList->setEditText(PresetShownName(Presets.front()));  // right closed
}

void ControlPanel::ConnectEvents()
{
    connect(Alpha, &SpinEdit::Changed, this, &ControlPanel::DrawSurface);
    connect(Beta, &SpinEdit::Changed, this, &ControlPanel::DrawSurface);
    connect(StartButton, &QPushButton::clicked, this, &ControlPanel::StartOrStop);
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
    View->SetClientSize(500, 500);
    View->SetImageSize(PictureWidth, PictureHeight);
    View->move(400, 40);
    View->setWindowTitle(tr("Param Plane - Constant Shading"));
    View->show();
    // "Save animation…" in the view window plays the animation Start plays.
    View->Export->PlayAnimation = [this](PassHost& host) {
        emit PassStarted();
        const PanelTexts texts = Texts();
        View->CurrentScene().Drawing = View->Drawing->Drawing();
        ::PlayScrewAnimation(texts, View->CurrentScene(), View->Image(), *evaluator_, host);
        NoteDrawn(texts);
    };
    FormulaX->setText(Utf8(Initial.FormulaX));
    FormulaY->setText(Utf8(Initial.FormulaY));
    FormulaZ->setText(Utf8(Initial.FormulaZ));
}

// --- Handlers --------------------------------------------------------------

// The boundary of every handler: a floating-point fault ends the handler
// where it happened, is shown, and the program goes on with the next event.
template <class Action>
void ControlPanel::EndingAtFault(Action handler)
{
    try {
        handler();
    } catch (const FloatFault& fault) {
        Platform.ShowFault(MessageTexts::Fault(fault));
    }
}

PanelTexts ControlPanel::Texts() const
{
    PanelTexts texts;
    texts.X1 = Utf8Bytes(X1->text());
    texts.X2 = Utf8Bytes(X2->text());
    texts.Y1 = Utf8Bytes(Y1->text());
    texts.Y2 = Utf8Bytes(Y2->text());
    texts.R1 = Utf8Bytes(R1->text());
    texts.R2 = Utf8Bytes(R2->text());
    texts.S1 = Utf8Bytes(S1->text());
    texts.S2 = Utf8Bytes(S2->text());
    texts.FormulaX = Utf8Bytes(FormulaX->text());
    texts.FormulaY = Utf8Bytes(FormulaY->text());
    texts.FormulaZ = Utf8Bytes(FormulaZ->text());
    texts.Alpha = Utf8Bytes(Alpha->Text());
    texts.Beta = Utf8Bytes(Beta->Text());
    texts.LightAlpha = Utf8Bytes(LightAlpha->text());
    texts.LightBeta = Utf8Bytes(LightBeta->text());
    texts.EyeDistance = Utf8Bytes(EyeDistance->text());
    return texts;
}

// A drawing pass as a handler. Whether it ends or a fault ends it, the
// formula fields show what the evaluator said about their formulas. After a
// fault the pass's own repaint never came, so the picture as the pass left
// it is put on the screen before the fault is shown: the screen, what
// scrolls into view and what is saved are then the same picture.
//
// A stop ends it too: a cancelled surface pass, or an animation stopped
// before its first frame, leaves the picture, the scene and the fields'
// marks as they were before it; an animation stopped later leaves its last
// frame, as finished, and the marks of what it computed. The window is
// unlocked before a fault is shown.
template <class Pass>
void ControlPanel::RunPass(Pass drawingPass, PassKind kind)
{
    if (running_)
        return;
    emit PassStarted();
    EndingAtFault([&] {
        RunningPass run(*this, kind);
        running_ = &run;
        struct Ended {
            RunningPass*& Running;
            ~Ended() { Running = nullptr; }
        } ended{running_};
        ViewWindowHost host(*View, run, Platform.Pause, LongPassMilliseconds);
        FormulaReport report;
        const PanelTexts texts = Texts();
        View->CurrentScene().Drawing = View->Drawing->Drawing();
        try {
            drawingPass(texts, View->CurrentScene(), View->Image(), *evaluator_, host, report);
        } catch (const PassStopped&) {
            if (!run.RestoreAfterStop())
                return;
        } catch (const FloatFault&) {
            run.ShowPicture();
            MarkFormulaFields(*FormulaX, *FormulaY, *FormulaZ, report);
            throw;
        }
        MarkFormulaFields(*FormulaX, *FormulaY, *FormulaZ, report);
        NoteDrawn(texts);
    });
}

void ControlPanel::DrawSurface()
{
    RunPass(ReportingPass(&::DrawSurface), PassKind::Surface);
}

void ControlPanel::PlayScrewAnimation()
{
    RunPass(ReportingPass(&::PlayScrewAnimation), PassKind::Animation);
}

void ControlPanel::StartOrStop()
{
    // While the animation plays the click comes between its frames.
    if (running_)
        running_->RequestStop();
    else
        PlayScrewAnimation();
}

void ControlPanel::NoteDrawn(const PanelTexts& texts)
{
    View->Drawn.Panel = texts;
    View->Drawn.ChosenPreset = FindShownPreset(PresetList->currentText());
    // The caption names the projection and the style the picture has.
    const DrawingStyle& drawing = View->CurrentScene().Drawing;
    View->Drawn.View.Projection = drawing.Projection;
    View->Drawn.View.Style = drawing.Style;
    View->Drawn.View.LineEvery = drawing.LineEvery;
}

void ControlPanel::SetY2()
{
    EndingAtFault([this] {
        // Straight into the scene's window, each stored as soon as it is
        // read; y2 gives it the proportion of the picture, which is what
        // is drawn, so that the drawing is not stretched.
        PlaneWindow& window = View->CurrentScene().Window;
        window.X1 = ReadNumber(Utf8Bytes(X1->text()));
        window.X2 = ReadNumber(Utf8Bytes(X2->text()));
        window.Y1 = ReadNumber(Utf8Bytes(Y1->text()));
        window.Y2 = ProportionalY2(window.X1, window.X2, window.Y1, View->Image().Width(),
                                   View->Image().Height());
        Y2->setText(FixedTwoDecimals(window.Y2));
    });
}

void ControlPanel::ChoosePreset()
{
    // An exact match only; the new formulas are drawn by the next pass.
    const Preset* preset = FindShownPreset(PresetList->currentText());
    if (preset == nullptr)
        return;
    FormulaX->setText(Utf8(preset->FormulaX));
    FormulaY->setText(Utf8(preset->FormulaY));
    FormulaZ->setText(Utf8(preset->FormulaZ));
}

void ControlPanel::Exit()
{
    // Unsaved changes are asked about first.
    if (MayExit && !MayExit())
        return;
    View->hide();
    Platform.Quit();
}

bool ControlPanel::eventFilter(QObject* watched, QEvent* event)
{
    const bool windowField = watched == X1 || watched == X2 || watched == Y1;
    if (windowField && event->type() == QEvent::FocusOut &&
        LeavesTheField(static_cast<const QFocusEvent&>(*event)))
        SetY2();
    return QWidget::eventFilter(watched, event);
}
