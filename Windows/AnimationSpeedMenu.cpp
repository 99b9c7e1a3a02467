#include "AnimationSpeedMenu.h"

#include "ImageView.h"
#include "InputLock.h"
#include "ViewOptions.h"
#include "ViewWindow.h"
#include "WindowAction.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

AnimationSpeedMenu::AnimationSpeedMenu(ViewWindow& view)
    : QObject(&view), AnimationSpeedActions(new QActionGroup(this)), Menu(new QMenu(&view)),
      speed_(ViewOptions{}.AnimationSpeed)
{
    setObjectName(QStringLiteral("AnimationSpeedMenu"));
    AnimationSpeedActions->setObjectName(QStringLiteral("AnimationSpeedActions"));
    AnimationSpeedActions->setExclusive(true);
    Menu->setTitle(tr("Animation speed"));
    Menu->menuAction()->setObjectName(QStringLiteral("AnimationSpeedMenuAction"));
    Menu->menuAction()->setProperty(InputLock::AvailableDuringPass, true);
    for (const int speed : {AsFastAsPossible, 25, 10, 5}) {
        QAction* action =
            AddMenuChoice(AnimationSpeedActions, Menu,
                          speed == AsFastAsPossible ? tr("As fast as possible")
                                                    : tr("%1 frames a second").arg(speed),
                          QStringLiteral("AnimationSpeed%1").arg(speed), speed);
        action->setProperty(InputLock::AvailableDuringPass, true);
    }
    connect(AnimationSpeedActions, &QActionGroup::triggered, this,
            [this](QAction* action) { SetSpeed(action->data().toInt()); });
    SetSpeed(speed_);
    view.ImageControl->addAction(Menu->menuAction());
}

void AnimationSpeedMenu::SetSpeed(int framesPerSecond)
{
    const bool changed = framesPerSecond != speed_;
    speed_ = framesPerSecond;
    CheckMenuChoice(AnimationSpeedActions, framesPerSecond);
    if (changed)
        emit SpeedChanged(framesPerSecond);
}
