#pragma once

#include "DragTurn.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <optional>

class QAction;
class QWidget;
class QMouseEvent;
class QWheelEvent;
class TControl_Panel;
class TDraw3D;

// Exploring the surface by hand in the view window. Dragging the picture
// with the left button turns the view; the wheel zooms the picture plane's
// window about the point under the cursor; the picture's context menu and
// the window's shortcuts offer "Redraw" (F5, also in the panel), "Reset
// view" (Ctrl+0) and "Show control panel" (F4). Everything goes through the
// panel: angles and window limits are written into its fields, and its own
// handlers draw them, so the picture is always what the panel says.
//
// Until the first pass, the view shows a hint that says how to draw.
class TViewExploration : public QObject {
    Q_OBJECT

public:
    // Owned by the panel's view window, whose picture it watches.
    explicit TViewExploration(TControl_Panel& Panel);

    // The zoom of one notch of the wheel: the window's width shrinks by
    // this factor turning away from the user, and grows by it toward.
    static constexpr double ZoomPerNotch = 1.25;

    // A surface pass with the panel as it stands.
    void Redraw();
    // The window and the angles the panel starts with, then one pass.
    void ResetView();
    // Brings the control panel back, in front.
    void ShowControlPanel();

    QAction* RedrawAction = nullptr;
    QAction* ResetViewAction = nullptr;
    QAction* ShowControlPanelAction = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QAction* CreateAction(const char* Name, const QString& Text, const QKeySequence& Shortcut);
    void AddToContextMenu();
    void PressAt(QPoint At);
    void MoveTo(const QMouseEvent& Event);
    void ReleaseAt(QPoint At);
    void EndDrag();
    void TurnToLatest();
    void Zoom(const QWheelEvent& Event);

    TControl_Panel& Panel_;
    TDraw3D& Draw3D_;
    // The picture whose events are watched. Kept apart from Draw3D_, since
    // the view window's hiding while it is destroyed still passes by.
    QWidget* const Image_;
    std::optional<TDragTurn> Drag_;
    // Where the mouse was last seen during a drag. Moves only record it; one
    // pass for the latest runs when the moves that came meanwhile are
    // handled, so passes never queue up behind a moving mouse.
    QPoint Latest_;
    QTimer PendingTurn_;
};
