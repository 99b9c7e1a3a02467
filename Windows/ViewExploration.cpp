#include "ViewExploration.h"

#include "WindowAction.h"

#include "ControlPanel.h"
#include "FloatFault.h"
#include "ImageView.h"
#include "InputLock.h"
#include "PanelTexts.h"
#include "QtText.h"
#include "ReadNumber.h"
#include "SpinEdit.h"
#include "ViewWindow.h"
#include "WheelZoom.h"

#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <cmath>

namespace {

// Shown over the picture until the first pass.
const char* const FirstPassHint =
    QT_TRANSLATE_NOOP("ViewExploration", "Turn an angle, press Start or F5 to draw");

// The angles as the panel's spin edits hold them now.
ViewAngles PanelAngles(const ControlPanel& panel)
{
    return {panel.Alpha->Value(), panel.Beta->Value()};
}

// Writes both angles without raising the spin edits' change events, which
// would run a pass for each.
void WriteAngles(ControlPanel& panel, const QString& alfa, const QString& beta)
{
    const QSignalBlocker alfaBlocker(panel.Alpha);
    const QSignalBlocker betaBlocker(panel.Beta);
    panel.Alpha->Editor->setText(alfa);
    panel.Beta->Editor->setText(beta);
}

// The picture-plane window as the panel's four texts give it; nothing when a
// text is too large to read.
std::optional<PlaneWindow> PanelWindow(const ControlPanel& panel)
{
    const auto read = [](const QLineEdit* field) {
        return ReadNumber(Utf8Bytes(field->text()));
    };
    try {
        return PlaneWindow{read(panel.X1), read(panel.X2), read(panel.Y1), read(panel.Y2)};
    } catch (const FloatFault&) {
        return std::nullopt;
    }
}

}  // namespace

ViewExploration::ViewExploration(ControlPanel& panel)
    : QObject(panel.View.get()), panel_(panel), view_(*panel.View), image_(view_.ImageControl)
{
    setObjectName(QStringLiteral("ViewExploration"));
    RedrawAction = CreateAction("RedrawAction", tr("Redraw"), Qt::Key_F5);
    ResetViewAction = CreateAction("ResetViewAction", tr("Reset view"), Qt::CTRL | Qt::Key_0);
    ShowControlPanelAction =
        CreateAction("ShowControlPanelAction", tr("Show control panel"), Qt::Key_F4);
    // Bringing the panel back changes nothing a pass depends on.
    ShowControlPanelAction->setProperty(InputLock::AvailableDuringPass, true);
    connect(RedrawAction, &QAction::triggered, this, &ViewExploration::Redraw);
    connect(ResetViewAction, &QAction::triggered, this, &ViewExploration::ResetView);
    connect(ShowControlPanelAction, &QAction::triggered, this, &ViewExploration::ShowControlPanel);
    AddToContextMenu();
    // F5 draws from the panel as well, where formulas are typed.
    panel_.addAction(RedrawAction);

    pendingTurn_.setSingleShot(true);
    pendingTurn_.setInterval(0);
    connect(&pendingTurn_, &QTimer::timeout, this, &ViewExploration::TurnToLatest);
    wheelRun_.setSingleShot(true);
    wheelRun_.setInterval(WheelRest);
    connect(&wheelRun_, &QTimer::timeout, this, &ViewExploration::GestureEnded);
    image_->installEventFilter(this);
    view_.ImageControl->SetHint(tr(FirstPassHint));
}

QAction* ViewExploration::CreateAction(const char* name, const QString& text,
                                       const QKeySequence& shortcut)
{
    return CreateWindowAction(this, view_, name, text, shortcut);
}

void ViewExploration::AddToContextMenu()
{
    // Ahead of the picture's file actions, set apart from them by a line.
    QAction* first = image_->actions().value(0);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    image_->insertActions(first, {RedrawAction, ResetViewAction, ShowControlPanelAction});
    if (first != nullptr)
        image_->insertAction(first, separator);
}

void ViewExploration::Redraw()
{
    panel_.DrawSurface();
}

