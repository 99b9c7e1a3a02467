/*
 * Turns mouse and wheel input on the view window's picture into workbench calls, and builds the
 * Redraw, Reset view and Show control panel actions. An event filter on the picture sends a left
 * press to PressAt, moves to MoveTo, the left release to ReleaseAt and each wheel event to Zoom.
 * During a drag, moves only record latest_ and start a zero-interval single-shot timer, whose
 * timeout calls TurnToLatest to hand that one position to the workbench. Every way a drag ends
 * goes through EndDrag, which stops the timer, restores the cursor and ends the workbench's drag
 * once per BeginDrag.
 */
#include "ViewExploration.h"

#include "ImageView.h"
#include "InputLock.h"
#include "ViewWindow.h"
#include "WindowAction.h"
#include "Workbench.h"

#include <QAction>
#include <QMouseEvent>
#include <QWheelEvent>

// Parented to the view window, so it is destroyed with it; image_ is taken once here from the
// view's picture control.
ViewExploration::ViewExploration(ViewWindow& view, Workbench& workbench, QWidget& panel)
    : QObject(&view), view_(view), workbench_(workbench), panel_(panel),
      image_(&view.ImageControl())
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

    // Single shot with a zero interval: the timeout comes once the event loop has handled the
    // events already queued, so a burst of moves gives one DragTo, for the latest point.
    pendingTurn_.setSingleShot(true);
    pendingTurn_.setInterval(0);
    connect(&pendingTurn_, &QTimer::timeout, this, &ViewExploration::TurnToLatest);
    image_->installEventFilter(this);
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
    // With a null first, insertActions appends; the separator goes in only when the picture
    // already had actions to set the new ones apart from.
    image_->insertActions(first, {RedrawAction, ResetViewAction, ShowControlPanelAction});
    if (first != nullptr)
        image_->insertAction(first, separator);
}

void ViewExploration::Redraw()
{
    workbench_.Draw();
}

void ViewExploration::ResetView()
{
    workbench_.ResetView();
}

void ViewExploration::ShowControlPanel()
{
    panel_.show();
    panel_.raise();
    panel_.activateWindow();
}

bool ViewExploration::eventFilter(QObject* watched, QEvent* event)
{
    // Only the picture's events are handled here; anything else goes to the base class.
    if (watched != image_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        // Presses of other buttons are passed on to the picture unhandled.
        if (mouse.button() != Qt::LeftButton)
            return false;
        PressAt(mouse.position().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        // Moves without a drag are left to the picture.
        if (!dragging_)
            return false;
        MoveTo(static_cast<const QMouseEvent&>(*event));
        return true;
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (!dragging_ || mouse.button() != Qt::LeftButton)
            return false;
        ReleaseAt(mouse.position().toPoint());
        return true;
    }
    // Every wheel event is taken here and never reaches the picture itself.
    case QEvent::Wheel: Zoom(static_cast<const QWheelEvent&>(*event)); return true;
    default: return false;
    }
}

void ViewExploration::PressAt(QPoint at)
{
    // A press while dragging (another button's release went elsewhere)
    // starts the drag afresh.
    if (dragging_)
        EndDrag();
    // The workbench's drag is begun before dragging_ is set, so EndDrag only ends a drag the
    // workbench was told of.
    workbench_.BeginDrag(at.x(), at.y());
    dragging_ = true;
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
    // Started only when idle: start on an active timer restarts it, and a steady stream of moves
    // could keep pushing the pass back.
    if (!pendingTurn_.isActive())
        pendingTurn_.start();
}

void ViewExploration::ReleaseAt(QPoint at)
{
    // The last position is drawn before the drag ends.
    latest_ = at;
    // The pending timeout is stopped so it cannot turn again after the final point; TurnToLatest
    // still sees dragging_ true, so that point is drawn, then EndDrag closes the drag.
    pendingTurn_.stop();
    TurnToLatest();
    EndDrag();
}

void ViewExploration::EndDrag()
{
    pendingTurn_.stop();
    // The flag is read and cleared first, so a second EndDrag (from PressAt or MoveTo after the
    // drag already ended) restores the cursor but does not end the workbench's drag again.
    const bool dragging = dragging_;
    dragging_ = false;
    image_->unsetCursor();
    if (dragging)
        workbench_.EndDrag();
}

void ViewExploration::TurnToLatest()
{
    // A timeout that comes after the drag ended does nothing.
    if (dragging_)
        workbench_.DragTo(latest_.x(), latest_.y());
}

void ViewExploration::Zoom(const QWheelEvent& event)
{
    const QPointF at = event.position();
    // The raw vertical angle delta is passed on, for example 120 for one notch of a common wheel,
    // or a negative value when turned the other way; how that scales the zoom is the workbench's.
    workbench_.Zoom({at.x(), at.y()}, event.angleDelta().y());
}
