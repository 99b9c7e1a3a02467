/*
 * Lets a window open a dropped local file: an event filter on the window and its drop-taking
 * controls accepts drags that carry a local file URL and, on the drop, queues the open callback.
 */
#include "FileDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <utility>

FileDrop::FileDrop(QWidget& window, std::function<void(const QString& path)> open)
    : QObject(&window), open_(std::move(open))
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    // Such controls would otherwise take the drop themselves, so each gets the filter too.
    for (QWidget* control : window.findChildren<QWidget*>())
        if (control->acceptDrops())
            control->installEventFilter(this);
}

QString FileDrop::DroppedFile(const QMimeData& data)
{
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto& drag = static_cast<QDragMoveEvent&>(*event);
        // Without a local file the event goes on, so a text field still takes dropped text.
        if (DroppedFile(*drag.mimeData()).isEmpty())
            break;
        drag.acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        const QString path = DroppedFile(*drop.mimeData());
        if (path.isEmpty())
            break;
        drop.acceptProposedAction();
        // Opened once the drop is over: opening may ask questions, and the
        // program the file came from waits until the drop has been taken.
        QTimer::singleShot(0, this, [this, path] { open_(path); });
        return true;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
