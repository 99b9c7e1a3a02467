#pragma once

#include "DrawingStyle.h"

#include <QObject>

#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QMenu;
class ViewWindow;

// How the window draws the surface: the Projection and Style submenus of
// the View menu (one checked choice each) and "Line every…", which asks
// for K. A choice the user makes is announced by DrawingChosen, upon which
// the setup takes it and the picture is drawn again; SetDrawing shows a
// setup's choices without announcing them.
class DrawingMenu : public QObject {
    Q_OBJECT

public:
    explicit DrawingMenu(ViewWindow& view);

    const DrawingStyle& Drawing() const { return drawing_; }
    // Checks the actions of drawing and keeps it.
    void SetDrawing(const DrawingStyle& drawing);

    QMenu* ProjectionMenu;
    QMenu* StyleMenu;
    QActionGroup* ProjectionActions;
    QActionGroup* StyleActions;
    QAction* LineEveryAction;

    // Asks for K, starting at the present one; nothing when cancelled.
    // Tests replace it.
    std::function<std::optional<int>(int present)> AskLineEvery;

signals:
    void DrawingChosen();

private:
    void Choose(const DrawingStyle& drawing);

    DrawingStyle drawing_;
};
