#include "ViewExploration.h"

#include "ControlPanel.h"
#include "Draw3D.h"
#include "FloatFault.h"
#include "ImageView.h"
#include "PanelTexts.h"
#include "QtText.h"
#include "ReadNumber.h"
#include "SpinEdit.h"
#include "WheelZoom.h"

#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <cmath>

namespace {

// Shown over the picture until the first pass.
const char* const FirstPassHint = "Turn an angle, press Start or F5 to draw";

// The angles as the panel's spin edits hold them now.
TViewAngles PanelAngles(const TControl_Panel& Panel)
{
    return {Panel.SpinEditAlfa->Value(), Panel.SpinEditBeta->Value()};
}

// Writes both angles without raising the spin edits' change events, which
// would run a pass for each.
void WriteAngles(TControl_Panel& Panel, const QString& Alfa, const QString& Beta)
{
    const QSignalBlocker alfaBlocker(Panel.SpinEditAlfa);
    const QSignalBlocker betaBlocker(Panel.SpinEditBeta);
    Panel.SpinEditAlfa->Editor->setText(Alfa);
    Panel.SpinEditBeta->Editor->setText(Beta);
}

// The picture-plane window as the panel's four texts give it; nothing when a
// text is too large to read.
std::optional<TPlaneWindow> PanelWindow(const TControl_Panel& Panel)
{
    const auto read = [](const QLineEdit* Field) {
        return ReadNumber(Field->text().toUtf8().toStdString());
    };
    try {
        return TPlaneWindow{read(Panel.EditX1), read(Panel.EditX2), read(Panel.EditY1),
                            read(Panel.EditY2)};
    } catch (const FloatFault&) {
        return std::nullopt;
    }
}

}  // namespace

TViewExploration::TViewExploration(TControl_Panel& Panel)
    : QObject(Panel.Draw3D.get()), Panel_(Panel), Draw3D_(*Panel.Draw3D),
      Image_(Draw3D_.ImageControl)
{
    setObjectName(QStringLiteral("ViewExploration"));
    RedrawAction = CreateAction("RedrawAction", QStringLiteral("Redraw"), Qt::Key_F5);
    ResetViewAction =
        CreateAction("ResetViewAction", QStringLiteral("Reset view"), Qt::CTRL | Qt::Key_0);
    ShowControlPanelAction =
        CreateAction("ShowControlPanelAction", QStringLiteral("Show control panel"), Qt::Key_F4);
    connect(RedrawAction, &QAction::triggered, this, &TViewExploration::Redraw);
    connect(ResetViewAction, &QAction::triggered, this, &TViewExploration::ResetView);
    connect(ShowControlPanelAction, &QAction::triggered, this, &TViewExploration::ShowControlPanel);
    AddToContextMenu();
    // F5 draws from the panel as well, where formulas are typed.
    Panel_.addAction(RedrawAction);

    PendingTurn_.setSingleShot(true);
    PendingTurn_.setInterval(0);
    connect(&PendingTurn_, &QTimer::timeout, this, &TViewExploration::TurnToLatest);
    Image_->installEventFilter(this);
    Draw3D_.ImageControl->SetHint(QString::fromUtf8(FirstPassHint));
}

