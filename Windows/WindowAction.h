#pragma once

#include <QAction>
#include <QKeySequence>
#include <QString>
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
