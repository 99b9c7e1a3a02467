#pragma once

#include <QObject>

class QActionGroup;
class QMenu;
class ViewWindow;

// How fast the window plays the screw animation: as fast as possible (the
// default, each frame shown as soon as it is drawn), or 25, 10 or 5 frames
// a second. The value is the setup file's speed. The choices are the
// checkable actions of AnimationSpeedActions, offered on the picture's
// context menu under "Animation speed"; they stay available while the
// animation plays, and a new speed takes effect from the next frame.
class AnimationSpeedMenu : public QObject {
    Q_OBJECT

public:
    explicit AnimationSpeedMenu(ViewWindow& view);

    // Frames a second, or AsFastAsPossible (0).
    int Speed() const { return speed_; }
    // Checks the action of the speed; a speed without one (an older setup
    // file's 12, say) is kept with none checked.
    void SetSpeed(int framesPerSecond);

    QActionGroup* AnimationSpeedActions;
    QMenu* Menu;

signals:
    void SpeedChanged(int framesPerSecond);

private:
    int speed_;
};
