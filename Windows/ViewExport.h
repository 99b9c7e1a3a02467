#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class ViewWindow;
class Workbench;

// The view window's ways of taking its picture elsewhere, beside "Save
// picture…": "Save animation…" records the screw animation as an animated
// GIF, and "Copy picture" (Ctrl+C) puts the picture as shown on the
// clipboard. Both are on the picture's context menu. Owned by the window.
class ViewExport : public QObject {
    Q_OBJECT

public:
    ViewExport(ViewWindow& view, Workbench& workbench);

    // Asks for a file name, plays the animation in the view window as Start
    // does while a progress dialog shows the frames, and writes the GIF,
    // its first frame held 3 s and its last EndHold. A
    // cancel or a fault ends it with no file written; a fault's text and a
    // write error are shown.
    void SaveAnimation();
    // The picture as shown, pixel for pixel, onto the clipboard.
    void CopyPicture();

    // The dialogs SaveAnimation uses: the file name (empty when cancelled)
    // and the report of a fault or a write error. Tests replace them.
    std::function<QString()> AskAnimationFileName;
    std::function<void(const QString& message)> ShowError;

    // How long each frame after the first is shown, in milliseconds.
    int FrameDelay = 40;
    // How long the last frame is shown at least, in milliseconds, so that
    // the looping GIF rests on the finished surface.
    int EndHold = 2000;

    QAction* SaveAnimationAction;
    QAction* CopyPictureAction;  // Ctrl+C

private:
    void CreateActions();

    ViewWindow& view_;
    Workbench& workbench_;
};
