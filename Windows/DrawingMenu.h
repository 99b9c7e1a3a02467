#pragma once

#include "WorkbenchView.h"

#include <QObject>

#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;
class Workbench;

// How the surface is drawn, as the View menu shows and edits the setup's
// options: the Projection and Style submenus (one checked choice each) and
// "Line every…", which asks for K. A choice is the setup's, drawn at once.
class DrawingMenu : public QObject, private WorkbenchView {
    Q_OBJECT

public:
    DrawingMenu(QWidget& window, Workbench& workbench);
    ~DrawingMenu() override;

    QMenu* ProjectionMenu;
    QMenu* StyleMenu;
    QActionGroup* ProjectionActions;
    QActionGroup* StyleActions;
    QAction* LineEveryAction;

    // Asks for K, starting at the present one; nothing when cancelled.
    // Tests replace it.
    std::function<std::optional<int>(int present)> AskLineEvery;

private:
    void SetupChanged() override;

    Workbench& workbench_;
};
