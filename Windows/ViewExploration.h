#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>


class QAction;
class QWidget;
class QMouseEvent;
class QWheelEvent;
class ViewWindow;
class Workbench;

// Exploring the surface by hand in the view window. Dragging the picture
// with the left button turns the view; the wheel zooms the picture plane's
// window about the point under the cursor; the picture's context menu and
// the window's shortcuts offer "Redraw" (F5, also in the panel), "Reset
// view" (Ctrl+0) and "Show control panel" (F4). Everything goes to the
// workbench, which writes the angles and the window limits into the setup
// and draws them (a drag, and a run of wheel notches, as one undo step).
class ViewExploration : public QObject {
    Q_OBJECT

public:
    // Owned by the view window, whose picture it watches; Panel is the
    // control panel that F4 brings back.
    ViewExploration(ViewWindow& view, Workbench& workbench, QWidget& panel);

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

    ViewWindow& view_;
    Workbench& workbench_;
    QWidget& panel_;
    // The picture whose events are watched. Kept apart from view_, since
    // the view window's hiding while it is destroyed still passes by.
    QWidget* const image_;
    bool dragging_ = false;
    // Where the mouse was last seen during a drag. Moves only record it; one
    // pass for the latest runs when the moves that came meanwhile are
    // handled, so passes never queue up behind a moving mouse.
    QPoint latest_;
    QTimer pendingTurn_;
};
