#include "PlatformActions.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>

TPlatformActions DefaultPlatformActions(QWidget* FaultParent)
{
    TPlatformActions actions;
    actions.Pause = [](int Milliseconds) {
        QThread::msleep(static_cast<unsigned long>(Milliseconds));
    };
    actions.Quit = [] { QCoreApplication::exit(0); };
    actions.ShowFault = [FaultParent](const QString& Text) {
        QMessageBox::critical(FaultParent, QStringLiteral("Helicoid"), Text);
    };
    return actions;
}
