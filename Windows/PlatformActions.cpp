#include "PlatformActions.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>

PlatformActions DefaultPlatformActions(QWidget* faultParent)
{
    PlatformActions actions;
    actions.Pause = [](int milliseconds) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    };
    actions.Quit = [] { QCoreApplication::exit(0); };
    actions.ShowFault = [faultParent](const QString& text) {
        QMessageBox::critical(faultParent, QStringLiteral("Helicoid"), text);
    };
    return actions;
}
