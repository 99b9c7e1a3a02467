/*
 * Builds an exclusive group of speed choices and their menu, and keeps both in step with the
 * workbench. A triggered choice writes its speed into a copy of the setup's view options and hands
 * that copy to SetOptions. SetupChanged checks the choice that matches the setup's speed.
 */
#include "AnimationSpeedMenu.h"

#include "InputLock.h"
#include "ViewOptions.h"
#include "WindowAction.h"
#include "Workbench.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

AnimationSpeedMenu::AnimationSpeedMenu(QWidget& window, Workbench& workbench)
    : QObject(&window), AnimationSpeedActions(new QActionGroup(this)), Menu(new QMenu(&window)),
      workbench_(workbench)
{
    setObjectName(QStringLiteral("AnimationSpeedMenu"));
    AnimationSpeedActions->setObjectName(QStringLiteral("AnimationSpeedActions"));
    AnimationSpeedActions->setExclusive(true);
    Menu->setTitle(tr("Animation speed"));
    Menu->menuAction()->setObjectName(QStringLiteral("AnimationSpeedMenuAction"));
    // The menu and each choice carry InputLock's AvailableDuringPass property, so they stay usable
    // during a pass.
    Menu->menuAction()->setProperty(InputLock::AvailableDuringPass, true);
    for (const int speed : {AsFastAsPossible, 25, 10, 5}) {
        QAction* action =
            AddMenuChoice(AnimationSpeedActions, Menu,
                          speed == AsFastAsPossible ? tr("As fast as possible")
                                                    : tr("%1 frames a second").arg(speed),
                          QStringLiteral("AnimationSpeed%1").arg(speed), speed);
        action->setProperty(InputLock::AvailableDuringPass, true);
    }
    // Each action's data holds the speed that AddMenuChoice gave it, and the other view options
    // are copied unchanged.
    connect(AnimationSpeedActions, &QActionGroup::triggered, this, [this](QAction* action) {
        ViewOptions chosen = workbench_.Setup().View;
        chosen.AnimationSpeed = action->data().toInt();
        workbench_.SetOptions(chosen);
    });
    // Checks the setup's speed before registering as a view, so the menu matches the setup from
    // the start.
    SetupChanged();
    workbench_.AddView(*this);
}

AnimationSpeedMenu::~AnimationSpeedMenu()
{
    // Unregisters so the workbench does not notify a destroyed view.
    workbench_.RemoveView(*this);
}

void AnimationSpeedMenu::SetupChanged()
{
    CheckMenuChoice(AnimationSpeedActions, workbench_.Setup().View.AnimationSpeed);
}
