#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMimeData;
class QWidget;

// Opens a file dropped onto a window: the window and every control in it
// that takes drops of its own (the text fields, which take dropped text)
// hand the first local file of a drop to Open. Drops without a local file
// go on as before. Owned by the window.
class FileDrop : public QObject {
    Q_OBJECT

public:
    FileDrop(QWidget& window, std::function<void(const QString& path)> open);

    // The first local file Data carries, or an empty string.
    static QString DroppedFile(const QMimeData& data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString& path)> open_;
};
