#pragma once

#include "DrawingStyle.h"
#include "WorkbenchView.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class ViewWindow;
class Workbench;

// The notation drawn over the surface, as the View menu shows and edits
// the setup's options: the Axis submenu (the strip among the faces, a
// dash-dot line, or none; a Monge sheet draws o₁ and o₂ for either of the
// first two), "Side view" (a Monge sheet's third view), and "Marked
// points…", which asks for the points by their r and s. "Mark point here"
// in the picture's context menu marks the surface's point under the
// mouse. A choice is the setup's, drawn at once and undone with Undo.
class NotationMenu : public QObject, private WorkbenchView {
    Q_OBJECT

public:
    NotationMenu(ViewWindow& window, Workbench& workbench);
    ~NotationMenu() override;

    QMenu* AxisMenu;
    QActionGroup* AxisActions;
    QAction* SideViewAction;
    QAction* PointsAction;
    QAction* MarkHereAction;

    // Asks for the points, starting with the present ones; nothing when
    // cancelled. Tests replace it.
    std::function<std::optional<std::vector<MarkedPoint>>(const std::vector<MarkedPoint>& present)>
        AskPoints;

    // Marks the surface's point under At, a pixel of the picture.
    void MarkAt(QPoint at);

protected:
    // Where the picture's context menu was asked for, which "Mark point
    // here" marks.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetupChanged() override;

    Workbench& workbench_;
    QPoint menuAt_;
};
