#pragma once

#include "WorkbenchView.h"

#include <QObject>

class QActionGroup;
class QMenu;
class QWidget;
class Workbench;

// How fast the screw animation plays, as the setup's speed: as fast as
// possible (the default, each frame shown as soon as it is drawn), or 25,
// 10 or 5 frames a second. The choices are the checkable actions of
// AnimationSpeedActions, under "Animation speed" in the View menu and the
// picture's context menu; they stay available while the animation plays,
// and a new speed takes effect from the next frame. A speed without a
// choice (an older setup file's 12, say) is kept with none checked.
class AnimationSpeedMenu : public QObject, private WorkbenchView {
    Q_OBJECT

public:
    AnimationSpeedMenu(QWidget& window, Workbench& workbench);
    ~AnimationSpeedMenu() override;

    QActionGroup* AnimationSpeedActions;
    QMenu* Menu;

private:
    void SetupChanged() override;

    Workbench& workbench_;
};