QAction* TViewExploration::CreateAction(const char* Name, const QString& Text,
                                        const QKeySequence& Shortcut)
{
    auto* action = new QAction(Text, this);
    action->setObjectName(QString::fromLatin1(Name));
    action->setShortcut(Shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // The window holds the shortcut wherever its focus is.
    Draw3D_.addAction(action);
    return action;
}

void TViewExploration::AddToContextMenu()
{
    // Ahead of the picture's file actions, set apart from them by a line.
    QAction* first = Image_->actions().value(0);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    Image_->insertActions(first, {RedrawAction, ResetViewAction, ShowControlPanelAction});
    if (first != nullptr)
        Image_->insertAction(first, separator);
}

void TViewExploration::Redraw()
{
    Panel_.Plocha();
}

void TViewExploration::ResetView()
{
    const TPanelTexts initial;
    Panel_.EditX1->setText(Utf8(initial.EditX1));
    Panel_.EditX2->setText(Utf8(initial.EditX2));
    Panel_.EditY1->setText(Utf8(initial.EditY1));
    Panel_.EditY2->setText(Utf8(initial.EditY2));
    WriteAngles(Panel_, Utf8(initial.SpinEditAlfa), Utf8(initial.SpinEditBeta));
    Panel_.Plocha();
}

void TViewExploration::ShowControlPanel()
{
    Panel_.show();
    Panel_.raise();
    Panel_.activateWindow();
}

bool TViewExploration::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched != Image_)
        return QObject::eventFilter(Watched, Event);
    switch (Event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& mouse = static_cast<const QMouseEvent&>(*Event);
        if (mouse.button() != Qt::LeftButton)
            return false;
        PressAt(mouse.position().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        if (!Drag_)
            return false;
        MoveTo(static_cast<const QMouseEvent&>(*Event));
        return true;
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(*Event);
        if (!Drag_ || mouse.button() != Qt::LeftButton)
            return false;
        ReleaseAt(mouse.position().toPoint());
        return true;
    }
    case QEvent::Wheel: Zoom(static_cast<const QWheelEvent&>(*Event)); return true;
    default: return false;
    }
}

void TViewExploration::PressAt(QPoint At)
{
    Drag_.emplace(At, PanelAngles(Panel_), Panel_.SpinEditAlfa->MinValue,
                  Panel_.SpinEditAlfa->MaxValue);
    Latest_ = At;
    Image_->setCursor(Qt::ClosedHandCursor);
}

void TViewExploration::MoveTo(const QMouseEvent& Event)
{
    // The release may have gone elsewhere (a fault's message box took the
    // mouse): without the button the drag is over.
    if (!(Event.buttons() & Qt::LeftButton)) {
        EndDrag();
        return;
    }
    Latest_ = Event.position().toPoint();
    if (!PendingTurn_.isActive())
        PendingTurn_.start();
}

void TViewExploration::ReleaseAt(QPoint At)
{
    // The last position is drawn before the drag ends.
    Latest_ = At;
    PendingTurn_.stop();
    TurnToLatest();
    EndDrag();
}

void TViewExploration::EndDrag()
{
    PendingTurn_.stop();
    Drag_.reset();
    Image_->unsetCursor();
}

void TViewExploration::TurnToLatest()
{
    if (!Drag_)
        return;
    const TViewAngles angles = Drag_->AnglesAt(Latest_);
    const QString alfa = QString::number(angles.Alfa);
    const QString beta = QString::number(angles.Beta);
    // A position that turns nothing draws nothing.
    if (Panel_.SpinEditAlfa->Text() == alfa && Panel_.SpinEditBeta->Text() == beta)
        return;
    WriteAngles(Panel_, alfa, beta);
    Panel_.Plocha();
}

void TViewExploration::Zoom(const QWheelEvent& Event)
{
    const int delta = Event.angleDelta().y();
    const std::optional<TPlaneWindow> window = PanelWindow(Panel_);
    if (delta == 0 || !window)
        return;
    // 120 is one notch; a wheel that turns away from the user zooms in.
    const double factor = std::pow(ZoomPerNotch, -delta / 120.0);
    const QSize picture(Draw3D_.Image.Width(), Draw3D_.Image.Height());
    const QSize client(Draw3D_.ClientWidth(), Draw3D_.ClientHeight());
    const std::optional<TPlaneWindow> zoomed =
        ZoomedWindow(*window, Event.position(), picture, client, factor);
    if (!zoomed)
        return;
    const double width = zoomed->X2 - zoomed->X1;
    Panel_.EditX1->setText(WindowLimitText(zoomed->X1, width));
    Panel_.EditX2->setText(WindowLimitText(zoomed->X2, width));
    Panel_.EditY1->setText(WindowLimitText(zoomed->Y1, width));
    Panel_.SetY2();
    Panel_.Plocha();
}
