#pragma once

#include "Picture.h"
#include "PictureSetup.h"
#include "Scene.h"

#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QScrollArea;
class AnimationSpeedMenu;
class DrawingMenu;
class ImageView;
class PassProgress;
class PictureViewCommands;
class ViewExport;
class ViewHandout;

// The view window: a top-level window that has a scene and the picture the
// passes paint from it, and shows the picture below its menu bar, with
// scroll bars for the part that does not fit its client area.
class ViewWindow : public QMainWindow {
    Q_OBJECT

    // First, so that they exist before the controls that show them.
    Scene scene_;
    Picture image_;

public:
    explicit ViewWindow(QWidget* parent = nullptr);

    // What the passes draw from and into.
    Scene& CurrentScene() { return scene_; }
    const Scene& CurrentScene() const { return scene_; }
    Picture& Image() { return image_; }
    const Picture& Image() const { return image_; }

    // Gives the picture and the image control that shows it this size.
    void SetImageSize(std::int32_t width, std::int32_t height);
    // Puts the picture as it is now on the screen before returning.
    void RepaintImage();

    // Sizes the window so that the area below the menu bar, where the
    // picture and its scroll bars are, is Width by Height pixels.
    void SetClientSize(int width, int height);
    // The area the picture is shown in, in pixels, scroll bars excluded.
    int ClientWidth() const;
    int ClientHeight() const;

    // "Save picture…": asks for a file name and writes the picture there as
    // PNG (as shown, or larger and smooth), BMP, SVG or PDF. Changes nothing
    // else.
    void SavePicture();

    // The dialogs SavePicture uses. The first returns the chosen file name
    // (empty when cancelled) and sets the chosen filter. Tests replace them.
    std::function<QString(QString& chosenFilter)> AskSaveFileName;
    std::function<void(const QString& message)> ShowSaveError;

    QScrollArea* PictureArea;  // the window's client area, with the scroll bars
    ImageView* ImageControl;   // child of the scroll area's viewport
    QAction* SavePictureAction;  // context menu of the picture, Ctrl+E
    // The menu bar's menus, filled by the commands they offer.
    QMenu* FileMenu;
    QMenu* EditMenu;
    QMenu* ViewMenu;
    QMenu* HelpMenu;
    // Save animation…, Copy picture.
    ViewExport* Export = nullptr;
    // Export handout…, Print…, Print preview….
    ViewHandout* Handout = nullptr;
    // The speed of the screw animation.
    AnimationSpeedMenu* Speed = nullptr;
    // The projection, the style and the mesh lines the passes draw in.
    DrawingMenu* Drawing = nullptr;
    // The progress line of a long pass, over the bottom of the picture.
    PassProgress* Progress = nullptr;
    // Mesh steps…, Fit picture to window, Full screen. Set by the control
    // panel.
    PictureViewCommands* Sizing = nullptr;

    // What the picture was drawn from: the panel's texts and the view
    // options of the last pass that finished, for the handout's caption.
    // Set by the control panel.
    PictureSetup Drawn;

private:
    void CreateSavePictureAction();
};
