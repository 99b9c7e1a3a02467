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
class ControlPanel;
class ViewWindow;

// Exploring the surface by hand in the view window. Dragging the picture
// with the left button turns the view; the wheel zooms the picture plane's
// window about the point under the cursor; the picture's context menu and
// the window's shortcuts offer "Redraw" (F5, also in the panel), "Reset
// view" (Ctrl+0) and "Show control panel" (F4). Everything goes through the
// panel: angles and window limits are written into its fields, and its own
// handlers draw them, so the picture is always what the panel says.
//
// Until the first pass, the view shows a hint that says how to draw.
//
// A drag, from press to release, and a run of wheel notches, until the
// wheel rests for WheelRest, are each one gesture: its passes are one step
// of the setup's undo history.
class ViewExploration : public QObject {
    Q_OBJECT

public:
    // Owned by the panel's view window, whose picture it watches.
    explicit ViewExploration(ControlPanel& panel);

    // The zoom of one notch of the wheel: the window's width shrinks by
    // this factor turning away from the user, and grows by it toward.
    static constexpr double ZoomPerNotch = 1.25;
    // The pause of the wheel, in milliseconds, that ends a run of notches.
    static constexpr int WheelRest = 500;

    // A surface pass with the panel as it stands.
    void Redraw();
    // The window and the angles the panel starts with, then one pass.
    void ResetView();
    // Brings the control panel back, in front.
    void ShowControlPanel();

    QAction* RedrawAction = nullptr;
    QAction* ResetViewAction = nullptr;
    QAction* ShowControlPanelAction = nullptr;

signals:
    // A drag or a run of wheel notches has started, and has ended.
    void GestureStarted();
    void GestureEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* CreateAction(const char* name, const QString& text, const QKeySequence& shortcut);
    void AddToContextMenu();
    void PressAt(QPoint at);
    void MoveTo(const QMouseEvent& event);
    void ReleaseAt(QPoint at);
    void EndDrag();
    void TurnToLatest();
    void Zoom(const QWheelEvent& event);
    void EndWheelRun();

    ControlPanel& panel_;
    ViewWindow& view_;
    // The picture whose events are watched. Kept apart from view_, since
    // the view window's hiding while it is destroyed still passes by.
    QWidget* const image_;
    std::optional<DragTurn> drag_;
    // Where the mouse was last seen during a drag. Moves only record it; one
    // pass for the latest runs when the moves that came meanwhile are
    // handled, so passes never queue up behind a moving mouse.
    QPoint latest_;
    QTimer pendingTurn_;
    // Runs while notches of the wheel come; its end ends the run.
    QTimer wheelRun_;
};