void ViewExploration::ResetView()
{
    const PanelTexts initial;
    panel_.X1->setText(Utf8(initial.X1));
    panel_.X2->setText(Utf8(initial.X2));
    panel_.Y1->setText(Utf8(initial.Y1));
    panel_.Y2->setText(Utf8(initial.Y2));
    WriteAngles(panel_, Utf8(initial.Alpha), Utf8(initial.Beta));
    panel_.DrawSurface();
}

void ViewExploration::ShowControlPanel()
{
    panel_.show();
    panel_.raise();
    panel_.activateWindow();
}

bool ViewExploration::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != image_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (mouse.button() != Qt::LeftButton)
            return false;
        PressAt(mouse.position().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        if (!drag_)
            return false;
        MoveTo(static_cast<const QMouseEvent&>(*event));
        return true;
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (!drag_ || mouse.button() != Qt::LeftButton)
            return false;
        ReleaseAt(mouse.position().toPoint());
        return true;
    }
    case QEvent::Wheel: Zoom(static_cast<const QWheelEvent&>(*event)); return true;
    default: return false;
    }
}

void ViewExploration::PressAt(QPoint at)
{
    EndWheelRun();
    // A press while dragging (another button's release went elsewhere)
    // starts the drag afresh.
    if (drag_)
        EndDrag();
    emit GestureStarted();
    drag_.emplace(at, PanelAngles(panel_), panel_.Alpha->MinValue, panel_.Alpha->MaxValue);
    latest_ = at;
    image_->setCursor(Qt::ClosedHandCursor);
}

void ViewExploration::MoveTo(const QMouseEvent& event)
{
    // The release may have gone elsewhere (a fault's message box took the
    // mouse): without the button the drag is over.
    if (!(event.buttons() & Qt::LeftButton)) {
        EndDrag();
        return;
    }
    latest_ = event.position().toPoint();
    if (!pendingTurn_.isActive())
        pendingTurn_.start();
}

void ViewExploration::ReleaseAt(QPoint at)
{
    // The last position is drawn before the drag ends.
    latest_ = at;
    pendingTurn_.stop();
    TurnToLatest();
    EndDrag();
}

void ViewExploration::EndDrag()
{
    pendingTurn_.stop();
    const bool dragging = drag_.has_value();
    drag_.reset();
    image_->unsetCursor();
    if (dragging)
        emit GestureEnded();
}

void ViewExploration::EndWheelRun()
{
    if (!wheelRun_.isActive())
        return;
    wheelRun_.stop();
    emit GestureEnded();
}

void ViewExploration::TurnToLatest()
{
    if (!drag_)
        return;
    const ViewAngles angles = drag_->AnglesAt(latest_);
    const QString alfa = QString::number(angles.Alfa);
    const QString beta = QString::number(angles.Beta);
    // A position that turns nothing draws nothing.
    if (panel_.Alpha->Text() == alfa && panel_.Beta->Text() == beta)
        return;
    WriteAngles(panel_, alfa, beta);
    panel_.DrawSurface();
}

void ViewExploration::Zoom(const QWheelEvent& event)
{
    const int delta = event.angleDelta().y();
    const std::optional<PlaneWindow> window = PanelWindow(panel_);
    if (delta == 0 || !window)
        return;
    // 120 is one notch; a wheel that turns away from the user zooms in.
    const double factor = std::pow(ZoomPerNotch, -delta / 120.0);
    const QSize picture(view_.Image().Width(), view_.Image().Height());
    const std::optional<PlaneWindow> zoomed =
        ZoomedWindow(*window, event.position(), picture, factor);
    if (!zoomed)
        return;
    if (!wheelRun_.isActive())
        emit GestureStarted();
    wheelRun_.start();
    const double width = zoomed->X2 - zoomed->X1;
    panel_.X1->setText(WindowLimitText(zoomed->X1, width));
    panel_.X2->setText(WindowLimitText(zoomed->X2, width));
    panel_.Y1->setText(WindowLimitText(zoomed->Y1, width));
    panel_.SetY2();
    panel_.DrawSurface();
}
