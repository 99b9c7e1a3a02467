#include "PlatformActions.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

PlatformActions DefaultPlatformActions(QWidget* faultParent)
{
    PlatformActions actions;
    actions.Pause = WaitHandlingEvents;
    actions.Quit = [] { QCoreApplication::exit(0); };
    actions.ShowFault = [faultParent](const QString& text) {
        QMessageBox::critical(faultParent,
                              QCoreApplication::translate("PlatformActions", "Helicoid"), text);
    };
    return actions;
}

void WaitHandlingEvents(int milliseconds, const std::function<bool()>& stopped)
{
    if (milliseconds <= 0 || stopped())
        return;
    // The timer's event ends the wait for more events when the time is up;
    // every other event is handled as it comes and the stop checked after
    // it.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    deadline.start(milliseconds);
    while (deadline.isActive() && !stopped())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
