#pragma once

#include "Draw3DCore.h"

#include <QScrollArea>
#include <QString>

#include <cstdint>
#include <functional>

class QAction;
class TImageView;
class TViewExport;

// The view window: a top-level window that shows the core's picture, with
// scroll bars for the part that does not fit its client area. The view
// state, the picture and the renderer's operations are those of
// TDraw3DCore; the window adds only the showing of the picture.
class TDraw3D : public QScrollArea, public TDraw3DCore {
    Q_OBJECT

public:
    explicit TDraw3D(QWidget* Parent = nullptr);

    // Gives the picture and the image control that shows it this size.
    void SetImageSize(std::int32_t Width, std::int32_t Height);
    // Puts the picture as it is now on the screen before returning.
    void RepaintImage();

    // The area the picture is shown in, in pixels, scroll bars excluded.
    int ClientWidth() const;
    int ClientHeight() const;

    // "Save picture…": asks for a file name and writes the picture there as
    // PNG (as shown, or larger and smooth), BMP, SVG or PDF. Changes nothing
    // else.
    void SavePicture();

    // The dialogs SavePicture uses. The first returns the chosen file name
    // (empty when cancelled) and sets the chosen filter. Tests replace them.
    std::function<QString(QString& ChosenFilter)> AskSaveFileName;
    std::function<void(const QString& Message)> ShowSaveError;

    TImageView* ImageControl;    // child of the scroll area's viewport
    QAction* SavePictureAction;  // context menu of the picture, Ctrl+S
    // Save animation…, Copy picture.
    TViewExport* Export = nullptr;

private:
    void CreateSavePictureAction();
};
