#pragma once

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QString>
#include <QVariant>
#include <QWidget>

// A command of a window, owned by owner, named for tests, whose shortcut
// the window holds wherever its focus is.
inline QAction* CreateWindowAction(QObject* owner, QWidget& window, const char* name,
                                   const QString& text, const QKeySequence& shortcut)
{
    auto* action = new QAction(text, owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}

// One choice of a menu's exclusive group: checkable, named for tests, the
// value it stands for in its data.
inline QAction* AddMenuChoice(QActionGroup* group, QMenu* menu, const QString& text,
                              const QString& name, const QVariant& value)
{
    auto* action = new QAction(text, group);
    action->setObjectName(name);
    action->setCheckable(true);
    action->setData(value);
    menu->addAction(action);
    return action;
}

// Checks the group's choice that stands for value, and no other.
inline void CheckMenuChoice(const QActionGroup* group, const QVariant& value)
{
    for (QAction* action : group->actions())
        action->setChecked(action->data() == value);
}
